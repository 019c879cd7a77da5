// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the rungs of the step ladder share: the cells of every house, the houses of a cell,
// its peers. The rungs themselves are declared with the technique table (TechniqueTable.h).
// Internal to the steps: the game uses StepLadder.h.

#include <array>
#include <cstdint>

#include "steps/Step.h"
#include "steps/StepScratch.h"

// The nine cells of every house (Step.h numbers the houses), in house order: a row left to
// right, a column top to bottom, a group row by row.
struct THouseTables {
    std::array<std::array<std::uint8_t, 9>, 27> cells{};
    std::array<std::array<std::uint8_t, 3>, 81> housesOf{};  // row, column, group house of a cell
    std::array<std::array<std::uint8_t, 20>, 81> peers{};    // the 20 cells that see a cell

    constexpr THouseTables()
    {
        for (int i = 0; i < 9; ++i)
            for (int k = 0; k < 9; ++k) {
                cells[RowHouse(i + 1)][k] = static_cast<std::uint8_t>(i * 9 + k);
                cells[ColHouse(i + 1)][k] = static_cast<std::uint8_t>(k * 9 + i);
                const int top = (i / 3) * 3, left = (i % 3) * 3;
                cells[GroupHouse(i + 1)][k] = static_cast<std::uint8_t>((top + k / 3) * 9 + left + k % 3);
            }
        for (int c = 0; c < 81; ++c) {
            const int x = c % 9, y = c / 9;
            housesOf[c] = {static_cast<std::uint8_t>(RowHouse(y + 1)),
                           static_cast<std::uint8_t>(ColHouse(x + 1)),
                           static_cast<std::uint8_t>(GroupHouse((x / 3) + (y / 3) * 3 + 1))};
            int n = 0;
            for (int o = 0; o < 81; ++o) {
                const int ox = o % 9, oy = o / 9;
                if (o != c && (ox == x || oy == y || (ox / 3 == x / 3 && oy / 3 == y / 3)))
                    peers[c][n++] = static_cast<std::uint8_t>(o);
            }
        }
    }
};
inline constexpr THouseTables Houses{};

// True when cells a and b (0..80) share a house.
constexpr bool Sees(int a, int b)
{
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 ||
                      ((a % 9) / 3 == (b % 9) / 3 && (a / 9) / 3 == (b / 9) / 3));
}
