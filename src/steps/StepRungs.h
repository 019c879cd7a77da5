// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rungs of the step ladder and the tables they share. Each rung looks for its technique on a
// grid and fills step when it finds an instance that makes progress; the ladder (StepLadder.cpp)
// tries them in order. Not part of the aids' public face: the game and the tests use
// StepLadder.h, tests of single rungs may use this.

#include <array>
#include <cstdint>

#include "steps/Step.h"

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

// The rungs, simplest first. Each returns true and fills step (from a default TStep) when it
// finds progress.
bool FindNakedSingle(const TStepGrid& grid, TStep& step);
bool FindHiddenSingle(const TStepGrid& grid, TStep& step);
bool FindPointing(const TStepGrid& grid, TStep& step);  // StepLocked.cpp
bool FindClaiming(const TStepGrid& grid, TStep& step);
bool FindNakedPair(const TStepGrid& grid, TStep& step);  // StepSubsets.cpp
bool FindHiddenPair(const TStepGrid& grid, TStep& step);
bool FindNakedTriple(const TStepGrid& grid, TStep& step);
bool FindHiddenTriple(const TStepGrid& grid, TStep& step);
bool FindNakedQuad(const TStepGrid& grid, TStep& step);
bool FindHiddenQuad(const TStepGrid& grid, TStep& step);
bool FindXWing(const TStepGrid& grid, TStep& step);  // StepFish.cpp
bool FindSwordfish(const TStepGrid& grid, TStep& step);
bool FindJellyfish(const TStepGrid& grid, TStep& step);
bool FindSkyscraper(const TStepGrid& grid, TStep& step);  // StepSingleDigit.cpp
bool FindTwoStringKite(const TStepGrid& grid, TStep& step);
bool FindTurbotFish(const TStepGrid& grid, TStep& step);
bool FindSimpleColouring(const TStepGrid& grid, TStep& step);
bool FindXYWing(const TStepGrid& grid, TStep& step);  // StepWings.cpp
bool FindXYZWing(const TStepGrid& grid, TStep& step);
bool FindWWing(const TStepGrid& grid, TStep& step);
// The upper rungs: chains (StepChains.cpp), almost locked sets (StepAls.cpp), forcing chains
// (StepForcing.cpp) and forcing nets (StepNets.cpp).
bool FindXChain(const TStepGrid& grid, TStep& step);
bool FindXyChain(const TStepGrid& grid, TStep& step);
bool FindAic(const TStepGrid& grid, TStep& step);
bool FindAlsXz(const TStepGrid& grid, TStep& step);
bool FindCellForcingChain(const TStepGrid& grid, TStep& step);
bool FindHouseForcingChain(const TStepGrid& grid, TStep& step);
bool FindContradictionChain(const TStepGrid& grid, TStep& step);
bool FindForcingNet(const TStepGrid& grid, TStep& step);
