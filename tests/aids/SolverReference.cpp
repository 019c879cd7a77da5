// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/SolverReference.h"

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

void Fill(TSolverDigits& g, TReferenceOutcome& out)
{
    int best = -1, bestCount = 10;
    for (int c = 0; c < 81 && bestCount > 0; ++c) {
        if (g[c] != 0)
            continue;
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            n += Fits(g, c, d);
        if (n < bestCount) {
            best = c;
            bestCount = n;
        }
    }
    if (best < 0) {
        if (out.solutions++ == 0)
            out.first = g;
        return;
    }
    for (int d = 1; d <= 9 && out.solutions < 2; ++d)
        if (Fits(g, best, d)) {
            g[best] = static_cast<std::uint8_t>(d);
            Fill(g, out);
            g[best] = 0;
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
