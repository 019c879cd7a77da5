// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking at a printed page pixel by pixel. Pages are drawn without antialiasing (and PDFs
// rendered the same way), so every pixel has exactly the colour of what covers it.

#include <utility>
#include <vector>

#include <QImage>
#include <QRect>

namespace pagepixels {

inline constexpr QRgb White = 0xFFFFFF, Yellow = 0xFFFFD0, Black = 0x000000, Grey = 0x707070,
                      Blue = 0x0000FF;

/* image in Format_RGB32 or ARGB32, (x, y) inside it */
inline QRgb Rgb(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFF;
}

// Bounding box of the pixels of this colour inside area; empty when there are none.
inline QRect InkBox(const QImage& image, const QRect& area, QRgb color)
{
    QRect box;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Rgb(image, x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The runs [first, last] of black pixels met going from `from` (inclusive) to `to`
// (exclusive) along row y (horizontal) or column y (vertical), relative to `origin`.
inline std::vector<std::pair<int, int>> BlackRuns(const QImage& image, bool horizontal, int line, int from,
                                                  int to, int origin)
{
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int i = from; i < to; ++i) {
        const bool black = horizontal ? Rgb(image, i, line) == Black : Rgb(image, line, i) == Black;
        if (black && !inRun)
            runs.push_back({i - origin, i - origin});
        else if (black)
            runs.back().second = i - origin;
        inRun = black;
    }
    return runs;
}

// The black runs met crossing a grid in a row (or column) clear of digits and candidates,
// relative to the grid's left (or top) edge, at scale s: group lines six pixels thick centred
// on 0, 500, 1000 and 1500, cell lines two thick on 167 * k; the cell lines at 501 and 1002
// vanish in the group lines, the one at 1503 sticks out of the last.
inline std::vector<std::pair<int, int>> GridLineRuns(int s)
{
    const std::pair<int, int> atScale1[] = {{-3, 2},    {166, 167}, {333, 334},   {497, 502},   {667, 668},
                                            {834, 835}, {997, 1002}, {1168, 1169}, {1335, 1336}, {1497, 1503}};
    std::vector<std::pair<int, int>> runs;
    for (auto [first, last] : atScale1)
        runs.push_back({first * s, last * s + s - 1});
    return runs;
}

}  // namespace pagepixels
