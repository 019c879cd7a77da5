// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Candidates.h"

void ComputeCandidates(const TBoard& board, TCandidateSets& sets)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const int d = board.Digit(x, y);
            sets.Candidates[x][y] = d != 0 ? DigitBit(d) : 0;
        }
    for (int i = 1; i <= 9; ++i)
        sets.RowMissing[i] = sets.ColMissing[i] = sets.GroupMissing[i] = FullDigitSet;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const TDigitSet placed = sets.Candidates[x][y];
            sets.RowMissing[y] ^= placed;
            sets.ColMissing[x] ^= placed;
            sets.GroupMissing[GroupOf(x, y)] ^= placed;
        }
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (board.Digit(x, y) == 0)
                sets.Candidates[x][y] =
                    sets.RowMissing[y] & sets.ColMissing[x] & sets.GroupMissing[GroupOf(x, y)];
}

int BitCount(TDigitSet s)
{
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        n += (s >> d) & 1;
    return n;
}

int NthDigit(TDigitSet s, int n)
{
    int seen = 0;
    for (int d = 1; d <= 9; ++d)
        if (s & DigitBit(d))
            if (++seen == n)
                return d;
    return 0;
}
