// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aids/Rating.h"
#include "aids/StepLadder.h"
#include "aids/StepText.h"

namespace {

TSolverDigits DigitsOf(std::string_view line)
{
    TSolverDigits digits{};
    for (int c = 0; c < 81; ++c)
        digits[c] = line[c] >= '1' && line[c] <= '9' ? static_cast<std::uint8_t>(line[c] - '0') : 0;
    return digits;
}

TEST(StepLadder, SolvesASimplePuzzleBySinglesWithEveryPlacementRight)
{
    const TSolverDigits givens =
        DigitsOf("3..5...9.76.38...42.....6.....4.2....3.6.98......58.3..4...5...8...6.5.7...9.....");
    const TSolveOutcome solved = SolvePuzzle(givens);
    ASSERT_EQ(solved.result, srUnique);
    TStepGrid grid = GridFromDigits(givens);
    TStep step;
    int steps = 0;
    while (FindStep(grid, step)) {
        ASSERT_GE(step.placeCell, 0) << StepShortText(step);
        EXPECT_EQ(step.digit, solved.solution[step.placeCell]) << StepShortText(step);
        ApplyStep(grid, step);
        ++steps;
    }
    EXPECT_EQ(steps, 81 - 26);
    EXPECT_EQ(grid.digits, solved.solution);
    EXPECT_TRUE(RatePuzzle(givens).solved);
}

TEST(StepText, NamesTheCellAndTheHouseOfASingle)
{
    TStep step;
    step.technique = tqHiddenSingle;
    step.placeCell = CellIndex(4, 3);
    step.digit = 5;
    step.houses = 1u << GroupHouse(2);
    EXPECT_EQ(StepShortText(step), "enige keuze (5) in groep 2: rij 3 kolom 4");
}

}  // namespace
