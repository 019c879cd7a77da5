// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of Ctrl+V: what "klembord" reads, plus foreign puzzle texts as given digits and
// "0" as an empty cell where that makes exactly 81 cells. One table, each text pasted by both
// readers, so the table also shows that "klembord" keeps its own rules.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exchange/PuzzleText.h"
#include "support/Boards.h"

namespace {

// EasyPuzzle (support/Boards.h) in reading order.
const std::string Dots =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string Replace(std::string text, char from, char to)
{
    for (char& ch : text)
        if (ch == from)
            ch = to;
    return text;
}

// The same puzzle as nine lines in a frame, "0" for empty cells, as some books print it.
std::string Framed()
{
    std::string text = "+-------+-------+-------+\n";
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (x % 3 == 0)
                text += "| ";
            text += Dots[y * 9 + x] == '.' ? '0' : Dots[y * 9 + x];
            text += ' ';
        }
        text += "|\n";
        if (y % 3 == 2)
            text += "+-------+-------+-------+\n";
    }
    return text;
}

// A board as one line of digit and kind per cell: "5g3g..7g" ("e" entered, "." empty).
std::string CellsOf(const TBoard& b)
{
    std::string line;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const TCell& c = b(x, y);
            if (c.digit == 0)
                line += "..";
            else
                line += {char('0' + c.digit), c.kind == ckGiven ? 'g' : 'e'};
        }
    return line;
}

// Dots with every digit of the given kind letter.
std::string DotsAs(char kind)
{
    std::string line;
    for (char ch : Dots)
        line += ch == '.' ? std::string("..") : std::string{ch, kind};
    return line;
}

struct TCase {
    const char* name;
    std::string text;
    TPasteOutcome lenient;
    std::string lenientCells;  // when pasted
    TPasteOutcome strict;      // what "klembord" makes of the same text
};

TEST(LenientPuzzleText, ReadsForeignTextsAndKeepsTheProgramsOwn)
{
    TBoard own = BoardFromRows(EasyPuzzle);
    own(3, 1) = {4, ckEntered};  // EasySolution's digit, typed
    const std::string ownCells = [&] {
        std::string cells = DotsAs('g');
        cells.replace(4, 2, "4e");
        return cells;
    }();

    const TCase cases[] = {
        {"a line of 81 with dots", Dots, poPasted, DotsAs('g'), poPasted},
        {"a line of 81 with zeros", Replace(Dots, '.', '0'), poPasted, DotsAs('g'), poNoPuzzle},
        {"zeros in a frame, one row a line", Framed(), poPasted, DotsAs('g'), poNoPuzzle},
        {"a 0 in a title before the line", "level 0\n" + Dots, poPasted, DotsAs('g'), poPasted},
        {"dots and zeros mixed", Replace(Dots.substr(0, 40), '.', '0') + Dots.substr(40), poPasted,
         DotsAs('g'), poNoPuzzle},
        {"the program's own text keeps its kinds", PuzzleTextOf(own), poPasted, ownCells, poPasted},
        {"brackets without the header keep their kinds", "[53]" + Dots.substr(2), poPasted,
         "5g3g" + DotsAs('e').substr(4), poPasted},
        {"80 cells with zeros, fewer without", Replace(Dots.substr(0, 80), '.', '0').replace(0, 2, ".."),
         poNoPuzzle, "", poNoPuzzle},
        {"82 cells", Dots + ".", poNoPuzzle, "", poNoPuzzle},
        {"a digit twice in row 1", "55" + Dots.substr(2), poWrongDigits, "", poWrongDigits},
        {"an empty text", "", poNoText, "", poNoText},
    };
    for (const TCase& c : cases) {
        TBoard lenient{};
        EXPECT_EQ(PasteLenientPuzzleTextInto(c.text, lenient), c.lenient) << c.name;
        if (c.lenient == poPasted)
            EXPECT_EQ(CellsOf(lenient), c.lenientCells) << c.name;
        else
            EXPECT_EQ(CellsOf(lenient), std::string(162, '.')) << c.name << ": the board stays empty";
        TBoard strict{};
        EXPECT_EQ(PastePuzzleTextInto(c.text, strict), c.strict) << c.name;
    }
}

}  // namespace
