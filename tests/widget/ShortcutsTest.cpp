// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard shortcuts of the main window: which keys they are, and that each acts as a click
// of its button, only where such a click would reach the button. The shortcuts that open a
// modal dialog (Ctrl+O, Ctrl+S, Ctrl+P, F1) are driven in the end-to-end test.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "exchange/PuzzleText.h"
#include "support/Boards.h"
#include "ui/KeyMap.h"
#include "ui/Unit1.h"

namespace {

TEST(Shortcuts, KeysAndModifiers)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        TShortcut expected;
    } cases[] = {
        {Qt::Key_O, Qt::ControlModifier, skOpen},
        {Qt::Key_S, Qt::ControlModifier, skSave},
        {Qt::Key_P, Qt::ControlModifier, skPrint},
        {Qt::Key_F1, Qt::NoModifier, skHelp},
        {Qt::Key_Z, Qt::ControlModifier, skUndo},
        {Qt::Key_C, Qt::ControlModifier, skCopy},
        {Qt::Key_V, Qt::ControlModifier, skPaste},
        {Qt::Key_Q, Qt::ControlModifier, skQuit},
        {Qt::Key_N, Qt::ControlModifier, skNew},
        {Qt::Key_Y, Qt::ControlModifier, skRedo},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, skRedo},
        {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, skNone},
        {Qt::Key_Z, Qt::ShiftModifier, skNone},
        {Qt::Key_V, Qt::ControlModifier | Qt::KeypadModifier, skPaste},
        {Qt::Key_C, Qt::NoModifier, skNone},  // the key "c" of the check
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, skNone},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, skNone},
        {Qt::Key_F1, Qt::ControlModifier, skNone},
        {Qt::Key_X, Qt::ControlModifier, skNone},
        {Qt::Key_Left, Qt::ControlModifier, skNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutOf(c.key, c.modifiers), c.expected) << c.key << " " << c.modifiers.toInt();
}

class ShortcutsWindow : public testing::Test {
protected:
    TForm1 form{40};
    TGame& game = form.Game();

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void Ctrl(Qt::Key key) { QTest::keyClick(&form, key, Qt::ControlModifier); }
    TBtnStatus Command(int n) const { return Parts(form).WexArrayBtn1->GetBtnStatus(n); }
    std::string StatusText() const { return Parts(form).StaticText1->text().toStdString(); }
    void WaitForClipboardButtonUp()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Command(cbClipboard) == stFlat; }, 2000));
    }
};

TEST_F(ShortcutsWindow, CtrlCCopiesOnlyABoardWithDigits)
{
    QApplication::clipboard()->setText(QStringLiteral("iets"));
    Ctrl(Qt::Key_C);
    EXPECT_EQ(Command(cbClipboard), stFlat) << "an empty board is not copied, nor pasted onto";
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("iets"));

    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    Ctrl(Qt::Key_C);
    EXPECT_EQ(Command(cbClipboard), stDown);
    EXPECT_EQ(game.GameState(), gsRestored);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), PuzzleTextOf(game.Board()));
    EXPECT_EQ(StatusText(), "puzzle op klembord geplaatst");
    WaitForClipboardButtonUp();
    EXPECT_EQ(game.GameState(), gsIdle);
}

TEST_F(ShortcutsWindow, CtrlVPastesOntoAnEmptyBoardOnly)
{
    std::string line;
    for (std::string_view row : EasyPuzzle)
        line += row;
    QApplication::clipboard()->setText(QString::fromStdString(line));
    Ctrl(Qt::Key_V);
    EXPECT_EQ(Command(cbClipboard), stDown);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));
    EXPECT_EQ(game.Board()(1, 1).kind, ckGiven);
    EXPECT_EQ(StatusText(), "puzzle geopend van klembord");

    // While "klembord" is down, Ctrl+V reaches nothing.
    Ctrl(Qt::Key_V);
    EXPECT_EQ(StatusText(), "puzzle geopend van klembord");
    WaitForClipboardButtonUp();

    Ctrl(Qt::Key_V);
    EXPECT_EQ(StatusText(), "bord is niet leeg");
    EXPECT_EQ(Parts(form).StaticText1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Command(cbClipboard), stFlat);
    EXPECT_EQ(game.GameState(), gsIdle);
}

TEST_F(ShortcutsWindow, CtrlZActsAsZetTerugWhereThatButtonIsShown)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    Ctrl(Qt::Key_Z);  // idle: the button is hidden
    EXPECT_EQ(game.TimerJob(), tjNone);

    Parts(form).WexArrayBtn1->ClickBtn(cbSolve);
    game.MoveCursor(3, 1);
    QTest::keyClick(&form, '4');
    game.MoveCursor(9, 9);
    Ctrl(Qt::Key_Z);
    EXPECT_EQ(game.TimerJob(), tjUndo) << "the typed 4 is pointed out";
    EXPECT_EQ(game.CursorX(), 3);
    EXPECT_EQ(game.CursorY(), 1);
    // A pending job stops the board's keys, not the buttons: Ctrl+C still copies.
    Ctrl(Qt::Key_C);
    EXPECT_EQ(Command(cbClipboard), stDown);
}

TEST_F(ShortcutsWindow, AHeldShortcutActsOnceAndCtrlQCloses)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(&form, &repeat);
    EXPECT_EQ(Command(cbClipboard), stFlat);

    Ctrl(Qt::Key_Q);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
