// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/MainLayout.h"
#include "support/LayoutTable.h"

namespace {

// Plausible measurements: a label is as high as its font's character cell.
TMeasuredSizes MeasuredFor(int c)
{
    const TMainFontHeights f = MainFontHeights(c);
    return {.Label1Width = 7 * f.Label1, .Label1Height = f.Label1, .LogoWidth = 125, .LogoHeight = 30,
            .WexmoorWidth = 8 * f.WexmoorLabel, .WexmoorHeight = f.WexmoorLabel};
}

class MainLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(MainLayoutTable, MatchesThePublishedValues)
{
    const LayoutCase& e = GetParam();
    const TMeasuredSizes m = MeasuredFor(e.c);
    const TMainLayout l = ComputeMainLayout(e.c, m);

    EXPECT_EQ(l.CommandBtnWidth, e.cmdBtnW);
    EXPECT_EQ(l.CommandBtnHeight, e.cmdBtnH);
    EXPECT_EQ(l.CommandBar, TRect::FromSize(10, 10, e.cmdBarW, e.cmdBtnH));
    EXPECT_EQ(l.ClientWidth, e.clientW);
    EXPECT_EQ(l.ClientHeight, e.clientH);
    EXPECT_EQ(l.Board, TRect::FromSize(e.boardLeft, e.boardTop, e.boardSize, e.boardSize));
    EXPECT_EQ(l.CursorBitmapSize, e.c - 1);
    EXPECT_EQ(l.StatusLine, TRect::FromSize(e.boardLeft, e.statusTop, e.boardSize, e.statusH));
    EXPECT_EQ(l.Fonts.StatusLine, e.statusFont);

    EXPECT_EQ(l.AidBtnWidth, e.aidBtnW);
    EXPECT_EQ(l.AidBtnHeight, e.aidBtnH);
    EXPECT_EQ(l.AidColumn, TRect::FromSize(e.aidLeft, e.boardTop, e.aidBtnW, e.aidH));
    EXPECT_EQ(l.Fonts.AidCaption, e.aidFont);
    EXPECT_EQ(l.Fonts.CommandTwoLines, e.cmdFontTwoLines);
    EXPECT_EQ(l.Fonts.CommandOneLine, e.cmdFontOneLine);

    EXPECT_EQ(l.SlotBtnWidth, e.c);
    EXPECT_EQ(l.SlotBtnHeight, e.c);
    EXPECT_EQ(l.SlotButtons, TRect::FromSize(e.aidLeft, e.slotsTop, e.slotsW, e.slotsH));
    EXPECT_EQ(l.OptionsBox, TRect::FromSize(e.optLeft, e.slotsTop, e.optW, e.optH));
    EXPECT_EQ(l.Fonts.OptionsBox, e.optFont);
    EXPECT_EQ(l.PrintBtn, TRect::FromSize(e.optLeft, e.printTop, e.printW, e.printH));
    EXPECT_EQ(l.Fonts.PrintBtn, e.printFont);
    EXPECT_EQ(l.EraseBtn, TRect::FromSize(e.optLeft, e.eraseTop, e.printW, e.printH));
    EXPECT_EQ(l.SetupBtn, TRect::FromSize(e.optLeft, e.setupTop, e.setupW, e.setupH));
    EXPECT_EQ(l.Fonts.SetupBtn, e.printFont);

    EXPECT_EQ(l.Fonts.Label1, e.label1Font);
    EXPECT_EQ(l.Label1, TRect::FromSize(e.aidLeft, e.slotsTop - m.Label1Height - 10, m.Label1Width,
                                        m.Label1Height));
    EXPECT_EQ(l.Image1, TRect::FromSize(e.aidLeft, l.Label1.Top - e.imageAboveLabel1, 125, 30));
    EXPECT_EQ(l.WexmoorLabel, TRect::FromSize(e.aidLeft, l.Image1.Bottom + e.wexmoorGap, m.WexmoorWidth,
                                              m.WexmoorHeight));
    EXPECT_EQ(l.Fonts.WexmoorLabel, e.wexmoorFont);
}

// Left to right and top to bottom nothing overlaps, and everything lies in the client area.
TEST_P(MainLayoutTable, RightHandColumnFollowsFromTheTopWithoutOverlap)
{
    const int c = GetParam().c;
    const TMainLayout l = ComputeMainLayout(c, MeasuredFor(c));

    EXPECT_LE(l.AidColumn.Bottom, l.Image1.Top);
    EXPECT_LE(l.Image1.Bottom, l.WexmoorLabel.Top);
    EXPECT_LE(l.WexmoorLabel.Bottom, l.Label1.Top);
    EXPECT_LE(l.Label1.Bottom, l.SlotButtons.Top);
    EXPECT_EQ(l.SlotButtons.Bottom, l.Board.Bottom);

    EXPECT_GE(l.OptionsBox.Left, l.SlotButtons.Right);
    EXPECT_LE(l.OptionsBox.Bottom, l.PrintBtn.Top);
    EXPECT_LE(l.PrintBtn.Bottom, l.EraseBtn.Top);
    EXPECT_EQ(l.EraseBtn.Bottom, l.SlotButtons.Bottom);
    EXPECT_GE(l.SetupBtn.Left, l.StatusLine.Right);
    EXPECT_EQ(l.SetupBtn.Top, l.StatusLine.Top);

    EXPECT_GE(l.AidColumn.Left, l.Board.Right);
    EXPECT_LE(l.Board.Bottom, l.StatusLine.Top);
    for (const TRect& r : {l.CommandBar, l.Board, l.StatusLine, l.AidColumn, l.SlotButtons, l.Label1,
                           l.Image1, l.WexmoorLabel, l.OptionsBox, l.PrintBtn, l.EraseBtn, l.SetupBtn}) {
        EXPECT_GE(r.Left, 0);
        EXPECT_GE(r.Top, 0);
        EXPECT_LE(r.Right, l.ClientWidth);
        EXPECT_LE(r.Bottom, l.ClientHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, MainLayoutTable, testing::ValuesIn(LayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return "c" + std::to_string(info.param.c);
                         });

TEST(MainLayout, BoardFontsAndSteps)
{
    const struct {
        int c, digit, candidate, numbers, slotDigits;
    } cases[] = {{40, 32, 12, 16, 10}, {50, 40, 15, 20, 12}, {60, 48, 18, 24, 15}};
    for (const auto& e : cases) {
        const TMainFontHeights f = MainFontHeights(e.c);
        EXPECT_EQ(f.CellDigit, e.digit) << e.c;
        EXPECT_EQ(f.Candidate, e.candidate) << e.c;
        EXPECT_EQ(f.BoardNumbers, e.numbers) << e.c;
        EXPECT_EQ(f.SlotDigits, e.slotDigits) << e.c;
    }
}

TEST(MainLayout, ScaleTruncCutsTowardZero)
{
    EXPECT_EQ(ScaleTrunc(50, 70), 35);
    EXPECT_EQ(ScaleTrunc(50, 175), 87);   // 87.5
    EXPECT_EQ(ScaleTrunc(30, 80), 24);
    EXPECT_EQ(ScaleTrunc(24, 80), 19);    // 19.2
    EXPECT_EQ(ScaleTrunc(36, 80), 28);    // 28.8: never rounded up
}

// Where the window of the width rule fits the free area with room for a frame, that rule
// stands; otherwise the largest cell size whose window fits (e.g. 1920 x 1080 at 150 %:
// 1280 x 720 logical pixels).
TEST(MainLayout, CellSizeFitsTheScreensFreeArea)
{
    const struct {
        int screenWidth, freeWidth, freeHeight, expected;
    } cases[] = {
        {800, 800, 600, 40},    {1024, 1024, 768, 50}, {1280, 1280, 1024, 60}, {1920, 1920, 1040, 60},
        {1280, 1280, 720, 56},  // 1920 x 1080 at 150 %
        {1366, 1366, 736, 58},  // a laptop with a panel
        {853, 853, 533, 40},    // 2560 x 1600 at 300 %: 485 + 48 just fits
        {853, 853, 532, 39},
        {1280, 900, 1024, 58},  // a narrow free area
        {400, 400, 300, MinCellSize},
    };
    for (const auto& e : cases) {
        const int c = CellSizeForScreen(e.screenWidth, e.freeWidth, e.freeHeight);
        EXPECT_EQ(c, e.expected) << e.freeWidth << " x " << e.freeHeight;
        const TMainLayout l = ComputeMainLayout(c, {});
        if (c > MinCellSize) {
            EXPECT_LE(l.ClientWidth + FrameRoomWidth, e.freeWidth);
            EXPECT_LE(l.ClientHeight + FrameRoomHeight, e.freeHeight);
        }
    }
}

TEST(MainLayout, CellGeometry)
{
    EXPECT_EQ(CellRect(50, 1, 1), (TRect{1, 1, 50, 50}));
    EXPECT_EQ(CellRect(50, 9, 3), (TRect{401, 101, 450, 150}));
    EXPECT_EQ(CellRect(40, 2, 9).Width(), 39);
    EXPECT_EQ(InnerCellRect(50, 1, 1), (TRect{4, 4, 46, 46}));
    EXPECT_EQ(InnerCellRect(60, 3, 2), (TRect{124, 64, 176, 116}));

    const struct {
        int c, p, cell;
    } pixels[] = {{50, 0, 1}, {50, 49, 1}, {50, 50, 2}, {50, 449, 9}, {50, 450, 10},
                  {40, 360, 10}, {60, 540, 10}, {60, 539, 9}};
    for (const auto& e : pixels)
        EXPECT_EQ(CellAtPixel(e.c, e.p), e.cell) << e.c << " " << e.p;
}

TEST(MainLayout, CentresTheOuterWindowOnTheScreen)
{
    EXPECT_EQ(CenteredWindowPos(1024, 768, 772, 625), (TPos{126, 71}));
    EXPECT_EQ(CenteredWindowPos(1025, 769, 772, 626), (TPos{126, 71}));  // halves truncate
    EXPECT_EQ(CenteredWindowPos(600, 400, 631, 511), (TPos{-15, -55}));  // larger than the screen
}

}  // namespace
