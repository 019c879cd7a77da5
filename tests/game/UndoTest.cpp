// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back: hinted moves go at once, the last typed one after a tick.

#include "support/GameFixture.h"

namespace {

class UndoTest : public EasySolvingFixture {
protected:
    // Fills one hint; returns the cell it went into.
    std::pair<int, int> FillOne()
    {
        const std::pair<int, int> cell{game.Hint().col, game.Hint().row};
        PressAid(abFillOne);
        EXPECT_EQ(game.Board()(cell.first, cell.second).kind, ckHinted);
        return cell;
    }
    void HintsOn()
    {
        PressAid(abCandidates);
        PressAid(abHints);
    }
};

TEST_F(UndoTest, HintedMovesGoAtOnceAndTheTypedOneAtTheNextTick)
{
    TypeAt(3, 1, '4');  // A, typed
    HintsOn();
    const auto b = FillOne();
    const auto c = FillOne();
    ASSERT_EQ(b, std::make_pair(5, 5));
    ASSERT_EQ(game.History().Count(), 3);
    const int cursorX = game.CursorX(), cursorY = game.CursorY();
    host.ClearLog();

    ButtonDown(bbAidColumn, abUndo);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{
                  "BlankCell(" + std::to_string(c.first) + "," + std::to_string(c.second) + ")",
                  "BlankCell(5,5)",
                  "RestoreCellRing(" + std::to_string(cursorX) + "," + std::to_string(cursorY) + ")",
                  "DrawCursorFrame(3,1)", "StopTimer", "StartTimer"}));
    ButtonUp();
    EXPECT_EQ(game.Board().Digit(c.first, c.second), 0);
    EXPECT_EQ(game.Board().Digit(5, 5), 0);
    EXPECT_EQ(game.Board().Digit(3, 1), 4) << "A waits for the tick";
    EXPECT_EQ(game.History().Count(), 1);
    EXPECT_EQ(game.TimerJob(), tjUndo);
    EXPECT_FALSE(Key(KeyRight)) << "the board waits too";

    Tick();
    EXPECT_EQ(game.Board().Digit(3, 1), 0);
    EXPECT_EQ(host.shown[3][1], "{1,2,4}") << "candidates refreshed";
    EXPECT_EQ(game.History().Count(), 0);
    ExpectStatus("enkel cijfer: (5) rij 5 kolom 5", Green);
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_TRUE(host.timerRunning);
    Tick();
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(game.GameState(), gsSolving);
}

TEST_F(UndoTest, OnlyHintedMovesAllGoAndTheAidsAreRefreshed)
{
    HintsOn();
    FillOne();
    FillOne();
    host.ClearLog();
    PressAid(abUndo);
    EXPECT_EQ(game.History().Count(), 0);
    EXPECT_EQ(CountFilled(game.Board()), 30);
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_EQ(host.Count("StartTimer"), 0);
    EXPECT_EQ(host.log[2], "DrawCandidates(3,1,{1,2,4})") << "recomputed right after the two blanks";
    ExpectStatus("enkel cijfer: (5) rij 5 kolom 5", Green);
    ExpectCursor(5, 5);
}

TEST_F(UndoTest, EscKeepsTheHighlightedMove)
{
    TypeAt(3, 1, '4');
    PressAid(abUndo);
    EXPECT_TRUE(Key(KeyEscape));
    Tick();
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(game.Board().Digit(3, 1), 4);
    EXPECT_EQ(game.History().Count(), 1);
    ExpectCursor(3, 1);
}

TEST_F(UndoTest, PressingAgainRestartsTheIntervalAndStillRemovesOneMove)
{
    TypeAt(3, 1, '4');
    TypeAt(4, 1, '6');
    PressAid(abUndo);
    host.ClearLog();
    PressAid(abUndo);
    EXPECT_EQ(host.log, (std::vector<std::string>{"RestoreCellRing(4,1)", "DrawCursorFrame(4,1)",
                                                  "StopTimer", "StartTimer"}));
    Tick();
    EXPECT_EQ(game.Board().Digit(4, 1), 0);
    EXPECT_EQ(game.Board().Digit(3, 1), 4);
    EXPECT_EQ(game.History().Count(), 1);
    ExpectCursor(4, 1);
    Tick();
    EXPECT_EQ(game.History().Count(), 1);
}

TEST_F(UndoTest, AnEmptyHistoryDoesNothing)
{
    host.ClearLog();
    PressAid(abUndo);
    EXPECT_TRUE(Key(KeyBack));
    EXPECT_EQ(host.log, (std::vector<std::string>{"RestoreCellRing(1,1)", "DrawCursorFrame(1,1)"}))
        << "only Backspace's own cursor redraw";
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(UndoTest, BackspaceWhileSolvingTakesBackTheLastMove)
{
    TypeAt(3, 1, '4');
    game.MoveCursor(9, 9);
    EXPECT_TRUE(Key(KeyBack));
    ExpectCursor(3, 1);
    EXPECT_EQ(game.TimerJob(), tjUndo);
    Tick();
    EXPECT_EQ(game.Board().Digit(3, 1), 0);
}

TEST_F(UndoTest, ANewSolveBeforeTheTickLeavesNothingToRemove)
{
    TypeAt(3, 1, '4');
    PressAid(abUndo);
    PressCommand(cbEnter);  // "zoeken" is still down: another command first
    PressCommand(cbSolve);
    host.ClearLog();
    Tick();
    EXPECT_EQ(host.log, std::vector<std::string>{}) << "no cell blanked";
    EXPECT_EQ(game.Board().Digit(3, 1), 4);
    EXPECT_EQ(game.History().Count(), 0);
}

// A solved board that loses a digit is solved on: "zet terug" and Backspace take the last
// typed move back as while solving (pointed out, gone at the tick), and with it the game is
// in solving again, without the blue text, taking digits, clicks and aids.
TEST_F(UndoTest, TakingAMoveBackAfterSolvingSolvesOn)
{
    std::array<std::string_view, 9> rows = EasySolution;
    rows[8] = "34528617.";
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Backspace" : "zet terug");
        TGameTestAccess::Board(game) = BoardFromRows(rows);
        PressCommand(cbEnter);
        PressCommand(cbSolve);
        PressAid(abCandidates);
        TypeAt(9, 9, '9');
        ASSERT_EQ(game.GameState(), gsSolved);
        ExpectStatus("oplossing gevonden", Blue);

        game.MoveCursor(1, 1);
        if (byKey)
            EXPECT_TRUE(Key(KeyBack));
        else
            PressAid(abUndo);
        // Pointed out first: still solved, the digit still there.
        ExpectCursor(9, 9);
        EXPECT_EQ(game.TimerJob(), tjUndo);
        EXPECT_EQ(game.GameState(), gsSolved);
        EXPECT_EQ(game.Board().Digit(9, 9), 9);
        ExpectStatus("oplossing gevonden", Blue);

        host.ClearLog();
        Tick();
        EXPECT_EQ(game.Board().Digit(9, 9), 0);
        EXPECT_EQ(game.GameState(), gsSolving);
        ExpectStatus("", Black);
        EXPECT_EQ(host.log, (std::vector<std::string>{"BlankCell(9,9)", "SetStatusLine(,$000000)",
                                                      "DrawCandidates(9,9,{9})"}))
            << "the candidates are shown again";
        game.Status().ShowStatus(scRestore, "");
        ExpectStatus("", Black);  // the blue text is not remembered either

        Click(1, 1);
        ExpectCursor(1, 1);
        game.MoveCursor(9, 9);
        Type("9");
        EXPECT_EQ(game.GameState(), gsSolved);
        ExpectStatus("oplossing gevonden", Blue);
    }
}

// Solved by "alle invullen": the hinted moves go at once, and the aids fill them in again.
TEST_F(UndoTest, HintedMovesTakenBackAfterSolvingAreFilledInAgain)
{
    std::array<std::string_view, 9> rows = EasySolution;
    rows[8] = "345286...";
    TGameTestAccess::Board(game) = BoardFromRows(rows);
    PressCommand(cbEnter);
    PressCommand(cbSolve);
    HintsOn();
    PressAid(abFillAll);
    for (int t = 0; t < 10 && game.TimerJob() == tjFillHints; ++t)
        Tick();
    ASSERT_EQ(game.GameState(), gsSolved);
    ASSERT_EQ(game.History().Count(), 3);

    PressAid(abUndo);
    EXPECT_EQ(game.GameState(), gsSolving);
    EXPECT_EQ(CountFilled(game.Board()), 78);
    EXPECT_EQ(game.History().Count(), 0);
    EXPECT_EQ(host.statusColor, Green) << "the next hint: " << host.statusText;

    PressAid(abFillOne);
    EXPECT_EQ(CountFilled(game.Board()), 79);
    PressAid(abFillAll);
    for (int t = 0; t < 10 && game.TimerJob() == tjFillHints; ++t)
        Tick();
    EXPECT_EQ(game.GameState(), gsSolved);
    ExpectStatus("oplossing gevonden", Blue);
}

// Esc before the tick keeps the move, and so the board stays solved.
TEST_F(UndoTest, EscBeforeTheTickLeavesTheBoardSolved)
{
    std::array<std::string_view, 9> rows = EasySolution;
    rows[8] = "34528617.";
    TGameTestAccess::Board(game) = BoardFromRows(rows);
    PressCommand(cbSolve);
    TypeAt(9, 9, '9');
    EXPECT_TRUE(Key(KeyBack));
    EXPECT_TRUE(Key(KeyEscape));
    Tick();
    EXPECT_EQ(game.Board().Digit(9, 9), 9);
    EXPECT_EQ(game.GameState(), gsSolved);
    ExpectStatus("oplossing gevonden", Blue);
    Type("1");
    EXPECT_EQ(game.Board().Digit(9, 9), 9) << "the solved board takes no digits";
}

}  // namespace
