// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "aids/Hints.h"
#include "support/Boards.h"

namespace {

using Rows = std::array<std::string_view, 9>;
constexpr Rows EmptyRows = {".........", ".........", ".........", ".........", ".........",
                            ".........", ".........", ".........", "........."};

// Narrowings of the candidate sets, as a reduction leaves them.
void Only(TCandidateSets& s, int x, int y, TDigitSet set) { s.Candidates[x][y] = set; }
void DropFromRow(TCandidateSets& s, int y, int d, int keepX = 0)
{
    for (int x = 1; x <= 9; ++x)
        if (x != keepX)
            s.Candidates[x][y] &= ~DigitBit(d);
}
void DropFromCol(TCandidateSets& s, int x, int d, int keepY = 0)
{
    for (int y = 1; y <= 9; ++y)
        if (y != keepY)
            s.Candidates[x][y] &= ~DigitBit(d);
}
void DropFromGroup(TCandidateSets& s, int g, int d, int keepX = 0, int keepY = 0)
{
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int x = GroupLeft(g) + i, y = GroupTop(g) + j;
            if (x != keepX || y != keepY)
                s.Candidates[x][y] &= ~DigitBit(d);
        }
}

struct HintCase {
    const char* name;
    Rows rows;
    std::function<void(TCandidateSets&)> narrow;  // may be empty
    THintKind kind;
    int row, col, group, digit;  // those the kind names; the others are 0 and not compared
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class FindHintCases : public testing::TestWithParam<HintCase> {};

TEST_P(FindHintCases, FindsTheFirstRuleThatApplies)
{
    const HintCase& c = GetParam();
    const TBoard board = BoardFromRows(c.rows);
    TCandidateSets sets;
    ComputeCandidates(board, sets);
    if (c.narrow)
        c.narrow(sets);
    THint hint;
    hint.kind = hkSingle;  // a stale hint must not survive
    FindHint(board, sets, hint);

    ASSERT_EQ(hint.kind, c.kind);
    if (c.row) {
        EXPECT_EQ(hint.row, c.row);
    }
    if (c.col) {
        EXPECT_EQ(hint.col, c.col);
    }
    if (c.group) {
        EXPECT_EQ(hint.group, c.group);
    }
    if (c.digit) {
        EXPECT_EQ(hint.digit, c.digit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FindHintCases,
    testing::Values(
        HintCase{"emptyBoard", EmptyRows, {}, hkNone, 0, 0, 0, 0},
        HintCase{"solvedBoard", EasySolution, {}, hkNone, 0, 0, 0, 0},
        HintCase{"givenDigitIsNoOnlyPlace",
                 {".........", ".........", ".........", ".........", ".........", ".........",
                  "..5......", ".........", "........."},
                 {}, hkNone, 0, 0, 0, 0},
        // (9,9) has no candidate although (9,5) has one and row 9 misses its 9.
        HintCase{"emptySetBeforeEverything",
                 {"........9", ".........", ".........", ".........", "23456789.", ".........",
                  ".........", ".........", "12345678."},
                 {}, hkNoCandidate, 9, 9, 0, 0},
        HintCase{"emptySetOfAFilledCell",
                 {"5........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 [](TCandidateSets& s) { Only(s, 1, 1, 0); }, hkNoCandidate, 1, 1, 0, 0},
        // 8 fits neither (8,1) nor (9,1); both hold the single candidate 9.
        HintCase{"missingInRowBeforeSingles",
                 {"1234567..", ".........", ".........", ".........", ".......8.", ".........",
                  "........8", ".........", "........."},
                 {}, hkMissingInRow, 1, 0, 0, 8},
        HintCase{"missingInColumn",
                 {"1........", "2........", "3........", "4........", "5........", "6........",
                  "7........", "....8....", "......8.."},
                 {}, hkMissingInCol, 0, 1, 0, 8},
        HintCase{"missingInGroup",
                 {"123......", "456......", "7...8....", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 {}, hkMissingInGroup, 0, 0, 1, 8},
        HintCase{"missingRowsBeforeColumnsBeforeGroups", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromGroup(s, 1, 4);
                     DropFromCol(s, 2, 6);
                     DropFromRow(s, 9, 8);
                 },
                 hkMissingInRow, 9, 0, 0, 8},
        HintCase{"missingColumnsBeforeGroups", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromGroup(s, 1, 4);
                     DropFromCol(s, 9, 6);
                 },
                 hkMissingInCol, 0, 9, 0, 6},
        HintCase{"missingLowestHouseThenLowestDigit", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromGroup(s, 8, 1);
                     DropFromGroup(s, 5, 7);
                     DropFromGroup(s, 5, 2);
                 },
                 hkMissingInGroup, 0, 0, 5, 2},
        HintCase{"missingBeforeSingle", EmptyRows,
                 [](TCandidateSets& s) {
                     Only(s, 1, 1, DigitBit(5));
                     DropFromGroup(s, 9, 9);
                 },
                 hkMissingInGroup, 0, 0, 9, 9},
        HintCase{"single",
                 {"12345678.", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 {}, hkSingle, 1, 9, 0, 9},
        HintCase{"singleOnlyInAnEmptyCell",
                 {"5........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 [](TCandidateSets& s) { Only(s, 4, 2, DigitBit(8)); }, hkSingle, 2, 4, 0, 8},
        HintCase{"singlesInReadingOrder", EmptyRows,
                 [](TCandidateSets& s) {
                     Only(s, 2, 5, DigitBit(4));
                     Only(s, 8, 4, DigitBit(6));
                 },
                 hkSingle, 4, 8, 0, 6},
        HintCase{"singleBeforeAnEarlierOnlyPlace", EmptyRows,
                 [](TCandidateSets& s) {
                     Only(s, 9, 9, DigitBit(3));
                     DropFromRow(s, 1, 7, 5);
                 },
                 hkSingle, 9, 9, 0, 3},
        // Row 1 can take its 1 only in (1,1).
        HintCase{"onlyPlaceInRow",
                 {".........", "....1....", ".......1.", ".1.......", ".........", ".........",
                  "..1......", ".........", "........."},
                 {}, hkOnlyPlaceInRow, 1, 1, 0, 1},
        HintCase{"onlyPlaceRowsBeforeColumnsBeforeGroups", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromGroup(s, 1, 1, 3, 3);
                     DropFromCol(s, 2, 3, 8);
                     DropFromRow(s, 6, 7, 5);
                 },
                 hkOnlyPlaceInRow, 6, 5, 0, 7},
        HintCase{"onlyPlaceColumnsBeforeGroups", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromGroup(s, 1, 1, 3, 3);
                     DropFromCol(s, 2, 3, 8);
                 },
                 hkOnlyPlaceInCol, 8, 2, 0, 3},
        HintCase{"onlyPlaceLowestHouseThenLowestDigit", EmptyRows,
                 [](TCandidateSets& s) {
                     DropFromCol(s, 6, 5, 1);
                     DropFromCol(s, 4, 8, 2);
                     DropFromCol(s, 4, 2, 7);
                 },
                 hkOnlyPlaceInCol, 7, 4, 0, 2},
        HintCase{"onlyPlaceInGroup", EmptyRows,
                 [](TCandidateSets& s) { DropFromGroup(s, 5, 1, 6, 5); }, hkOnlyPlaceInGroup, 5,
                 6, 5, 1}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST(HintText, EachKindHasItsTextAndColourClass)
{
    const struct {
        THint hint;  // row, col, group, digit, kind
        const char* text;
        TStatusClass cls;
    } cases[] = {
        {{0, 0, 0, 0, hkNone}, "", scInfo},
        {{1, 1, 0, 0, hkNoCandidate}, "leeg veld: rij 1 kolom 1", scError},
        {{4, 7, 0, 5, hkSingle}, "enkel cijfer: (5) rij 4 kolom 7", scHint},
        {{6, 0, 0, 3, hkMissingInRow}, "ontbrekend cijfer 3 in rij 6", scError},
        {{0, 2, 0, 3, hkMissingInCol}, "ontbrekend cijfer 3 in kolom 2", scError},
        {{0, 0, 9, 4, hkMissingInGroup}, "ontbrekend cijfer 4 in groep 9", scError},
        {{2, 5, 0, 1, hkOnlyPlaceInRow}, "enige keuze: (1) in rij 2", scHint},
        {{3, 8, 0, 9, hkOnlyPlaceInCol}, "enige keuze: (9) in kolom 8", scHint},
        {{4, 4, 5, 6, hkOnlyPlaceInGroup}, "enige keuze: (6) in groep 5", scHint},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HintText(c.hint), c.text);
        EXPECT_EQ(HintClass(c.hint.kind), c.cls) << c.text;
        EXPECT_EQ(HintNamesCell(c.hint.kind), c.cls == scHint) << c.text;
    }
    EXPECT_EQ(CellText(THint{9, 3, 0, 0, hkNone}), "rij 9 kolom 3");
}

}  // namespace
