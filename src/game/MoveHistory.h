// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moves made while solving, oldest first, at most one entry per cell.

#include <cstdint>

struct TMove {
    std::uint8_t x = 0;      // column 1..9
    std::uint8_t y = 0;      // row 1..9
    std::uint8_t digit = 0;  // 1..9, never 0
};

class TMoveHistory {
public:
    // Cell (x, y) now holds digit d, or was emptied (d = 0). An earlier entry of the cell
    // leaves its place; a digit is then appended, so the cell's move becomes the newest.
    /* 1 <= x, y <= 9, 0 <= d <= 9 */
    void RecordMove(int x, int y, int d);
    void ClearHistory() { n_ = 0; }
    // Forgets the newest entry; nothing when empty.
    void DropLast()
    {
        if (n_ > 0)
            --n_;
    }

    int Count() const { return n_; }
    /* 1 <= k <= Count(); entry 1 is the oldest */
    const TMove& Entry(int k) const { return entries_[k]; }
    const TMove& Last() const { return entries_[n_]; }

private:
    TMove entries_[82]{};  // [1..81]; slot 0 unused
    std::uint8_t n_ = 0;
};
