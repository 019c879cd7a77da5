// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of the step ladder, as data: the technique, the pattern it found and what follows
// from it. The Dutch texts are made from a step by StepText.h, so the window, the command line
// and the tests all read the same words.

#include <array>
#include <cstdint>

#include "rules/Types.h"

// Cells 0..80 in reading order, (y - 1) * 9 + (x - 1): the solver's order.
constexpr int CellIndex(int x, int y) { return (y - 1) * 9 + (x - 1); }
constexpr int CellCol(int cell) { return cell % 9 + 1; }  // x, 1..9
constexpr int CellRow(int cell) { return cell / 9 + 1; }  // y, 1..9

// Houses 0..26: rows 1..9 are 0..8, columns 1..9 are 9..17, groups 1..9 are 18..26.
constexpr int RowHouse(int y) { return y - 1; }
constexpr int ColHouse(int x) { return 8 + x; }
constexpr int GroupHouse(int g) { return 17 + g; }

// A position of the ladder: the digits on the board and the candidates still open in each
// empty cell. A filled cell's candidate set is 0.
struct TStepGrid {
    std::array<std::uint8_t, 81> digits{};   // 0 = empty, 1..9
    std::array<TDigitSet, 81> candidates{};  // empty cells only
};

// The techniques in the order the ladder tries them, simplest first.
enum TTechnique : std::uint8_t {
    tqNakedSingle,       // a cell with one candidate
    tqHiddenSingle,      // a digit with one place in a house
    tqPointing,          // locked candidates: a digit of a group on one line
    tqClaiming,          // locked candidates: a digit of a line in one group
    tqNakedPair,
    tqHiddenPair,
    tqNakedTriple,
    tqHiddenTriple,
    tqNakedQuad,
    tqHiddenQuad,
    tqXWing,
    tqSwordfish,
    tqJellyfish,
    tqSkyscraper,
    tqTwoStringKite,
    tqTurbotFish,
    tqSimpleColouring,
    tqXYWing,
    tqXYZWing,
    tqWWing,
    tqXChain,
    tqXYChain,
    tqAic,               // alternating inference chain, grouped nodes allowed
    tqAlsXz,
    tqCellForcingChain,  // every candidate of a cell leads to the same conclusion
    tqHouseForcingChain, // every place of a digit in a house leads to the same conclusion
    tqContradictionChain,// one assumption leads to a contradiction
    tqForcingNet,        // an assumption followed through singles and the reduction
    tqCount
};

// A step. A placement names placeCell and digit; otherwise removals holds at least one
// candidate. The pattern fields are what the window marks: pattern in one colour, patternAlt
// in a second one where the pattern has two sides (the colours of colouring, the "off" ends of
// a chain's links), removals in a third.
struct TStep {
    TTechnique technique = tqNakedSingle;
    std::uint8_t digit = 0;                   // the placed digit, or the digit of a one-digit pattern
    std::int8_t placeCell = -1;               // 0..80 for a placement, -1 for removals
    std::array<TDigitSet, 81> removals{};     // candidates the step removes, per cell
    std::array<TDigitSet, 81> pattern{};      // the pattern's candidates
    std::array<TDigitSet, 81> patternAlt{};   // the second colour
    std::uint32_t houses = 0;                 // bit h: house h (0..26) is part of the pattern
    std::int8_t focusCell = -1;               // the cell the cursor goes to, 0..80
    // Techniques with chains or branches add what their explanation needs below.
};
