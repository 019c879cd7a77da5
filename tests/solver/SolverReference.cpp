// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/SolverReference.h"

namespace {

// Whether d may stand at cell c, looking at every other cell of its row, column and group.
bool Fits(const TSolverDigits& g, int c, int d)
{
    const int row = c / 9, col = c % 9;
    const int top = row / 3 * 3, left = col / 3 * 3;
    for (int i = 0; i < 9; ++i) {
        const int inRow = row * 9 + i, inCol = i * 9 + col;
        const int inGroup = (top + i / 3) * 9 + left + i % 3;
        if ((inRow != c && g[inRow] == d) || (inCol != c && g[inCol] == d) ||
            (inGroup != c && g[inGroup] == d))
            return false;
    }
    return true;
}

// The houses: rows 0..8, columns 9..17, groups 18..26.
int CellOfHouse(int house, int i)
{
    if (house < 9)
        return house * 9 + i;
    if (house < 18)
        return i * 9 + (house - 9);
    const int group = house - 18;
    return (group / 3 * 3 + i / 3) * 9 + group % 3 * 3 + i % 3;
}

void Fill(TSolverDigits& g, TReferenceOutcome& out)
{
    // The digits each house holds (bit d), and from them the digits that fit each open cell.
    unsigned used[27] = {};
    for (int house = 0; house < 27; ++house)
        for (int i = 0; i < 9; ++i)
            used[house] |= 1u << g[CellOfHouse(house, i)];
    unsigned fits[81] = {};
    bool open = false;
    for (int c = 0; c < 81; ++c)
        if (g[c] == 0) {
            open = true;
            const int row = c / 9, col = c % 9, group = row / 3 * 3 + col / 3;
            fits[c] = 0x3FEu & ~(used[row] | used[9 + col] | used[18 + group]);
        }
    if (!open) {
        if (out.solutions++ == 0)
            out.first = g;
        return;
    }
    // The fewest choices: the digits that fit an open cell, or the open cells of a house that
    // a digit the house lacks fits.
    int fewest = 10, cell = -1, house = -1, digit = 0;
    for (int c = 0; c < 81; ++c) {
        if (g[c] != 0)
            continue;
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            n += (fits[c] >> d) & 1;
        if (n < fewest) {
            fewest = n;
            cell = c;
        }
    }
    for (int h = 0; h < 27 && fewest > 0; ++h)
        for (int d = 1; d <= 9; ++d) {
            if ((used[h] >> d) & 1)
                continue;
            int n = 0;
            for (int i = 0; i < 9; ++i)
                n += (fits[CellOfHouse(h, i)] >> d) & 1;
            if (n < fewest) {
                fewest = n;
                house = h;
                digit = d;
            }
        }
    if (house < 0) {
        for (int d = 1; d <= 9 && out.solutions < 2; ++d)
            if ((fits[cell] >> d) & 1) {
                g[cell] = static_cast<std::uint8_t>(d);
                Fill(g, out);
                g[cell] = 0;
            }
        return;
    }
    for (int i = 0; i < 9 && out.solutions < 2; ++i) {
        const int c = CellOfHouse(house, i);
        if ((fits[c] >> digit) & 1) {
            g[c] = static_cast<std::uint8_t>(digit);
            Fill(g, out);
            g[c] = 0;
        }
    }
}

}  // namespace

TReferenceOutcome ReferenceSolve(const TSolverDigits& digits)
{
    TReferenceOutcome out;
    for (int c = 0; c < 81; ++c)
        if (digits[c] != 0 && !Fits(digits, c, digits[c]))
            return out;
    TSolverDigits g = digits;
    Fill(g, out);
    return out;
}
