// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveHistory.h"

void TMoveHistory::RecordMove(int x, int y, int d)
{
    for (int k = 1; k <= n_; ++k)
        if (entries_[k].x == x && entries_[k].y == y) {
            for (int i = k; i < n_; ++i)
                entries_[i] = entries_[i + 1];
            --n_;
            break;
        }
    if (d != 0)
        entries_[++n_] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          static_cast<std::uint8_t>(d)};
}
