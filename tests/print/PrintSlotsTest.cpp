// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/StatusLine.h"
#include "print/PrintSlots.h"
#include "support/Boards.h"
#include "support/RecordingHost.h"

namespace {

bool SlotEquals(const TSlotDigits& slot, const TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (slot.Digit(x, y) != board.Digit(x, y))
                return false;
    return true;
}

class PrintSlotsTest : public testing::Test {
protected:
    RecordingHost host;
    TStatusLine status{host};
    TPrintSlots printSlots;
    TBoard board = BoardFromRows(EasyPuzzle);
};

TEST_F(PrintSlotsTest, SlotButtonsFillAndEmptyTheirSlotWithAText)
{
    const struct {
        int btnNr;
        TBtnStatus btnStatus;
        const char* text;
        bool slot1Filled, slot2Filled;
    } steps[] = {
        {0, stDown, "spel bovenaan printpagina toegevoegd", true, false},
        {1, stDown, "spel onderaan printpagina toegevoegd", true, true},
        {1, stFlat, "spel onderaan pagina gewist", true, false},
        {0, stFlat, "spel bovenaan pagina gewist", false, false},
    };
    const TBoard empty{};
    for (const auto& step : steps) {
        WexArrayBtn3BtnChange(printSlots, board, status, step.btnNr, step.btnStatus);
        EXPECT_EQ(host.statusText, step.text);
        EXPECT_EQ(host.statusColor, StatusColors[scInfo]);
        EXPECT_TRUE(SlotEquals(printSlots[1], step.slot1Filled ? board : empty)) << step.text;
        EXPECT_TRUE(SlotEquals(printSlots[2], step.slot2Filled ? board : empty)) << step.text;
    }
}

TEST_F(PrintSlotsTest, SlotKeepsTheDigitsOfTheMomentItsButtonWentDown)
{
    const TBoard atPress = board;
    WexArrayBtn3BtnChange(printSlots, board, status, 0, stDown);
    board(3, 1) = {4, ckEntered};
    board(1, 1) = {0, ckGiven};
    EXPECT_TRUE(SlotEquals(printSlots[1], atPress));

    // Up and down again takes the board as it is now.
    WexArrayBtn3BtnChange(printSlots, board, status, 0, stFlat);
    WexArrayBtn3BtnChange(printSlots, board, status, 0, stDown);
    EXPECT_TRUE(SlotEquals(printSlots[1], board));
}

TEST_F(PrintSlotsTest, OtherStatesAndButtonsChangeNothing)
{
    WexArrayBtn3BtnChange(printSlots, board, status, 0, stDown);
    host.ClearLog();
    const struct {
        int btnNr;
        TBtnStatus btnStatus;
    } ignored[] = {{0, stHI}, {0, stHidden}, {1, stHI}, {2, stDown}, {-1, stFlat}};
    for (const auto& c : ignored)
        WexArrayBtn3BtnChange(printSlots, TBoard{}, status, c.btnNr, c.btnStatus);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(SlotEquals(printSlots[1], board));
    EXPECT_TRUE(SlotEquals(printSlots[2], TBoard{}));
}

TEST_F(PrintSlotsTest, EraseReleasesBothButtonsThenSaysSoAndEmptiesBothSlots)
{
    for (bool filled : {true, false}) {
        if (filled) {
            WexArrayBtn3BtnChange(printSlots, board, status, 0, stDown);
            WexArrayBtn3BtnChange(printSlots, board, status, 1, stDown);
        }
        host.ClearLog();
        erasebtnClick(printSlots, status, [&](int btnNr) { host.log.push_back("ReleaseBtn(" + std::to_string(btnNr) + ")"); });
        EXPECT_EQ(host.log, (std::vector<std::string>{"ReleaseBtn(0)", "ReleaseBtn(1)",
                                                      "SetStatusLine(printer pagina gewist,$000000)"}));
        EXPECT_TRUE(SlotEquals(printSlots[1], TBoard{}));
        EXPECT_TRUE(SlotEquals(printSlots[2], TBoard{}));
    }
}

TEST(PageScale, KnowsTwoPageWidthsOnly)
{
    const struct {
        int width, scale;
    } cases[] = {{2400, 1}, {4800, 2}, {2399, 0}, {2401, 0}, {3150, 0}, {7200, 0}, {0, 0}, {-2400, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PageScale(c.width), c.scale) << c.width;
}

TEST(SlotCandidates, ComeFromTheSlotsOwnDigitsAndToggleRepeats)
{
    // Row 5 holds 5 twice: the second 5 toggles it back to missing there.
    TSlotDigits slot;
    FillSlot(slot, BoardFromRows({"12345678.", ".........", ".........", ".........", "5.......5",
                                  ".........", ".........", ".........", "........."}));
    TCandidateSets sets;
    SlotCandidates(slot, sets);
    EXPECT_EQ(sets.Candidates[9][1], DigitBit(9));
    EXPECT_EQ(sets.RowMissing[5], FullDigitSet);
    EXPECT_EQ(sets.Candidates[4][5], FullDigitSet & ~DigitBit(4)) << "column 4 holds 4; row 5 misses all";
    EXPECT_EQ(sets.Candidates[9][9], FullDigitSet & ~DigitBit(5)) << "column 9 holds 5 once";
}

}  // namespace
