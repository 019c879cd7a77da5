// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver against the plain backtracking reference on thousands of seeded random
// boards and on the stress set, and against the known solutions of famous hard puzzles.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "solver/FamousPuzzles.h"
#include "aids/PuzzleLines.h"
#include "solver/Solver.h"
#include "solver/SolverReference.h"
#include "solver/StressBoards.h"

namespace {

std::string LineOf(const TSolverDigits& g)
{
    std::string line;
    for (std::uint8_t d : g)
        line += d ? char('0' + d) : '.';
    return line;
}

const char* ResultName(TSolveResult r)
{
    switch (r) {
    case srNone: return "none";
    case srUnique: return "unique";
    case srMultiple: return "multiple";
    case srUndecided: return "undecided";
    }
    return "?";
}

TSolveResult ExpectedResult(const TReferenceOutcome& ref)
{
    return ref.solutions == 0 ? srNone : ref.solutions == 1 ? srUnique : srMultiple;
}

// A random solved grid: the standard pattern with its digits, rows within bands, bands,
// columns within stacks and stacks shuffled, and transposed half of the time.
TSolverDigits RandomGrid(std::mt19937& rng)
{
    std::array<int, 9> digit, row, col;
    std::iota(digit.begin(), digit.end(), 1);
    std::shuffle(digit.begin(), digit.end(), rng);
    const auto lines = [&rng](std::array<int, 9>& order) {
        std::array<int, 3> blocks = {0, 1, 2};
        std::shuffle(blocks.begin(), blocks.end(), rng);
        for (int b = 0; b < 3; ++b) {
            std::array<int, 3> inner = {0, 1, 2};
            std::shuffle(inner.begin(), inner.end(), rng);
            for (int i = 0; i < 3; ++i)
                order[b * 3 + i] = blocks[b] * 3 + inner[i];
        }
    };
    lines(row);
    lines(col);
    const bool transpose = rng() % 2 == 0;
    TSolverDigits g{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int pr = row[r], pc = col[c];
            const int d = digit[(pr * 3 + pr / 3 + pc) % 9];
            g[transpose ? c * 9 + r : r * 9 + c] = static_cast<std::uint8_t>(d);
        }
    return g;
}

// The grid with all but `clues` cells emptied at random.
TSolverDigits Puzzle(std::mt19937& rng, const TSolverDigits& grid, int clues)
{
    std::array<int, 81> cells;
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), rng);
    TSolverDigits g = grid;
    for (int i = clues; i < 81; ++i)
        g[cells[i]] = 0;
    return g;
}

int Random(std::mt19937& rng, int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(rng);
}

// Whether d at cell c meets another d in its row, column or group.
bool Clashes(const TSolverDigits& g, int c, int d)
{
    for (int p = 0; p < 81; ++p)
        if (p != c && g[p] == d &&
            (p / 9 == c / 9 || p % 9 == c % 9 || (p / 27 == c / 27 && p % 9 / 3 == c % 9 / 3)))
            return true;
    return false;
}

struct TBoardClass {
    const char* name;
    int boards;
    // Makes one board of the class.
    TSolverDigits (*make)(std::mt19937&);
    // The result most of its boards are to have, to show the class tests what it says.
    TSolveResult typical;
};

#ifdef ZIFFERON_SANITIZE_BUILD
constexpr int Scale = 1;
#else
constexpr int Scale = 4;
#endif

const TBoardClass BoardClasses[] = {
    // 36 to 52 givens of a solved grid: mostly one solution, some several.
    {"puzzles", 300 * Scale,
     [](std::mt19937& rng) { return Puzzle(rng, RandomGrid(rng), Random(rng, 36, 52)); }, srUnique},
    // 17 to 22 givens: mostly several solutions.
    {"sparse", 100 * Scale,
     [](std::mt19937& rng) { return Puzzle(rng, RandomGrid(rng), Random(rng, 17, 22)); }, srMultiple},
    // A puzzle with one more digit in an open cell that fits its houses but not the grid:
    // mostly no solution.
    {"wrongDigit", 300 * Scale,
     [](std::mt19937& rng) {
         const TSolverDigits grid = RandomGrid(rng);
         TSolverDigits g = Puzzle(rng, grid, Random(rng, 28, 45));
         for (int tries = 0; tries < 200; ++tries) {
             const int c = Random(rng, 0, 80), d = Random(rng, 1, 9);
             if (g[c] == 0 && d != grid[c] && !Clashes(g, c, d)) {
                 g[c] = static_cast<std::uint8_t>(d);
                 break;
             }
         }
         return g;
     },
     srNone},
    // One given changed so that it meets its own digit in a row, column or group.
    {"clash", 50 * Scale,
     [](std::mt19937& rng) {
         TSolverDigits g = Puzzle(rng, RandomGrid(rng), Random(rng, 17, 60));
         for (int tries = 0; tries < 500; ++tries) {
             const int c = Random(rng, 0, 80), d = Random(rng, 1, 9);
             if (g[c] != 0 && Clashes(g, c, d)) {
                 g[c] = static_cast<std::uint8_t>(d);
                 break;
             }
         }
         return g;
     },
     srNone},
};

void PrintTo(const TBoardClass& cls, std::ostream* os)
{
    *os << cls.name;
}

class SolverOnRandomBoards : public testing::TestWithParam<TBoardClass> {};

TEST_P(SolverOnRandomBoards, AgreesWithTheReference)
{
    const TBoardClass& cls = GetParam();
    std::mt19937 rng(20261216);
    int typical = 0;
    for (int i = 0; i < cls.boards; ++i) {
        const TSolverDigits board = cls.make(rng);
        const TReferenceOutcome ref = ReferenceSolve(board);
        const TSolveOutcome got = SolvePuzzle(board);
        ASSERT_EQ(ResultName(got.result), ResultName(ExpectedResult(ref)))
            << "board " << i << ": " << LineOf(board);
        const TSolverDigits expected = got.result == srUnique ? ref.first : TSolverDigits{};
        ASSERT_EQ(LineOf(got.solution), LineOf(expected)) << LineOf(board);
        typical += got.result == cls.typical;
    }
    EXPECT_GT(typical, cls.boards / 2) << "the boards are mostly " << ResultName(cls.typical);
}

INSTANTIATE_TEST_SUITE_P(Classes, SolverOnRandomBoards, testing::ValuesIn(BoardClasses),
                         [](const testing::TestParamInfo<TBoardClass>& info) {
                             return std::string(info.param.name);
                         });

TEST(Solver, SolvesTheFamousHardPuzzles)
{
    for (const TFamousPuzzle& p : FamousPuzzles) {
        const TSolveOutcome got = SolvePuzzle(DigitsOf(p.puzzle));
        EXPECT_EQ(ResultName(got.result), std::string("unique")) << p.name;
        EXPECT_EQ(LineOf(got.solution), p.solution) << p.name;
    }
}

// Boards with several solutions whose search may wander through large parts without one:
// Norvig's "hard1" and the seeded stress set. Every one is decided, as the reference decides it.
TEST(Solver, DecidesTheStressSet)
{
    const std::vector<TSolverDigits> fixture = ReadSolverFixture(ZIFFERON_TEST_DATA "/qqwing-expert.txt");
    ASSERT_EQ(fixture.size(), 1000u);
    std::vector<TSolverDigits> boards = StressBoards(fixture, 250 * Scale, 20261216);
    boards.insert(boards.begin(), DigitsOf(NorvigHard1));
    for (const TSolverDigits& board : boards) {
        const TSolveOutcome got = SolvePuzzle(board);
        ASSERT_EQ(ResultName(got.result), ResultName(ExpectedResult(ReferenceSolve(board))))
            << LineOf(board);
        EXPECT_EQ(ResultName(got.result), std::string("multiple")) << LineOf(board);
    }
}

// The boards of the benchmark's sets whose verdict lies deep in the search: "hard1" with 1 to 4
// digits added, the stress set, and the forum's hardest puzzles with 1 to 3 givens changed. A
// sample of each (the smallest of "hard1", on which the reference is slow), with the benchmark's
// seeds, is decided as the reference decides it. The samples hold boards with several solutions,
// and those of "hard1" and the forum boards without a solution.
TEST(Solver, DecidesTheMadeBoardsAsTheReferenceDoes)
{
    const std::vector<TSolverDigits> fixture = ReadSolverFixture(ZIFFERON_TEST_DATA "/qqwing-expert.txt");
    ASSERT_EQ(fixture.size(), 1000u);
    struct TSet {
        const char* name;
        std::vector<TSolverDigits> boards;
        bool withoutSolution;  // the sample holds boards without a solution
    };
    std::vector<TSet> sets = {
        {"hard1 plus digits", AddedDigitBoards({DigitsOf(NorvigHard1)}, 30 * Scale, 1, 4, 20261217), true},
        {"stress", StressBoards(fixture, 25 * Scale, 20261216), false},
    };
    const std::vector<TSolverDigits> forum = ReadSolverFixture(ZIFFERON_TEST_DATA "/forum_hardest_1106.txt");
    ASSERT_EQ(forum.size(), 375u) << ZIFFERON_TEST_DATA "/forum_hardest_1106.txt";
    sets.push_back({"forum changed", ChangedDigitBoards(forum, 100 * Scale, 1, 3, 20261218), true});
    for (const TSet& set : sets) {
        SCOPED_TRACE(set.name);
        int counts[4] = {};
        for (const TSolverDigits& board : set.boards) {
            const TSolveOutcome got = SolvePuzzle(board);
            const TReferenceOutcome ref = ReferenceSolve(board);
            ASSERT_EQ(ResultName(got.result), ResultName(ExpectedResult(ref))) << LineOf(board);
            const TSolverDigits expected = got.result == srUnique ? ref.first : TSolverDigits{};
            ASSERT_EQ(LineOf(got.solution), LineOf(expected)) << LineOf(board);
            ++counts[got.result];
        }
        EXPECT_GT(counts[srMultiple], 0);
        if (set.withoutSolution) {
            EXPECT_GT(counts[srNone], 0);
        }
    }
}

// "hard1" with two more digits has no solution, which the triads show before any search.
TEST(Solver, ProvesHard1WithTwoMoreDigitsWithoutSolution)
{
    const TSolveOutcome got = SolvePuzzle(DigitsOf(Hard1WithoutSolution));
    EXPECT_EQ(ResultName(got.result), std::string("none"));
    EXPECT_EQ(got.nodes, 1);
    EXPECT_EQ(ReferenceSolve(DigitsOf(Hard1WithoutSolution)).solutions, 0);
}

TEST(Solver, EdgeBoards)
{
    const std::string_view solved = FamousPuzzles[0].solution;
    std::string swapped(solved);  // two cells of row 1 exchanged: both columns then clash
    std::swap(swapped[0], swapped[1]);
    std::string twoOpen(solved);
    twoOpen[79] = '.';
    twoOpen[80] = '.';
    struct TCase {
        const char* name;
        std::string board;
        TSolveResult expected;
    } cases[] = {
        {"empty board", std::string(81, '.'), srMultiple},
        {"solved board", std::string(solved), srUnique},
        {"solved board with two cells swapped", swapped, srNone},
        {"two open cells", twoOpen, srUnique},
        {"one digit twice in a row", "11" + std::string(79, '.'), srNone},
        {"one digit twice in a column", "1" + std::string(8, '.') + "1" + std::string(71, '.'), srNone},
        {"one digit twice in a group", "1" + std::string(9, '.') + "1" + std::string(70, '.'), srNone},
        {"twice in the last row", std::string(72, '.') + "9.......9", srNone},
        // Row 1 needs 5 in two cells: no digit clashes, but there is no solution.
        {"no place left",
         "9..1234.....................6........7........8.........6........7........8......",
         srNone},
    };
    for (const TCase& c : cases) {
        ASSERT_EQ(c.board.size(), 81u) << c.name;
        const TSolveOutcome got = SolvePuzzle(DigitsOf(c.board));
        EXPECT_EQ(ResultName(got.result), ResultName(c.expected)) << c.name;
        EXPECT_EQ(ResultName(got.result), ResultName(ExpectedResult(ReferenceSolve(DigitsOf(c.board)))))
            << c.name;
        if (c.expected == srUnique) {
            EXPECT_EQ(LineOf(got.solution), solved) << c.name;
        }
    }
}

// A budget a caller passes: too small a one leaves the hardest puzzle undecided, the same call
// always takes the same number of nodes, and the count never passes the budget.
TEST(Solver, BudgetIsCountedInNodes)
{
    const TSolverDigits hard = DigitsOf(FamousPuzzles[0].puzzle);
    const TSolveOutcome full = SolvePuzzle(hard);
    ASSERT_EQ(full.result, srUnique);
    ASSERT_GT(full.nodes, 2);
    EXPECT_EQ(SolvePuzzle(hard).nodes, full.nodes);

    const TSolveOutcome cut = SolvePuzzle(hard, full.nodes - 1);
    EXPECT_EQ(ResultName(cut.result), std::string("undecided"));
    EXPECT_EQ(cut.nodes, full.nodes - 1);
    EXPECT_EQ(LineOf(cut.solution), LineOf(TSolverDigits{}));
    EXPECT_EQ(SolvePuzzle(hard, full.nodes).result, srUnique);

    // Two solutions are found before the budget runs out: the answer is already known.
    EXPECT_EQ(SolvePuzzle(TSolverDigits{}, 200).result, srMultiple);
}

TEST(Solver, DigitsOfTheBoard)
{
    TBoard b{};
    b(1, 1) = {5, ckGiven};
    b(9, 1) = {3, ckEntered};
    b(2, 9) = {7, ckHinted};
    b(9, 9) = {0, ckGiven};
    TSolverDigits given{}, all{};
    given[0] = 5;
    all[0] = 5;
    all[8] = 3;
    all[73] = 7;
    EXPECT_EQ(LineOf(GivenDigitsOf(b)), LineOf(given));
    EXPECT_EQ(LineOf(AllDigitsOf(b)), LineOf(all));
}

}  // namespace
