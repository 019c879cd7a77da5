// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one board of the program and the placement rule.

#include <cstdint>

// How a filled cell got its digit; means nothing while the digit is 0.
enum TCellKind : std::uint8_t { ckGiven = 0, ckHinted = 1, ckEntered = 2 };

struct TCell {
    std::uint8_t digit = 0;  // 0 = empty, 1..9
    TCellKind kind = ckGiven;
};

// 9 x 9 cells stored column by column: (1,1), (1,2) .. (1,9), (2,1) .. (9,9), two bytes each.
// The .sdk file has the same order and two bytes per cell, but it is not this image: its flag
// byte is 1 for a given digit and 0 otherwise, while ckGiven is 0, so the file code
// converts every cell (RecordFromBoard, RecordIntoBoard).
struct TBoard {
    TCell cells[9][9];  // [x - 1][y - 1]

    /* 1 <= x, y <= 9 */
    TCell& operator()(int x, int y) { return cells[x - 1][y - 1]; }
    const TCell& operator()(int x, int y) const { return cells[x - 1][y - 1]; }
    /* 1 <= x, y <= 9 */
    int Digit(int x, int y) const { return cells[x - 1][y - 1].digit; }
};
static_assert(sizeof(TBoard) == 162);

/* 1 <= x, y <= 9; returns the group 1..9, numbered left to right, top to bottom */
constexpr int GroupOf(int x, int y) { return (x - 1) / 3 + ((y - 1) / 3) * 3 + 1; }

/* First cell (column, row) of group g, 1 <= g <= 9 */
constexpr int GroupLeft(int g) { return ((g - 1) % 3) * 3 + 1; }
constexpr int GroupTop(int g) { return ((g - 1) / 3) * 3 + 1; }

// For d in 1..9: 0 when d may be placed in (x, y), otherwise the first house that already
// holds d: 1 its row, 2 its column, 3 its group. The cell itself counts, so a cell that
// already shows d reports 1.
// For d = 0: 1 when (x, y) is empty, 0 when it holds a digit.
int CheckDigit(const TBoard& board, int x, int y, int d);

// Number of cells whose digit is not 0.
int CountFilled(const TBoard& board);
