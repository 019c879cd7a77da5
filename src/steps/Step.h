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

// Why a node follows from the ones before it.
enum TNodeRule : std::uint8_t {
    nrAssumed,  // the start of a chain or branch
    nrCell,     // inside its cell: on, the cell's last candidate; off, the cell holds another
    nrHouse,    // inside house: on, the digit's last place there; off, it stands elsewhere there
    nrLocked,   // off: the digit's places in house all lie in house2, which holds this cell
    nrSubset,   // off: no way to fill house gives this cell the digit
};

// A digit in one cell, or in 2..3 cells of one group on one line (a grouped node: the digit
// stands in one of them), and whether it stands there (on) or not (off).
struct TStepNode {
    std::uint8_t digit = 0;
    bool on = false;
    std::uint8_t count = 0;                   // cells, 1..3
    std::array<std::int8_t, 3> cells{-1, -1, -1};
    TNodeRule rule = nrAssumed;
    std::int8_t house = -1;
    std::int8_t house2 = -1;
};

// A chain of nodes, each following from the one before: from an off node to an on node by a
// strong link (one of the two must stand), from an on node to an off node by a weak link (not
// both can stand). A chain from an off node to an on node says that one of its ends stands.
struct TStepChain {
    std::array<TStepNode, 24> nodes{};
    std::uint8_t length = 0;
};

// One branch of a forcing chain or net: its assumption (nodes[0]) and what follows from it,
// in order. total counts every node the branch needed; when it exceeds the capacity, the first
// and the last nodes are kept. The branch ends in its last node, or in a contradiction: a cell
// without candidates (emptyCell), or a house (emptyHouse) without a place for emptyDigit, or
// without any way to fill it when emptyDigit is 0.
struct TStepBranch {
    std::array<TStepNode, 20> nodes{};
    std::uint8_t length = 0;
    std::uint16_t total = 0;
    std::int8_t emptyCell = -1;
    std::int8_t emptyHouse = -1;
    std::uint8_t emptyDigit = 0;
};

// An almost locked set: n cells of one house with n + 1 candidates together.
struct TStepAls {
    std::array<std::int8_t, 8> cells{};
    std::uint8_t count = 0;
    TDigitSet digits = 0;
    std::int8_t house = -1;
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
    TStepChain chain;                         // X-, XY-chain and AIC: the chain, end to end
    std::array<TStepBranch, 9> branches{};    // forcing chains and nets: one per assumption
    std::uint8_t branchCount = 0;
    std::array<TStepAls, 2> als{};            // ALS-XZ: the two sets; digit is Z
    std::uint8_t alsX = 0;                    // ALS-XZ: the restricted common digit
};
