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

}  // namespace pagepixels
