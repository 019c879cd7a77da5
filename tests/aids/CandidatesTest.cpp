// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aids/Candidates.h"
#include "support/Boards.h"

namespace {

TEST(Candidates, EmptyBoardLeavesEverythingOpen)
{
    TCandidateSets sets;
    ComputeCandidates(TBoard{}, sets);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(sets.RowMissing[i], FullDigitSet);
        EXPECT_EQ(sets.ColMissing[i], FullDigitSet);
        EXPECT_EQ(sets.GroupMissing[i], FullDigitSet);
        for (int j = 1; j <= 9; ++j)
            EXPECT_EQ(sets.Candidates[i][j], FullDigitSet);
    }
}

TEST(Candidates, SolvedBoardMissesNothingAndEachCellHoldsItsDigit)
{
    const TBoard b = BoardFromRows(EasySolution);
    TCandidateSets sets;
    ComputeCandidates(b, sets);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(sets.RowMissing[i], 0);
        EXPECT_EQ(sets.ColMissing[i], 0);
        EXPECT_EQ(sets.GroupMissing[i], 0);
        for (int j = 1; j <= 9; ++j)
            EXPECT_EQ(sets.Candidates[i][j], DigitBit(b.Digit(i, j)));
    }
}

TEST(Candidates, EmptyCellIsTheIntersectionOfItsHouses)
{
    const TBoard b = BoardFromRows(EasyPuzzle);
    TCandidateSets sets;
    ComputeCandidates(b, sets);
    // (3, 1): row 1 holds 5 3 7, column 3 holds 8, group 1 holds 5 3 6 9 8 -> {1, 2, 4}.
    EXPECT_EQ(sets.Candidates[3][1], DigitBit(1) | DigitBit(2) | DigitBit(4));
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (b.Digit(x, y) == 0) {
                EXPECT_EQ(sets.Candidates[x][y], sets.RowMissing[y] & sets.ColMissing[x] &
                                                     sets.GroupMissing[GroupOf(x, y)]);
            }
}

TEST(Candidates, CellWhoseHousesHoldAllNineDigitsGetsTheEmptySet)
{
    const TBoard b = BoardFromRows({"12345678.", "........9", ".........", ".........", ".........",
                                    ".........", ".........", ".........", "........."});
    TCandidateSets sets;
    ComputeCandidates(b, sets);
    EXPECT_EQ(sets.Candidates[9][1], 0);
}

TEST(Candidates, ConflictingDigitsKeepTheirBitsAndATwiceTakenDigitStaysMissing)
{
    // Two 7s in row 4, also in group 4; the column of each holds one.
    const TBoard b = BoardFromRows({".........", ".........", ".........", "7.7......", ".........",
                                    ".........", ".........", ".........", "........."});
    TCandidateSets sets;
    ComputeCandidates(b, sets);
    EXPECT_EQ(sets.Candidates[1][4], DigitBit(7));
    EXPECT_EQ(sets.Candidates[3][4], DigitBit(7));
    EXPECT_EQ(sets.RowMissing[4], FullDigitSet);
    EXPECT_EQ(sets.GroupMissing[4], FullDigitSet);
    EXPECT_EQ(sets.ColMissing[1], FullDigitSet & ~DigitBit(7));
}

TEST(DigitSets, BitCountAndNthDigit)
{
    const TDigitSet s37 = DigitBit(3) | DigitBit(7);
    EXPECT_EQ(BitCount(0), 0);
    EXPECT_EQ(BitCount(FullDigitSet), 9);
    EXPECT_EQ(BitCount(s37), 2);
    EXPECT_EQ(BitCount(0xFC01), 0) << "bit 0 and bits 10..15 are not digits";
    EXPECT_EQ(NthDigit(0, 1), 0);
    EXPECT_EQ(NthDigit(s37, 1), 3);
    EXPECT_EQ(NthDigit(s37, 2), 7);
    EXPECT_EQ(NthDigit(s37, 3), 0);
    EXPECT_EQ(NthDigit(FullDigitSet, 9), 9);
}

}  // namespace
