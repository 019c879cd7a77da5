// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "exchange/PuzzleText.h"
#include "support/Boards.h"

namespace {

const std::string EmptyRow = " x  x  x  x  x  x  x  x  x \r\n";

// EasyPuzzle as one line of 81 characters with dots.
std::string EasyLine()
{
    std::string line;
    for (std::string_view row : EasyPuzzle)
        line += row;
    return line;
}

bool IsEmpty(const TBoard& board)
{
    static const TBoard empty{};  // all 162 bytes zero
    return std::memcmp(&board, &empty, sizeof board) == 0;
}

TEST(PuzzleText, CopyWritesHeaderNineRowsAndCrLfLineEnds)
{
    TBoard board{};
    board(1, 1) = {5, ckGiven};
    board(2, 1) = {3, ckEntered};
    board(9, 2) = {8, ckHinted};
    board(5, 5) = {0, ckEntered};  // emptied

    std::string expected = "SUDOKU - puzzle\r\n\r\n";
    expected += "[5] 3  x  x  x  x  x  x  x \r\n";
    expected += " x  x  x  x  x  x  x  x  8 \r\n";
    for (int y = 3; y <= 9; ++y)
        expected += EmptyRow;
    expected += "\r\n";

    const std::string text = PuzzleTextOf(board);
    EXPECT_EQ(text.size(), 282u);
    EXPECT_EQ(text, expected);
}

TEST(PuzzleText, CopiedTextPastesBackWithGivenDigitsGivenAndOthersEntered)
{
    TBoard board = BoardFromRows(EasySolution, ckEntered);
    const TBoard statement = BoardFromRows(EasyPuzzle);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (statement(x, y).digit != 0)
                board(x, y).kind = ckGiven;
    board(3, 1).kind = ckHinted;
    board(9, 9) = {0, ckGiven};
    board(4, 4) = {0, ckHinted};
    const std::string text = PuzzleTextOf(board);
    EXPECT_EQ(text.size(), 282u);

    TBoard pasted{};
    ASSERT_EQ(PastePuzzleTextInto(text, pasted), poPasted);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            ASSERT_EQ(pasted(x, y).digit, board(x, y).digit) << x << "," << y;
            const TCellKind kind = board(x, y).digit != 0 && board(x, y).kind == ckGiven ? ckGiven : ckEntered;
            ASSERT_EQ(pasted(x, y).kind, kind) << x << "," << y;
        }
}

// One clipboard text and what pasting it onto an empty board must give.
struct PasteCase {
    const char* name;
    std::string text;
    TPasteOutcome outcome;
    std::vector<std::pair<int, int>> givenCells;  // every other pasted digit is entered
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Row 1 of EasyPuzzle is "53..7....": (1,1) = 5, (2,1) = 3, (5,1) = 7.
const std::string Line = EasyLine();

class PasteCases : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteCases, PastesAllOrNothing)
{
    const PasteCase& c = GetParam();
    TBoard board{};
    EXPECT_EQ(PastePuzzleTextInto(c.text, board), c.outcome);
    if (c.outcome != poPasted) {
        EXPECT_TRUE(IsEmpty(board)) << "a refused paste leaves the board empty";
        return;
    }
    const TBoard expected = BoardFromRows(EasyPuzzle);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            ASSERT_EQ(board(x, y).digit, expected(x, y).digit) << x << "," << y;
            const bool given = std::find(c.givenCells.begin(), c.givenCells.end(), std::pair{x, y}) != c.givenCells.end();
            ASSERT_EQ(board(x, y).kind, given ? ckGiven : ckEntered) << x << "," << y;
        }
}

// Every digit of EasyPuzzle from the n-th cell character on (n from 1).
std::vector<std::pair<int, int>> DigitsFrom(int n)
{
    std::vector<std::pair<int, int>> cells;
    for (int i = n - 1; i < 81; ++i)
        if (Line[i] != '.')
            cells.emplace_back(i % 9 + 1, i / 9 + 1);
    return cells;
}

std::string WithRow4(std::string_view row4)
{
    return std::string(Line).replace(27, 9, row4);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteCases,
    testing::Values(
        PasteCase{"lineOfDigitsAndDots", Line, poPasted, {}},
        PasteCase{"upperAndLowerXAreEmpty", Replaced(Replaced(Line, "53..7", "53xX7"), "6..195", "6.x195"), poPasted, {}},
        PasteCase{"noiseIsSkipped",
                  "Puzzel van vandaag -- zie: " + Replaced(Line, "53..7", "5 3\r\n.\t.7") + " Veel plezier!\r\n",
                  poPasted, {}},
        PasteCase{"bytesOutsideAsciiNeverCount",
                  Replaced(Line, "53..7", "5\xC3\xA9" "3..\xB9\xFF" "7\xE2\x80\xA6"), poPasted, {}},
        PasteCase{"parenthesesAroundTwoDigits", Replaced(Line, "53..7", "(53)..7"), poPasted, {{1, 1}, {2, 1}}},
        PasteCase{"squareBracketsAroundOneDigit", Replaced(Line, "53..7", "5[3]..7"), poPasted, {{2, 1}}},
        PasteCase{"unclosedBracketLastsToTheEnd", "[" + Line, poPasted, DigitsFrom(1)},
        PasteCase{"unclosedBracketFromRow2", Replaced(Line, "6..195", "[6..195"), poPasted, DigitsFrom(10)},
        PasteCase{"bracketClosedByParenthesis", Replaced(Line, "53..7", "[5)3..7"), poPasted, {{1, 1}}},
        PasteCase{"parenthesisClosedByBracket", Replaced(Line, "53..7", "(5]3..7"), poPasted, {{1, 1}}},
        PasteCase{"twoOpeningsOneClosing", Replaced(Line, "53..7", "[(53]..7"), poPasted, {{1, 1}, {2, 1}}},
        PasteCase{"closingWithoutOpening", ")]" + Line, poPasted, {}},
        PasteCase{"zerosForEmptyCells", std::string(Line).replace(Line.find('.'), 1, "0"), poNoPuzzle, {}},
        PasteCase{"allZerosForEmptyCells", [] {
                      std::string t = Line;
                      std::replace(t.begin(), t.end(), '.', '0');
                      return t;
                  }(), poNoPuzzle, {}},
        PasteCase{"ownTextFollowedByASentence", PuzzleTextOf(BoardFromRows(EasyPuzzle)) + "Een mooie puzzel.",
                  poNoPuzzle, {}},
        PasteCase{"eightyCells", Line.substr(1), poNoPuzzle, {}},
        PasteCase{"onlyNoise", "Hallo, dit is geen sudoku!", poNoPuzzle, {}},
        PasteCase{"emptyText", "", poNoText, {}},
        PasteCase{"twoSevensInRow4", WithRow4("8..76..73"), poWrongDigits, {}},
        PasteCase{"twoEightsInColumn1", std::string(Line).replace(63, 1, "8"), poWrongDigits, {}},
        PasteCase{"conflictInTheLastCell", Line.substr(0, 80) + "8", poWrongDigits, {}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(PuzzleText, ReadingCountsCellsPastThe81stAndFillsRowByRow)
{
    const TPuzzleTextCells read = ReadPuzzleText(Line + "12.x");
    EXPECT_EQ(read.cellCount, 85);
    EXPECT_EQ(read.cells(1, 1).digit, 5);
    EXPECT_EQ(read.cells(2, 1).digit, 3);
    EXPECT_EQ(read.cells(1, 2).digit, 6);
    EXPECT_EQ(read.cells(9, 9).digit, 9);
    EXPECT_EQ(read.cells(3, 1).kind, ckEntered) << "an empty pasted cell is entered";
}

TEST(PuzzleText, StatusTexts)
{
    struct Expected {
        TPasteOutcome outcome;
        TStatusClass cls;
        const char* text;
    };
    for (const Expected& e : {Expected{poPasted, scInfo, "puzzle geopend van klembord"},
                              Expected{poNoText, scError, "klembord bevat geen tekst"},
                              Expected{poNoPuzzle, scError, "geen sudoku puzzle gevonden"},
                              Expected{poWrongDigits, scError, "foutieve cijfers"}}) {
        EXPECT_EQ(PasteStatus(e.outcome).cls, e.cls) << e.text;
        EXPECT_EQ(PasteStatus(e.outcome).text, e.text);
    }
    EXPECT_EQ(CopiedStatus.cls, scInfo);
    EXPECT_EQ(CopiedStatus.text, "puzzle op klembord geplaatst");
}

}  // namespace
