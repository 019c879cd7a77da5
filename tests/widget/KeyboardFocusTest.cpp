// SPDX-License-Identifier: GPL-3.0-or-later
// Every control by keyboard: Tab and Shift+Tab move the window's own focus through the
// controls and back to the board, the holder draws the mark, Enter and Space click, Esc
// returns to the board; the board's keys stay as they were. And the help window's links by
// Tab and Enter, its last page by End.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

#include "exchange/PuzzleText.h"
#include "support/Boards.h"
#include "support/Form1Parts.h"
#include "ui/BoardView.h"
#include "support/GameTestAccess.h"
#include "ui/LinkLabel.h"
#include "ui/Unit1.h"
#include "ui/helpUnit.h"

namespace {

using TKeyFocus = TForm1::TKeyFocus;

class KeyboardFocus : public testing::Test {
protected:
    TForm1 form{50};
    TGame& game = form.Game();

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&form, Qt::Key(key), modifiers);
    }
    void TabTo(TKeyFocus wanted)
    {
        for (int i = 0; i < 30 && !(form.KeyFocus() == wanted); ++i)
            Key(Qt::Key_Tab);
        ASSERT_EQ(form.KeyFocus(), wanted);
    }
    // The colour of logical pixel p of a widget as shown.
    static QColor Shown(QWidget* widget, QPoint p)
    {
        const QImage image = widget->grab().toImage();
        return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
    }
};

TEST_F(KeyboardFocus, TabRunsThroughEveryShownControlInOrderAndBackToTheBoard)
{
    EXPECT_EQ(form.KeyFocus(), TKeyFocus{});
    const auto tour = [&] {
        std::vector<TKeyFocus> seen;
        do {
            Key(Qt::Key_Tab);
            seen.push_back(form.KeyFocus());
        } while (!(form.KeyFocus() == TKeyFocus{}) && seen.size() < 40);
        return seen;
    };
    std::vector<TKeyFocus> expected;
    for (int n = 0; n < CommandBtnCount; ++n)
        expected.push_back({TForm1::fsCommand, n});
    const std::vector<TKeyFocus> tail = {{TForm1::fsSlot, 0}, {TForm1::fsSlot, 1}, {TForm1::fsOptions, 0},
                                         {TForm1::fsPrint, 0}, {TForm1::fsErase, 0}, {TForm1::fsSetup, 0},
                                         {TForm1::fsLink, 0},  {TForm1::fsBoard, 0}};
    std::vector<TKeyFocus> idle = expected;
    idle.insert(idle.end(), tail.begin(), tail.end());
    EXPECT_EQ(tour(), idle) << "the hidden aid buttons are skipped";

    // Solving shows aid buttons: they come between the command bar and the slots.
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    Parts(form).WexArrayBtn1->ClickBtn(cbSolve);
    for (int n = 0; n < AidBtnCount; ++n)
        if (Parts(form).WexArrayBtn2->GetBtnStatus(n) != stHidden)
            expected.push_back({TForm1::fsAid, n});
    ASSERT_GT(expected.size(), size_t(CommandBtnCount));
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(tour(), expected);

    // Shift+Tab goes the other way: from the board to the link, then to "printer setup".
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.KeyFocus(), (TKeyFocus{TForm1::fsLink, 0}));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.KeyFocus(), (TKeyFocus{TForm1::fsSetup, 0}));
}

// The holder's hover text is its tooltip, under it; the status line keeps its message.
TEST_F(KeyboardFocus, TheHolderDrawsTheMarkAndShowsItsHoverTextAsItsTooltip)
{
    TWexArrayBtn* bar = Parts(form).WexArrayBtn1;
    const QRect r = bar->GetBtnRect(cbSolve);
    const QPoint onMark(r.center().x(), r.top() + 3);  // a flat button: outline, a pixel, then the mark
    const QColor navy(0x00, 0x00, 0x80), pink(0xFF, 0xD0, 0xD0);
    EXPECT_EQ(Shown(bar, onMark), pink);
    game.Status().ShowStatus(scHint, "een bericht");
    TabTo({TForm1::fsCommand, cbSolve});
    EXPECT_EQ(Shown(bar, onMark), navy);
    EXPECT_EQ(Shown(bar, onMark + QPoint(0, 1)), navy);
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("een bericht"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("naar een oplossing zoeken"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Shown(bar, onMark), pink) << "the mark leaves with the focus";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("help documentatie tonen"));
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("een bericht"));
    TabTo({TForm1::fsLink, 0});
    EXPECT_EQ(QToolTip::text(), QStringLiteral("naar Wexmoor website"));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "the board has no hover text";
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("een bericht"));

    QPushButton* print = Parts(form).printbtn;
    TabTo({TForm1::fsPrint, 0});
    EXPECT_EQ(Shown(print, QPoint(print->width() / 2, 0)), navy);
    EXPECT_EQ(Shown(print, QPoint(print->width() - 2, print->height() / 2)), navy);

    // Back on the board after the tour, the board is framed by the mark outside its frame.
    TabTo({});
    const QRect board = Parts(form).PaintBox1->geometry();
    EXPECT_EQ(Shown(&form, QPoint(board.left() - 5, board.center().y())), navy);
    EXPECT_EQ(Shown(&form, QPoint(board.left() - 2, board.center().y())), QColor(Qt::black)) << "the frame stays";
}

TEST_F(KeyboardFocus, EnterAndSpaceClickTheFocusedControl)
{
    TabTo({TForm1::fsCommand, cbEnter});
    Key(Qt::Key_Return);
    EXPECT_EQ(Parts(form).WexArrayBtn1->GetBtnStatus(cbEnter), stDown);
    EXPECT_EQ(game.GameState(), gsEntering);
    // Digits still reach the board while a button has the focus.
    Key(Qt::Key_5);
    EXPECT_EQ(RowsOf(game.Board())[0], "5........");

    TabTo({TForm1::fsOptions, 0});
    Key(Qt::Key_Space);
    EXPECT_TRUE(Parts(form).optionsbox->isChecked());
    EXPECT_EQ(game.CursorX(), 2) << "Space on a control is not the board's";
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(Parts(form).optionsbox->isChecked());

    TabTo({TForm1::fsSlot, 0});
    Key(Qt::Key_Space);
    EXPECT_EQ(Parts(form).WexArrayBtn3->GetBtnStatus(0), stDown);

    QStringList opened;
    QObject::connect(&form, &TForm1::OpenWebAddress, [&](const QString& address) { opened << address; });
    TabTo({TForm1::fsLink, 0});
    Key(Qt::Key_Return);
    EXPECT_EQ(opened, QStringList{QString::fromUtf8(WebsiteAddress.data(), qsizetype(WebsiteAddress.size()))});
}

TEST_F(KeyboardFocus, EscBringsTheFocusBackAndTheBoardKeepsItsKeys)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    Parts(form).WexArrayBtn1->ClickBtn(cbSolve);
    game.MoveCursor(3, 1);
    TabTo({TForm1::fsAid, abCandidates});
    Key(Qt::Key_Space);
    EXPECT_TRUE(game.CandidatesShown());
    Key(Qt::Key_Escape);
    EXPECT_EQ(form.KeyFocus(), TKeyFocus{});
    Key(Qt::Key_Space);
    EXPECT_EQ(game.CursorX(), 4) << "on the board Space moves the cursor right";
    Key(Qt::Key_2);
    EXPECT_EQ(game.Board()(4, 1).digit, 2) << "a digit goes into the cursor cell";
    Key(Qt::Key_Left);
    EXPECT_EQ(game.CursorX(), 3);

    // Esc still stops a job, and a focused aid button that is hidden hands the focus back.
    TGameTestAccess::SetTimerJob(game, tjUndo);
    Key(Qt::Key_Escape);
    EXPECT_EQ(game.TimerJob(), tjNone);
    TabTo({TForm1::fsAid, abCandidates});
    Parts(form).WexArrayBtn1->ClickBtn(cbErase);
    EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(abCandidates), stHidden);
    EXPECT_EQ(form.KeyFocus(), TKeyFocus{});
}

TEST(HelpWindowKeys, TabLightsTheLinksEnterFollowsOneEndShowsTheLastPage)
{
    TForm1 form(50);
    TinfoForm* help = Parts(form).infoForm;
    help->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    help->GoToFirstPage();
    const THelpRenderState& state = help->RenderState();
    std::vector<int> links;
    for (int row = 1; row <= 24; ++row)
        if (state.HelpLinks[row] != 0)
            links.push_back(row);
    ASSERT_GE(links.size(), 3u);

    QTest::keyClick(help, Qt::Key_Tab);
    EXPECT_EQ(help->HoverRow(), links[0]);
    QTest::keyClick(help, Qt::Key_Tab);
    EXPECT_EQ(help->HoverRow(), links[1]);
    QTest::keyClick(help, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(help, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(help->HoverRow(), links.back()) << "round from the first link to the last";
    const int target = state.HelpLinks[links.back()];
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_EQ(help->HelpPage(), target);
    EXPECT_EQ(help->pageNrDisplay->text(), QString::number(target));

    QTest::keyClick(help, Qt::Key_End);
    EXPECT_EQ(help->HelpPage(), help->HelpPageCount());
    QTest::keyClick(help, Qt::Key_Home);
    EXPECT_EQ(help->HelpPage(), 1);
    help->hide();
}

}  // namespace
