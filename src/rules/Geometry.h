// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel rectangles and the board's cells in pixels: the geometry the game, the drawing helpers
// and the controls share. The board's grid lines lie on the multiples of the cell size c, 0 .. 9c.

// A pixel rectangle; Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect FromSize(int left, int top, int width, int height)
    {
        return {left, top, left + width, top + height};
    }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool operator==(const TRect&) const = default;
};

/* 1 <= x, y <= 9: the (c - 1) x (c - 1) pixels between the grid lines */
constexpr TRect CellRect(int c, int x, int y)
{
    return {(x - 1) * c + 1, (y - 1) * c + 1, x * c, y * c};
}

/* 1 <= x, y <= 9: the rectangle digits and candidates are placed against */
constexpr TRect InnerCellRect(int c, int x, int y)
{
    return {(x - 1) * c + 4, (y - 1) * c + 4, x * c - 4, y * c - 4};
}

/* p >= 0: the column (from x) or row (from y) under a pixel; the closing line 9c gives 10 */
constexpr int CellAtPixel(int c, int p) { return p / c + 1; }
