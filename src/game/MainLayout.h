// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything in the main window goes. The window has no design-time positions: every
// element, font height and the client size follow from one number, the cell size c (40, 50
// or 60), by the arithmetic below. Only a few sizes depend on fonts or pictures; the window
// measures them and passes them in, so this file stays free of any toolkit.
//
// Sizes written "T(c x f)" are the exact decimal product truncated toward zero; they are
// computed in integers as c * (100 f) / 100. Halving truncates toward zero as well.

#include "rules/Geometry.h"

/* T(value x hundredths / 100): the exact product truncated toward zero */
constexpr int ScaleTrunc(int value, int hundredths) { return value * hundredths / 100; }

// The cell size for a screen this many pixels wide: 60 above 1024, 40 below, 50 at 1024.
int CellSizeForScreenWidth(int screenWidth);

// Room kept around the client area for a window manager's frame: its borders and title bar.
inline constexpr int FrameRoomWidth = 16;
inline constexpr int FrameRoomHeight = 48;
inline constexpr int MinCellSize = 20;

// The cell size for a screen of this width whose area free for windows (without panels and
// docks) is available wide and high: the one CellSizeForScreenWidth gives where the window,
// with room for its frame, fits that area; otherwise the largest smaller one that fits, never
// below MinCellSize. All in logical pixels.
int CellSizeForScreen(int screenWidth, int availableWidth, int availableHeight);

// ---- The main window ----

// Heights of whole character cells, in pixels.
struct TMainFontHeights {
    int StatusLine;         // T(0.8 x status line height)
    int CommandTwoLines;    // caption with "/": T(0.3 x command BtnHeight)
    int CommandOneLine;     // caption without "/": T(0.4 x command BtnHeight)
    int AidCaption;         // T(0.5 x aid BtnHeight)
    int Label1;             // T(0.25c)
    int WexmoorLabel;       // T(0.3c)
    int OptionsBox;         // T(0.25c)
    int PrintBtn;           // T(0.3c), also erasebtn
    int SetupBtn;           // T(0.3c)
    int SlotDigits;         // digits of the sudoku symbol on a print-slot button: T(0.25c)
    int BoardNumbers;       // row and column numbers around the board: T(0.4c)
    int CellDigit;          // a digit in a cell: T(0.8c)
    int Candidate;          // a candidate in a cell: T(0.3c)
};

// The font heights depend on c alone; the window needs some of them before it can measure.
TMainFontHeights MainFontHeights(int c);

// What the window measures before it lays itself out.
struct TMeasuredSizes {
    int Label1Width = 0;   // "spel --> printer pagina" at its font height
    int Label1Height = 0;
    int LogoWidth = 125;   // Image1 takes the size of its picture
    int LogoHeight = 30;
    int WexmoorWidth = 0;  // the website host name at its font height
    int WexmoorHeight = 0;
};

// The fixed settings of the three button arrays that the layout depends on.
inline constexpr int ArrayBtnSpacing = 5;
inline constexpr int ArrayBorder = 0;
inline constexpr int CommandBtnCount = 8;
inline constexpr int AidBtnCount = 6;
inline constexpr int SlotBtnCount = 2;

// Every element of the main window in client coordinates.
struct TMainLayout {
    int CellSize;
    int CursorBitmapSize;  // CursorBitmap and CellBitmap are square: c - 1

    TRect CommandBar;      // WexArrayBtn1: one row of 8
    int CommandBtnWidth;
    int CommandBtnHeight;

    int ClientWidth;
    int ClientHeight;

    TRect Board;           // PaintBox1, 9c + 1 square
    TRect StatusLine;      // StaticText1

    TRect AidColumn;       // WexArrayBtn2: one column of 6
    int AidBtnWidth;
    int AidBtnHeight;

    TRect SlotButtons;     // WexArrayBtn3: one column of 2
    int SlotBtnWidth;
    int SlotBtnHeight;

    TRect Label1;
    TRect Image1;
    TRect WexmoorLabel;
    TRect OptionsBox;
    TRect PrintBtn;
    TRect EraseBtn;
    TRect SetupBtn;

    TMainFontHeights Fonts;
};

/* c >= MinCellSize; the published values are those of 40, 50 and 60 */
TMainLayout ComputeMainLayout(int c, const TMeasuredSizes& measured);

struct TPos {
    int Left;
    int Top;
    constexpr bool operator==(const TPos&) const = default;
};

// Top-left corner that centres a window of this outer size on a screen of this size.
TPos CenteredWindowPos(int screenWidth, int screenHeight, int outerWidth, int outerHeight);
