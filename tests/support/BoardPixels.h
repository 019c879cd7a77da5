// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting pixels of one colour in a cell of the board view's picture, at any pixel ratio.

#include <QImage>
#include <QRect>

#include "canvas/QtColor.h"
#include "ui/BoardView.h"

// The device pixels of cell (x, y) in the view's picture that hold exactly this colour.
inline int PixelsOf(const TBoardView& view, int x, int y, TColor color)
{
    const qreal k = view.Ratio();
    const QRect cell = view.CellRect(x, y);
    const QRgb want = ToQRgb(color) & 0xFFFFFF;
    int n = 0;
    for (int py = int(cell.top() * k); py < int((cell.top() + cell.height()) * k); ++py)
        for (int px = int(cell.left() * k); px < int((cell.left() + cell.width()) * k); ++px)
            n += (view.Surface().pixel(px, py) & 0xFFFFFF) == want;
    return n;
}
