// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Board.h"

int CheckDigit(const TBoard& board, int x, int y, int d)
{
    if (d == 0)
        return board.Digit(x, y) == 0 ? 1 : 0;
    for (int i = 1; i <= 9; ++i)
        if (board.Digit(i, y) == d)
            return 1;
    for (int j = 1; j <= 9; ++j)
        if (board.Digit(x, j) == d)
            return 2;
    const int x0 = ((x - 1) / 3) * 3 + 1;
    const int y0 = ((y - 1) / 3) * 3 + 1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (board.Digit(x0 + i, y0 + j) == d)
                return 3;
    return 0;
}

int CountFilled(const TBoard& board)
{
    int n = 0;
    for (const auto& column : board.cells)
        for (const TCell& cell : column)
            n += cell.digit != 0;
    return n;
}
