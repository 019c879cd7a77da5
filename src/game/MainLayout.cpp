// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MainLayout.h"

namespace {

// The size a button array takes for its buttons (its FitSize).
int ArrayExtent(int count, int btnSize)
{
    return (btnSize + ArrayBtnSpacing) * count - ArrayBtnSpacing + 2 * ArrayBorder;
}

// Left edge of button n of a one-row array, within the array (its GetBtnRect).
int ArrayBtnLeft(int n, int btnWidth)
{
    return n * (btnWidth + ArrayBtnSpacing) + ArrayBorder;
}

}  // namespace

int CellSizeForScreenWidth(int screenWidth)
{
    if (screenWidth > 1024)
        return 60;
    if (screenWidth < 1024)
        return 40;
    return 50;
}

int CellSizeForScreen(int screenWidth, int availableWidth, int availableHeight)
{
    int c = CellSizeForScreenWidth(screenWidth);
    for (; c > MinCellSize; --c) {
        const TMainLayout l = ComputeMainLayout(c, {});
        if (l.ClientWidth + FrameRoomWidth <= availableWidth && l.ClientHeight + FrameRoomHeight <= availableHeight)
            break;
    }
    return c;
}

TMainFontHeights MainFontHeights(int c)
{
    const int commandBtnHeight = c;
    const int aidBtnHeight = ScaleTrunc(c, 70);
    const int statusHeight = ScaleTrunc(c, 60);
    return {
        .StatusLine = ScaleTrunc(statusHeight, 80),
        .CommandTwoLines = ScaleTrunc(commandBtnHeight, 30),
        .CommandOneLine = ScaleTrunc(commandBtnHeight, 40),
        .AidCaption = ScaleTrunc(aidBtnHeight, 50),
        .Label1 = ScaleTrunc(c, 25),
        .WexmoorLabel = ScaleTrunc(c, 30),
        .OptionsBox = ScaleTrunc(c, 25),
        .PrintBtn = ScaleTrunc(c, 30),
        .SetupBtn = ScaleTrunc(c, 30),
        .SlotDigits = ScaleTrunc(c, 25),
        .BoardNumbers = ScaleTrunc(c, 40),
        .CellDigit = ScaleTrunc(c, 80),
        .Candidate = ScaleTrunc(c, 30),
    };
}

TMainLayout ComputeMainLayout(int c, const TMeasuredSizes& measured)
{
    TMainLayout l{};
    l.CellSize = c;
    l.CursorBitmapSize = c - 1;
    l.Fonts = MainFontHeights(c);

    // The command bar at (10, 10): eight buttons of T(1.75c) x c.
    l.CommandBtnWidth = ScaleTrunc(c, 175);
    l.CommandBtnHeight = c;
    l.CommandBar = TRect::FromSize(10, 10, ArrayExtent(CommandBtnCount, l.CommandBtnWidth),
                                   ArrayExtent(1, l.CommandBtnHeight));
    l.ClientWidth = l.CommandBar.Right + c / 2;

    // The board lines up with command button 1.
    const int boardSize = 9 * c + 1;
    const int boardLeft = ArrayBtnLeft(1, l.CommandBtnWidth) + 2 * ArrayBtnSpacing;
    const int boardTop = l.CommandBar.Bottom + c / 2 + 10;
    l.Board = TRect::FromSize(boardLeft, boardTop, boardSize, boardSize);

    l.StatusLine = TRect::FromSize(l.Board.Left, l.Board.Bottom + 10, boardSize, ScaleTrunc(c, 60));
    l.ClientHeight = l.StatusLine.Bottom + 10;

    // Right of the board, from the top down: the solving-aid column, the logo, the website
    // label, Label1 and the print-slot buttons, whose bottom lines up with the board's.
    l.AidBtnWidth = 3 * c;
    l.AidBtnHeight = ScaleTrunc(c, 70);
    l.AidColumn = TRect::FromSize(l.Board.Right + c / 2, l.Board.Top, ArrayExtent(1, l.AidBtnWidth),
                                  ArrayExtent(AidBtnCount, l.AidBtnHeight));

    l.SlotBtnWidth = c;
    l.SlotBtnHeight = l.SlotBtnWidth;
    const int slotsHeight = ArrayExtent(SlotBtnCount, l.SlotBtnHeight);
    l.SlotButtons = TRect::FromSize(l.AidColumn.Left, l.Board.Bottom - slotsHeight,
                                    ArrayExtent(1, l.SlotBtnWidth), slotsHeight);

    l.Label1 = TRect::FromSize(l.SlotButtons.Left, l.SlotButtons.Top - measured.Label1Height - 10,
                               measured.Label1Width, measured.Label1Height);
    l.Image1 = TRect::FromSize(l.AidColumn.Left, l.Label1.Top - ScaleTrunc(c, 150), measured.LogoWidth,
                               measured.LogoHeight);
    l.WexmoorLabel = TRect::FromSize(l.Image1.Left, ScaleTrunc(c, 10) + l.Image1.Bottom,
                                     measured.WexmoorWidth, measured.WexmoorHeight);

    // Right of the slot buttons: the print controls.
    l.OptionsBox = TRect::FromSize(ScaleTrunc(c, 20) + l.SlotButtons.Right, l.SlotButtons.Top, 2 * c,
                                   ScaleTrunc(c, 40));
    const int printWidth = c, printHeight = ScaleTrunc(c, 50);
    l.PrintBtn = TRect::FromSize(l.OptionsBox.Left, ScaleTrunc(c, 10) + l.OptionsBox.Bottom, printWidth,
                                 printHeight);
    l.EraseBtn = TRect::FromSize(l.PrintBtn.Left, l.SlotButtons.Bottom - printHeight, printWidth,
                                 printHeight);
    l.SetupBtn = TRect::FromSize(l.EraseBtn.Left, l.StatusLine.Top, 2 * c, l.EraseBtn.Height());
    return l;
}

TPos CenteredWindowPos(int screenWidth, int screenHeight, int outerWidth, int outerHeight)
{
    return {(screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 2};
}
