// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's checks in the game: the puzzle statement when "zoeken" starts, and the filled
// digits on the key "c"; and the paste of Ctrl+V, which takes a foreign text as the statement.

#include "solver/FamousPuzzles.h"
#include "exchange/PuzzleText.h"
#include "support/GameFixture.h"

namespace {

// EasySolution without the four cells of rows 4 and 5, columns 6 and 9, which hold 1 and 3
// crosswise: they can be filled either way, so the board has exactly two solutions.
const std::array<std::string_view, 9> TwoSolutions = {
    "534678912", "672195348", "198342567", "85976.42.", "42685.79.",
    "713924856", "961537284", "287419635", "345286179"};

// No digit repeats, yet row 1 must hold 5 in two cells.
const std::array<std::string_view, 9> NoSolution = {
    "9..1234..", ".........", ".........", ".6.......", ".7.......",
    ".8.......", "..6......", "..7......", "..8......"};

const std::string MoreThanOne = "deze opgave heeft meer dan één oplossing";
const std::string None = "deze opgave heeft geen oplossing";

TBoard OneGiven()
{
    TBoard b{};
    b(1, 1) = {5, ckGiven};
    return b;
}

class PuzzleCheckTest : public GameFixture {
protected:
    // A board as if opened from a file, then "zoeken" (brought up first by another button).
    void Solve(const TBoard& board)
    {
        PressCommand(cbRestore);
        TGameTestAccess::Board(game) = board;
        PressCommand(cbSolve);
    }
    void TypeAt(int x, int y, char ch)
    {
        game.MoveCursor(x, y);
        Type(std::string(1, ch));
    }
};

TEST_F(PuzzleCheckTest, ZoekenNamesAStatementWithoutExactlyOneSolution)
{
    std::array<std::string_view, 9> hard1Rows, deepRows;
    for (int y = 0; y < 9; ++y) {
        hard1Rows[y] = NorvigHard1.substr(y * 9, 9);
        deepRows[y] = Hard1WithoutSolution.substr(y * 9, 9);
    }
    struct TCase {
        const char* name;
        TBoard board;
        std::string text;
        TColor color;
    } cases[] = {
        {"two solutions", BoardFromRows(TwoSolutions), MoreThanOne, Red},
        {"no solution", BoardFromRows(NoSolution), None, Red},
        {"one given", OneGiven(), MoreThanOne, Red},
        {"one solution", BoardFromRows(EasyPuzzle), "", Black},
        {"empty board", TBoard{}, "", Black},
        // Only entered digits: the statement is empty, whatever the digits.
        {"no given digit", BoardFromRows(NoSolution, ckEntered), "", Black},
        // Many solutions, far apart in the search.
        {"hard1", BoardFromRows(hard1Rows), MoreThanOne, Red},
        // No solution, once beyond the solver's budget.
        {"hard1 without solution", BoardFromRows(deepRows), None, Red},
    };
    for (const TCase& c : cases) {
        Solve(c.board);
        EXPECT_EQ(game.GameState(), gsSolving) << c.name;
        ExpectStatus(c.text, c.color);
        EXPECT_EQ(host.beeps, 0) << c.name;
        ExpectCursor(1, 1);
    }
}

TEST_F(PuzzleCheckTest, CNamesTheWrongFilledDigitsAndPointsAtTheFirst)
{
    Solve(BoardFromRows(EasyPuzzle));
    Type("c");
    ExpectStatus("alle ingevulde cijfers kloppen", Green);

    // Typed and hinted digits count, right or wrong (EasySolution has 8 at (6, 1), 4 at (5, 3)).
    TGameTestAccess::Board(game)(3, 1) = {4, ckEntered};
    TGameTestAccess::Board(game)(6, 1) = {9, ckEntered};
    TGameTestAccess::Board(game)(1, 3) = {1, ckHinted};
    TGameTestAccess::Board(game)(5, 3) = {2, ckHinted};
    TGameTestAccess::Board(game)(2, 9) = {4, ckEntered};
    const TBoard before = game.Board();
    host.ClearLog();
    Type("c");
    ExpectStatus("2 ingevulde cijfers kloppen niet", Red);
    ExpectCursor(6, 1);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(before)) << "no digit is removed";
    EXPECT_EQ(host.beeps, 0);

    TGameTestAccess::Board(game)(6, 1) = {8, ckEntered};
    Type("C");
    ExpectStatus("1 ingevuld cijfer klopt niet", Red);
    ExpectCursor(5, 3);

    TGameTestAccess::Board(game)(5, 3) = {4, ckHinted};
    Type("c");
    ExpectStatus("alle ingevulde cijfers kloppen", Green);
    ExpectCursor(5, 3);
}

TEST_F(PuzzleCheckTest, CWithoutASingleSolutionNamesTheStatementsProblem)
{
    Solve(BoardFromRows(TwoSolutions));
    TGameTestAccess::Board(game)(6, 4) = {1, ckEntered};
    Type(" ");  // the status line emptied by moving on
    Type("c");
    ExpectStatus(MoreThanOne, Red);
    ExpectCursor(2, 1);

    Solve(BoardFromRows(NoSolution));
    Type("c");
    ExpectStatus(None, Red);

    std::array<std::string_view, 9> deepRows;
    for (int y = 0; y < 9; ++y)
        deepRows[y] = Hard1WithoutSolution.substr(y * 9, 9);
    Solve(BoardFromRows(deepRows));
    Type("c");
    ExpectStatus(None, Red);
}

// Only while solving, and not while a timer job is pending (then Esc first).
TEST_F(PuzzleCheckTest, CActsOnlyWhileSolvingWithNoJobPending)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    TGameTestAccess::Board(game)(6, 1) = {9, ckEntered};
    for (int command : {cbEnter, cbRestore}) {
        TGameTestAccess::Board(game)(6, 1) = {9, ckEntered};
        PressCommand(command);
        host.statusText = "-";
        Type("c");
        EXPECT_EQ(host.statusText, "-") << "command " << command;
    }

    Solve(BoardFromRows(EasyPuzzle));
    TypeAt(3, 1, '4');
    Key(KeyBack);  // points out the move, which the next tick takes back
    ASSERT_EQ(game.TimerJob(), tjUndo);
    host.statusText = "-";
    Type("c");
    EXPECT_EQ(host.statusText, "-");
    Key(KeyEscape);
    Type("c");
    ExpectStatus("alle ingevulde cijfers kloppen", Green);

    // Solved: the board takes no keys, "c" included.
    TBoard solved = BoardFromRows(EasySolution, ckEntered);
    solved(1, 1) = {0, ckEntered};
    Solve(solved);
    game.MoveCursor(1, 1);
    Type("5");
    ASSERT_EQ(game.GameState(), gsSolved);
    Type("c");
    ExpectStatus("oplossing gevonden", Blue);
}

// Ctrl+V: a plain line of 81 becomes the puzzle statement, which "herstel/opgave" keeps;
// through "klembord" the same line gives typed digits, which it removes.
TEST_F(PuzzleCheckTest, LenientPasteGivesTheStatement)
{
    std::string line;
    for (std::string_view row : EasyPuzzle)
        for (char ch : row)
            line += ch == '.' ? '0' : ch;
    host.clipboard = line;
    game.PasteKey(true);
    EXPECT_EQ(host.Button(bbCommandBar, cbClipboard), stDown);
    ExpectStatus("puzzle geopend van klembord", Black);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));
    EXPECT_EQ(game.Board()(1, 1).kind, ckGiven);
    Tick();
    EXPECT_EQ(game.GameState(), gsIdle);
    PressCommand(cbRestore);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));

    PressCommand(cbErase);
    host.clipboard = line;
    PressCommand(cbClipboard);
    ExpectStatus("geen sudoku puzzle gevonden", Red);
    Tick();
    for (char& ch : *host.clipboard)
        if (ch == '0')
            ch = '.';
    PressCommand(cbClipboard);
    EXPECT_EQ(game.Board()(1, 1).kind, ckEntered);
    Tick();
    PressCommand(cbRestore);
    EXPECT_EQ(CountFilled(game.Board()), 0);
}

// Ctrl+C copies only a board with a digit, and Ctrl+V pastes only onto an empty board: the
// other board stays, "klembord" stays up, and Ctrl+V names it in red.
TEST_F(PuzzleCheckTest, CtrlCNeedsADigitAndCtrlVAnEmptyBoard)
{
    host.clipboard = "iets";
    host.ClearLog();
    game.CopyKey();
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(*host.clipboard, "iets");

    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
    for (const bool lenient : {false, true}) {
        host.ClearLog();
        game.PasteKey(lenient);
        ExpectStatus("bord is niet leeg", Red);
        EXPECT_EQ(host.log, (std::vector<std::string>{"SetStatusLine(bord is niet leeg,$0000FF)"}));
        EXPECT_EQ(game.GameState(), gsIdle);
    }
    game.CopyKey();
    EXPECT_EQ(host.Button(bbCommandBar, cbClipboard), stDown);
    EXPECT_EQ(*host.clipboard, PuzzleTextOf(game.Board()));
    EXPECT_EQ(game.TimerJob(), tjReleaseClipboard);
}

}  // namespace
