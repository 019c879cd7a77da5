// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of playing in the real window: Ctrl+Y and Ctrl+Shift+Z put back what Ctrl+Z took,
// "m" lays the highlight into the board's backing image, "t" shows the time, which stands still
// while the window is minimised, and the solved text's tooltip and description carry it.

#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "canvas/QtColor.h"
#include "support/BoardPixels.h"
#include "support/Boards.h"
#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"

namespace {

class PlayKeysWindow : public testing::Test {
protected:
    TForm1 form{50};
    TGame& game = form.Game();
    std::int64_t now = 0;

    void SetUp() override
    {
        game.SetMonotonicClock([this] { return now; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
        form.RedrawBoard();
        Parts(form).WexArrayBtn1->ClickBtn(cbSolve);
    }
    void Ctrl(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
    {
        QTest::keyClick(&form, key, Qt::ControlModifier | more);
    }
    void WaitForTakeBack()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return game.TimerJob() == tjNone; }, 2000));
    }
    QLabel& Status() { return *Parts(form).StaticText1; }
    TBoardView& View() { return *Parts(form).PaintBox1; }
};

TEST_F(PlayKeysWindow, CtrlYAndCtrlShiftZPutBackWhatCtrlZTook)
{
    game.MoveCursor(3, 1);
    QTest::keyClick(&form, '4');
    game.MoveCursor(4, 1);
    QTest::keyClick(&form, '6');
    Ctrl(Qt::Key_Z);
    WaitForTakeBack();
    Ctrl(Qt::Key_Z);
    WaitForTakeBack();
    ASSERT_EQ(game.Board().Digit(3, 1), 0);
    ASSERT_EQ(game.Board().Digit(4, 1), 0);
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(game.Board().Digit(3, 1), 4);
    EXPECT_EQ(game.Board().Digit(4, 1), 0);
    Ctrl(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(game.Board().Digit(4, 1), 6);
    EXPECT_EQ(game.History().Count(), 2);

    Ctrl(Qt::Key_Z);
    WaitForTakeBack();
    game.MoveCursor(7, 1);
    QTest::keyClick(&form, '1');  // a new move
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(game.Board().Digit(4, 1), 0) << "nothing left to put back";
}

TEST_F(PlayKeysWindow, MMarksTheDigitsCandidatesInTheBoardImageUntilPressedAgain)
{
    const TColor light = TBoardView::MarkColor(mkHighlight);
    Parts(form).WexArrayBtn2->ClickBtn(abCandidates);
    game.MoveCursor(1, 1);  // a given 5
    ASSERT_TRUE(game.Sets().Candidates[2][4] & DigitBit(5));
    EXPECT_EQ(PixelsOf(View(), 2, 4, light), 0) << "off until asked";

    QTest::keyClick(&form, 'm');
    EXPECT_GT(PixelsOf(View(), 2, 4, light), 10) << "the field behind the candidate 5";
    View().repaint();  // a full paint keeps the marks
    EXPECT_GT(PixelsOf(View(), 2, 4, light), 10);
    QTest::keyClick(&form, 'm');
    EXPECT_EQ(PixelsOf(View(), 2, 4, light), 0);
}

TEST_F(PlayKeysWindow, TStandsStillWhileMinimisedAndTheSolvedTextCarriesTheTime)
{
    now += 30'000;
    form.showMinimized();
    now += 600'000;
    form.showNormal();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    now += 12'000;
    QTest::keyClick(&form, 't');
    EXPECT_EQ(Status().text().toStdString(), "tijd: 42 s");

    const TBoard solution = BoardFromRows(EasySolution);
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (game.Board().Digit(x, y) == 0 && !(x == 7 && y == 9))
                TGameTestAccess::Board(game)(x, y) = {static_cast<std::uint8_t>(solution.Digit(x, y)), ckEntered};
    game.MoveCursor(7, 9);
    QTest::keyClick(&form, char('0' + solution.Digit(7, 9)));
    ASSERT_EQ(game.GameState(), gsSolved);
    EXPECT_EQ(Status().text().toStdString(), "oplossing gevonden");
    QTextDocument tip;
    tip.setHtml(Status().toolTip());
    EXPECT_EQ(tip.toPlainText().simplified().toStdString(), "oplossing gevonden in 42 s");
    EXPECT_EQ(Status().accessibleDescription().toStdString(), "statusregel: oplossing gevonden in 42 s");
}

}  // namespace
