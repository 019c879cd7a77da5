// SPDX-License-Identifier: GPL-3.0-or-later
// The key "s" in the real window: the marks of a step in the board's backing image, at the
// ratio the tests run at, the explanation as the status line's wrapped tooltip, and the marks
// gone once the step is carried out.

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

#include "steps/StepText.h"
#include "canvas/QtColor.h"
#include "support/BoardPixels.h"
#include "support/Boards.h"
#include "support/EasyPuzzleSteps.h"
#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "ui/BoardView.h"
#include "ui/ExplanationWindow.h"
#include "ui/Unit1.h"

namespace {

QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

struct StepWindow {
    StepWindow()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        TGameTestAccess::Board(form.Game()) = BoardFromRows(EasyPuzzle);
        form.RedrawBoard();
        Parts(form).WexArrayBtn1->ClickBtn(cbSolve);
    }
    TForm1 form{50};
    TBoardView& view() { return *Parts(form).PaintBox1; }
    QLabel& status() { return *Parts(form).StaticText1; }
};

TEST(StepWindow, TheFirstPressMarksThePatternAndExplainsTheStepOnTheStatusLine)
{
    StepWindow w;
    w.form.Game().SetStepFinder([](const TStepGrid&, TStep& step) {
        step = RemovalStep();
        return true;
    });
    ASSERT_EQ(PixelsOf(w.view(), 3, 1, TBoardView::MarkColor(mkRemoval)), 0);
    QTest::keyClick(&w.form, 's');

    EXPECT_EQ(Parts(w.form).WexArrayBtn2->GetBtnStatus(abCandidates), stDown);
    const TStep step = RemovalStep();
    EXPECT_EQ(w.status().text().toStdString(), StepShortText(step));
    EXPECT_EQ(w.status().toolTip(), WrappedToolTip(QString::fromStdString(StepLongText(step)), 1000));
    const int k2 = int(std::round(w.view().Ratio() * w.view().Ratio()));
    for (const auto& [x, y, mark] : {std::tuple{3, 1, mkRemoval}, {4, 1, mkRemoval}, {3, 2, mkPattern},
                                     {2, 2, mkPatternAlt}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_GT(PixelsOf(w.view(), x, y, TBoardView::MarkColor(mark)), 40 * k2) << "a field behind the 2";
    }
    EXPECT_EQ(PixelsOf(w.view(), 5, 1, TBoardView::MarkColor(mkRemoval)), 0) << "no mark on other cells";

    // Resting the pointer on the status line shows the explanation; a hover text elsewhere
    // takes it away, and the step's text coming back brings it back.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w.status().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w.status(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), w.status().toolTip());
    QToolTip::hideText();
    w.form.Status().ShowStatus(scHover, "keuzes tonen");
    EXPECT_EQ(w.status().toolTip(), QString());
    w.form.Status().ShowStatus(scRestore, "");
    EXPECT_EQ(w.status().toolTip(), WrappedToolTip(QString::fromStdString(StepLongText(step)), 1000));

    // The second press narrows the candidates; the redraw takes the marks away.
    QTest::keyClick(&w.form, 's');
    EXPECT_EQ(w.form.Game().Sets().Candidates[4][1], DigitBit(6));
    for (const auto& [x, y] : {std::pair{3, 1}, {4, 1}, {3, 2}, {2, 2}})
        for (const TMark mark : {mkRemoval, mkPattern, mkPatternAlt})
            EXPECT_EQ(PixelsOf(w.view(), x, y, TBoardView::MarkColor(mark)), 0) << x << "," << y;
    EXPECT_EQ(w.status().text(), QString());
    EXPECT_EQ(w.status().toolTip(), QString());
}

TEST(StepWindow, APlacementLightsItsCellAndTheSecondPressPutsAGreyDigitThere)
{
    StepWindow w;
    TStep step;
    ASSERT_TRUE(FindStep(GridFromDigits(AllDigitsOf(w.form.Game().Board())), step));
    ASSERT_GE(step.placeCell, 0);
    const int x = CellCol(step.placeCell), y = CellRow(step.placeCell);
    QTest::keyClick(&w.form, 's');
    EXPECT_EQ(w.form.Game().CursorX(), x);
    EXPECT_EQ(w.form.Game().CursorY(), y);

    // The inside's background is tinted halfway to the placement colour; its corner holds no digit.
    const qreal k = w.view().Ratio();
    const QRect cell = w.view().CellRect(x, y);
    const int px = int((cell.left() + 5) * k), py = int((cell.top() + 5) * k);
    const QRgb ground = Px(w.view().BoardBitmap(), px, py);
    const QRgb tint = ToQRgb(TBoardView::MarkColor(mkPlacement));
    EXPECT_EQ(Px(w.view().Surface(), px, py),
              qRgb((qRed(ground) + qRed(tint)) / 2, (qGreen(ground) + qGreen(tint)) / 2,
                   (qBlue(ground) + qBlue(tint)) / 2) & 0xFFFFFF);
    EXPECT_GT(PixelsOf(w.view(), x, y, TBoardView::MarkColor(mkPlacement)), 20) << "the digit's field";

    QTest::keyClick(&w.form, 's');
    EXPECT_EQ(w.form.Game().Board()(x, y).digit, step.digit);
    EXPECT_EQ(w.form.Game().Board()(x, y).kind, ckHinted);
    EXPECT_EQ(Px(w.view().Surface(), px, py), ground) << "the digit's drawing clears the tint";
}

}  // namespace

namespace {

// A step's text longer than the line takes a smaller font and is shown whole; the next plain
// text has the line's own font again.
TEST(StepWindow, ALongStepTextShrinksToFitAndPlainTextsKeepTheLinesFont)
{
    StepWindow w;
    const QFont own = w.status().font();
    const std::string text = "dwingend net (2): tegenspraak na 39 stappen; 2 vervalt in 2 velden";
    w.form.Status().ShowExplained(scHint, text, "uitleg");
    const QFontMetrics shrunk(w.status().font());
    EXPECT_LT(w.status().font().pixelSize(), own.pixelSize());
    EXPECT_LE(shrunk.horizontalAdvance(QString::fromStdString(text)), w.status().contentsRect().width());

    w.form.Status().ShowStatus(scSolved, "oplossing gevonden");
    EXPECT_EQ(w.status().font().pixelSize(), own.pixelSize());
}

}  // namespace
