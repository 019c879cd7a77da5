// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/MoveHistory.h"

namespace {

std::string Entries(const TMoveHistory& h)
{
    std::string s;
    for (int k = 1; k <= h.Count(); ++k) {
        const TMove& m = h.Entry(k);
        s += (s.empty() ? "" : " ") + std::string("(") + std::to_string(m.x) + "," +
             std::to_string(m.y) + "," + std::to_string(m.digit) + ")";
    }
    return s;
}

TEST(MoveHistory, ACellThatGetsANewDigitMovesToTheEnd)
{
    TMoveHistory h;
    h.RecordMove(1, 1, 5);
    h.RecordMove(2, 2, 6);
    h.RecordMove(1, 1, 7);
    EXPECT_EQ(Entries(h), "(2,2,6) (1,1,7)");
}

TEST(MoveHistory, AnEmptiedCellLeavesAndAnUnknownOneChangesNothing)
{
    TMoveHistory h;
    h.RecordMove(3, 3, 1);
    h.RecordMove(2, 2, 6);
    h.RecordMove(1, 1, 7);
    h.RecordMove(2, 2, 0);
    EXPECT_EQ(Entries(h), "(3,3,1) (1,1,7)");
    h.RecordMove(4, 4, 0);
    EXPECT_EQ(Entries(h), "(3,3,1) (1,1,7)");
    h.DropLast();
    EXPECT_EQ(Entries(h), "(3,3,1)");
    h.ClearHistory();
    EXPECT_EQ(h.Count(), 0);
    h.DropLast();  // nothing to drop
    EXPECT_EQ(h.Count(), 0);
}

TEST(MoveHistory, HoldsEveryCellOnceAndNoMore)
{
    TMoveHistory h;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            h.RecordMove(x, y, 1 + (x + y) % 9);
    ASSERT_EQ(h.Count(), 81);
    // Every cell once more, backwards: the count stays, the order turns round.
    for (int x = 9; x >= 1; --x)
        for (int y = 9; y >= 1; --y)
            h.RecordMove(x, y, 9);
    ASSERT_EQ(h.Count(), 81);
    EXPECT_EQ(h.Entry(1).x, 9);
    EXPECT_EQ(h.Entry(1).y, 9);
    EXPECT_EQ(h.Last().x, 1);
    EXPECT_EQ(h.Last().y, 1);
    EXPECT_EQ(h.Last().digit, 9);
}

}  // namespace
