// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the help lines fall into pages, and the font heights of the help box.

#include <cstddef>
#include <cstdint>

inline constexpr int HelpLinesPerPage = 25;  // a title line and 24 body rows
inline constexpr int HelpBodyRows = HelpLinesPerPage - 1;
inline constexpr int HelpMaxRowLength = 255;  // shown characters of one body row

// lineCount div 25 + 1, held in a byte: a count that is a multiple of 25 gives one more
// page, which is empty (50 lines make 3 pages).
constexpr std::uint8_t HelpPageCount(std::size_t lineCount)
{
    return static_cast<std::uint8_t>(lineCount / HelpLinesPerPage + 1);
}

/* page >= 1: index (from 0) of the page's title line */
constexpr std::size_t FirstLineOfPage(int page)
{
    return static_cast<std::size_t>(page - 1) * HelpLinesPerPage;
}

// Character-cell heights of the help text, from the cell size, each truncated toward zero.
struct THelpFontHeights {
    int NormalHeight = 0;  // 0.33 x cell size: also the height of one body row
    int LargeHeight = 0;   // 0.4 x cell size
    int SmallHeight = 0;   // 0.2 x cell size
};

constexpr THelpFontHeights HelpFontHeightsFor(int cellSize)
{
    return {cellSize * 33 / 100, cellSize * 4 / 10, cellSize * 2 / 10};
}
