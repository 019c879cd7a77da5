// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "solver/FamousPuzzles.h"
#include "generator/Generator.h"
#include "aids/PuzzleLines.h"
#include "exchange/PuzzleLine.h"

namespace {

// How many seeds each level is tried with: a few hundred where a puzzle takes milliseconds,
// fewer where it takes longer and in the sanitizer build, which runs many times slower. The
// minimality check rates the puzzle once per pair of givens, so it gets fewer still.
struct TLevelSample {
    TLevel level;
    int seeds;
    int minimalSeeds;
};
#ifdef ZIFFERON_SANITIZE_BUILD
constexpr TLevelSample LevelSamples[] = {
    {lvEasy, 100, 5}, {lvMedium, 60, 5}, {lvHard, 60, 5}, {lvVeryHard, 20, 2}, {lvExtreme, 3, 1}};
#else
constexpr TLevelSample LevelSamples[] = {
    {lvEasy, 300, 30}, {lvMedium, 300, 30}, {lvHard, 300, 30}, {lvVeryHard, 100, 10}, {lvExtreme, 10, 3}};
#endif

class GeneratorLevels : public testing::TestWithParam<TLevelSample> {};

// Every puzzle: one solution (the generator's grid), givens taken from it, symmetric under a
// half turn, and rated at the level asked.
TEST_P(GeneratorLevels, EveryPuzzleIsUniqueSymmetricAndAtItsLevel)
{
    const TLevelSample sample = GetParam();
    std::set<std::string> seen;
    for (int seed = 1; seed <= sample.seeds; ++seed) {
        const std::optional<TGenerated> made = GeneratePuzzle(sample.level, static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(made.has_value());
        const std::string line = PuzzleLineOf(made->givens);
        SCOPED_TRACE(line);
        const TSolveOutcome solved = SolvePuzzle(made->givens);
        ASSERT_EQ(solved.result, srUnique);
        EXPECT_EQ(solved.solution, made->solution);
        for (int c = 0; c < 81; ++c) {
            EXPECT_TRUE(made->givens[c] == 0 || made->givens[c] == made->solution[c]) << c;
            EXPECT_EQ(made->givens[c] == 0, made->givens[80 - c] == 0) << c;
        }
        const TRating rating = RatePuzzle(made->givens);
        EXPECT_EQ(rating.level, sample.level) << LevelName(rating.level);
        EXPECT_TRUE(rating.solved || sample.level == lvExtreme);
        seen.insert(line);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), sample.seeds) << "two seeds gave the same puzzle";
}

// No pair of givens can go while the puzzle keeps one solution and its level; and the check
// sees it when one could: with a pair of the solution given back (one the puzzle lacked), that
// pair can go again.
TEST_P(GeneratorLevels, EveryPuzzleIsMinimalAtItsLevel)
{
    const TLevelSample sample = GetParam();
    for (int seed = 1; seed <= sample.minimalSeeds; ++seed) {
        const std::optional<TGenerated> made = GeneratePuzzle(sample.level, static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(made.has_value());
        SCOPED_TRACE(PuzzleLineOf(made->givens));
        EXPECT_EQ(RatePuzzle(made->givens).level, sample.level);
        EXPECT_TRUE(IsMinimalAtLevel(made->givens, sample.level));
        int open = 0;
        while (made->givens[open] != 0)
            ++open;
        TSolverDigits more = made->givens;
        more[open] = made->solution[open];
        more[80 - open] = made->solution[80 - open];
        EXPECT_FALSE(IsMinimalAtLevel(more, sample.level)) << "given back: r" << open / 9 + 1 << "k" << open % 9 + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, GeneratorLevels, testing::ValuesIn(LevelSamples),
                         [](const testing::TestParamInfo<TLevelSample>& info) {
                             std::string name = LevelName(info.param.level);
                             std::erase(name, ' ');
                             return name;
                         });

TEST(Generator, TheSameSeedGivesTheSamePuzzle)
{
    for (const TLevel level : {lvEasy, lvMedium}) {
        const std::optional<TGenerated> first = GeneratePuzzle(level, 12345);
        const std::optional<TGenerated> second = GeneratePuzzle(level, 12345);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->givens, second->givens);
        EXPECT_EQ(first->tries, second->tries);
        // The upper half of the seed counts too.
        const std::optional<TGenerated> other = GeneratePuzzle(level, 12345 + (std::uint64_t{1} << 32));
        ASSERT_TRUE(other);
        EXPECT_NE(first->givens, other->givens);
    }
}

TEST(Generator, WithoutSymmetryAnyCellMayGo)
{
    bool asymmetric = false;
    for (int seed = 1; seed <= 20 && !asymmetric; ++seed) {
        TGeneratorOptions options;
        options.symmetric = false;
        const std::optional<TGenerated> made = GeneratePuzzle(lvEasy, static_cast<std::uint64_t>(seed), options);
        ASSERT_TRUE(made);
        ASSERT_EQ(SolvePuzzle(made->givens).result, srUnique);
        for (int c = 0; c < 81; ++c)
            asymmetric = asymmetric || (made->givens[c] == 0) != (made->givens[80 - c] == 0);
    }
    EXPECT_TRUE(asymmetric);
}

TEST(Generator, ASetCancelFlagStopsIt)
{
    std::atomic<bool> cancel{true};
    TGeneratorOptions options;
    options.cancel = &cancel;
    for (const TLevel level : {lvEasy, lvExtreme})
        EXPECT_FALSE(GeneratePuzzle(level, 7, options).has_value());
}

TEST(Generator, SolvedBySinglesKnowsWhatTheSinglesReach)
{
    const struct {
        std::string_view puzzle;
        bool expected;
    } cases[] = {
        {"3..5...9.76.38...42.....6.....4.2....3.6.98......58.3..4...5...8...6.5.7...9.....", true},
        {FamousPuzzles[0].puzzle, false},  // Inkala's puzzle needs far more
        {FamousPuzzles[0].solution, true},
        // Two 5s in row 1.
        {"55...............................................................................", false},
        // The empty board: nothing follows.
        {".................................................................................", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolvedBySingles(DigitsOf(c.puzzle)), c.expected) << c.puzzle;
}

TEST(Generator, IsMinimalAtLevelTriesPairsOrSingleCells)
{
    const TSolverDigits solution = DigitsOf(FamousPuzzles[0].solution);
    // A full grid: any pair (or the centre) can go and the singles still fill it.
    EXPECT_FALSE(IsMinimalAtLevel(solution, lvEasy));
    EXPECT_FALSE(IsMinimalAtLevel(solution, lvEasy, false));
    // Inkala's puzzle is minimal for single cells (each of its givens is needed for one
    // solution), and so for pairs too.
    const TSolverDigits inkala = DigitsOf(FamousPuzzles[0].puzzle);
    for (const TLevel level : {lvEasy, lvExtreme}) {
        EXPECT_TRUE(IsMinimalAtLevel(inkala, level, false)) << LevelName(level);
        EXPECT_TRUE(IsMinimalAtLevel(inkala, level)) << LevelName(level);
    }
}

}  // namespace
