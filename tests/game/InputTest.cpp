// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, clicks and ticks: cursor movement, and what each state lets through.

#include "support/GameFixture.h"

namespace {

struct CursorCase {
    const char* name;
    TGameState mode;  // gsEntering or gsSolving
    int fromX, fromY;
    int key;  // a virtual key code, or ' ' for Space as a character
    int toX, toY;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public GameFixture, public testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoves, WrapAroundTheBoard)
{
    const CursorCase& c = GetParam();
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    PressCommand(c.mode == gsEntering ? cbEnter : cbSolve);
    game.MoveCursor(c.fromX, c.fromY);
    host.ClearLog();

    if (c.key == ' ')
        Type(" ");
    else
        EXPECT_TRUE(Key(c.key));

    ExpectCursor(c.toX, c.toY);
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            "RestoreCellRing(" + std::to_string(c.fromX) + "," + std::to_string(c.fromY) + ")",
                            "DrawCursorFrame(" + std::to_string(c.toX) + "," + std::to_string(c.toY) + ")"}));
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle)) << "no digit changes";
}

std::vector<CursorCase> CursorCases()
{
    std::vector<CursorCase> cases;
    for (const TGameState mode : {gsEntering, gsSolving}) {
        const bool e = mode == gsEntering;
        cases.push_back({e ? "enterRightToNextRow" : "solveRightToNextRow", mode, 9, 4, KeyRight, 1, 5});
        cases.push_back({e ? "enterRightFromLastCell" : "solveRightFromLastCell", mode, 9, 9, KeyRight, 1, 1});
        cases.push_back({e ? "enterLeftToRowAbove" : "solveLeftToRowAbove", mode, 1, 4, KeyLeft, 9, 3});
        cases.push_back({e ? "enterLeftFromFirstCell" : "solveLeftFromFirstCell", mode, 1, 1, KeyLeft, 9, 9});
        cases.push_back({e ? "enterDownWraps" : "solveDownWraps", mode, 3, 9, KeyDown, 3, 1});
        cases.push_back({e ? "enterUpWraps" : "solveUpWraps", mode, 3, 1, KeyUp, 3, 9});
        cases.push_back({e ? "enterSpace" : "solveSpace", mode, 9, 9, ' ', 1, 1});
        cases.push_back({e ? "enterOtherKey" : "solveOtherKey", mode, 4, 4, 65, 4, 4});
    }
    cases.push_back({"enterBackspaceIsLeft", gsEntering, 1, 1, KeyBack, 9, 9});
    cases.push_back({"enterBackspaceInRow", gsEntering, 5, 5, KeyBack, 4, 5});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoves, testing::ValuesIn(CursorCases()),
    [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

class InputTest : public GameFixture {};

TEST_F(InputTest, AnAcceptedGivenDigitAtTheLastCellMovesTheCursorToTheFirst)
{
    PressCommand(cbEnter);
    game.MoveCursor(9, 9);
    Type("7");
    EXPECT_EQ(Digit(9, 9), 7);
    ExpectCursor(1, 1);
}

// (Which cell lies under a pixel is the board view's to say.)
TEST_F(InputTest, ClicksMoveTheCursorToTheirCell)
{
    const std::pair<int, int> cells[] = {{1, 1}, {2, 1}, {1, 2}, {9, 9}, {9, 1}, {4, 7}};
    for (const TGameState state : {gsEntering, gsSolving}) {
        TGameTestAccess::SetGameState(game, state);
        for (const auto& [x, y] : cells) {
            Click(x, y);
            EXPECT_EQ(game.CursorX(), x) << int(state);
            EXPECT_EQ(game.CursorY(), y) << int(state);
        }
    }
    EXPECT_EQ(CountFilled(game.Board()), 0) << "a click never enters a digit";
}

// (Backspace also takes back moves in gsSolved; there are none here.)
TEST_F(InputTest, OnlyEscReachesTheBoardInIdleRestoredAndSolved)
{
    PressCommand(cbEnter);
    TGameTestAccess::Board(game) = BoardFromRows(EasySolution);  // full: a solved state needs one
    for (const TGameState state : {gsIdle, gsRestored, gsSolved}) {
        SCOPED_TRACE(int(state));
        TGameTestAccess::SetGameState(game, state);
        host.ClearLog();
        for (int key : {KeyRight, KeyLeft, KeyUp, KeyDown, KeyDelete, KeyBack, KeyEscape})
            EXPECT_TRUE(Key(key)) << key;  // consumed all the same
        Type("1 05");
        Click(5, 5);
        EXPECT_TRUE(host.log.empty());
        EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasySolution)) << "no digit entered or erased";
        ExpectCursor(1, 1);
    }
}

TEST_F(InputTest, APendingTimerJobBlocksEverythingButEsc)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    PressCommand(cbSolve);
    for (const TTimerJob job : {tjFillHints, tjUndo, tjReleaseClipboard}) {
        SCOPED_TRACE(int(job));
        TGameTestAccess::SetTimerJob(game, job);
        host.ClearLog();
        for (int key : {KeyRight, KeyDelete, KeyBack})
            EXPECT_FALSE(Key(key)) << "left to the platform: " << key;
        char ch = '4';
        game.FormKeyPress(ch);
        EXPECT_EQ(ch, '4');
        Click(3, 1);
        EXPECT_TRUE(host.log.empty());
        ExpectCursor(1, 1);

        EXPECT_TRUE(Key(KeyEscape));
        EXPECT_EQ(game.TimerJob(), tjNone);
    }
}

TEST_F(InputTest, OtherCharactersAreConsumedAndDoNothing)
{
    PressCommand(cbEnter);
    host.ClearLog();
    for (char ch : {'a', '+', '\x7f', '\r'}) {
        char c = ch;
        game.FormKeyPress(c);
        EXPECT_EQ(c, 0);
    }
    EXPECT_TRUE(host.log.empty());
}

}  // namespace
