// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/Board.h"

namespace {

struct Placed {
    int x, y, d;
};

TBoard BoardWith(std::initializer_list<Placed> digits)
{
    TBoard b{};
    for (const Placed& p : digits)
        b(p.x, p.y) = {static_cast<std::uint8_t>(p.d), ckGiven};
    return b;
}

TEST(Board, IsTheColumnMajorImageOf162Bytes)
{
    TBoard b{};
    b(3, 2) = {5, ckEntered};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&b);
    EXPECT_EQ(bytes[(3 - 1) * 18 + (2 - 1) * 2], 5);
    EXPECT_EQ(bytes[(3 - 1) * 18 + (2 - 1) * 2 + 1], ckEntered);
}

TEST(Board, GroupOfNumbersBlocksLeftToRightTopToBottom)
{
    EXPECT_EQ(GroupOf(1, 1), 1);
    EXPECT_EQ(GroupOf(9, 1), 3);
    EXPECT_EQ(GroupOf(1, 9), 7);
    EXPECT_EQ(GroupOf(5, 5), 5);
    EXPECT_EQ(GroupOf(9, 9), 9);
    EXPECT_EQ(GroupOf(4, 3), 2);
    EXPECT_EQ(GroupOf(3, 4), 4);
}

TEST(CheckDigit, EmptyBoardAcceptsEveryDigitEverywhere)
{
    const TBoard b{};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            for (int d = 1; d <= 9; ++d)
                ASSERT_EQ(CheckDigit(b, x, y, d), 0) << x << "," << y << "," << d;
}

struct CheckCase {
    const char* name;
    std::vector<Placed> board;
    Placed probe;
    int expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckDigitCases : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckDigitCases, ReportsTheFirstHouseHoldingTheDigit)
{
    const CheckCase& c = GetParam();
    TBoard b{};
    for (const Placed& p : c.board)
        b(p.x, p.y) = {static_cast<std::uint8_t>(p.d), ckGiven};
    EXPECT_EQ(CheckDigit(b, c.probe.x, c.probe.y, c.probe.d), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Houses, CheckDigitCases,
    testing::Values(
        CheckCase{"row", {{3, 7, 5}}, {8, 7, 5}, 1},
        CheckCase{"column", {{3, 7, 5}}, {3, 2, 5}, 2},
        CheckCase{"group", {{3, 7, 5}}, {1, 9, 5}, 3},
        CheckCase{"elsewhere", {{3, 7, 5}}, {4, 8, 5}, 0},
        CheckCase{"otherDigit", {{3, 7, 5}}, {8, 7, 4}, 0},
        CheckCase{"cellItselfCountsAsRow", {{3, 7, 5}}, {3, 7, 5}, 1},
        CheckCase{"rowBeforeColumn", {{8, 7, 5}, {3, 2, 5}}, {3, 7, 5}, 1},
        CheckCase{"columnBeforeGroup", {{3, 2, 5}, {1, 8, 5}}, {3, 7, 5}, 2},
        CheckCase{"groupCornerToCorner", {{7, 7, 9}}, {9, 9, 9}, 3},
        CheckCase{"zeroOnEmptyCell", {{3, 7, 5}}, {3, 6, 0}, 1},
        CheckCase{"zeroOnFilledCell", {{3, 7, 5}}, {3, 7, 0}, 0},
        CheckCase{"zeroIgnoresNeighbours", {{3, 6, 5}, {4, 7, 5}}, {3, 7, 0}, 1}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CountFilled, CountsDigitsNotKinds)
{
    TBoard b = BoardWith({{1, 1, 1}, {9, 9, 9}, {5, 5, 5}});
    EXPECT_EQ(CountFilled(b), 3);
    b(5, 5).kind = ckEntered;
    b(5, 5).digit = 0;  // emptied: the kind byte stays behind
    EXPECT_EQ(CountFilled(b), 2);
    EXPECT_EQ(CountFilled(TBoard{}), 0);
    TBoard full{};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            full(x, y).digit = 1;
    EXPECT_EQ(CountFilled(full), 81);
}

}  // namespace
