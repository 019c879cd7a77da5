// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Solver.h"

#include <bit>

namespace {

constexpr std::uint16_t AllBits = 0x1FF;  // digits 1..9 as bits 0..8

// The fixed geometry: the cells of every house (rows 0..8, columns 9..17, groups 18..26) and
// the 20 peers of every cell, made once at compile time.
struct TGeometry {
    std::uint8_t house[27][9]{};
    std::uint8_t peers[81][20]{};
    std::uint8_t houses[81][3]{};  // row, column and group of a cell
    std::uint32_t houseBits[81]{};  // the same as bits 0..26
    std::uint8_t count[512]{};      // the number of digits in a set, without a popcount

    constexpr TGeometry()
    {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j) {
                house[i][j] = static_cast<std::uint8_t>(i * 9 + j);
                house[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);
                const int top = (i / 3) * 3, left = (i % 3) * 3;
                house[18 + i][j] = static_cast<std::uint8_t>((top + j / 3) * 9 + left + j % 3);
            }
        for (int c = 0; c < 81; ++c) {
            houses[c][0] = static_cast<std::uint8_t>(c / 9);
            houses[c][1] = static_cast<std::uint8_t>(9 + c % 9);
            houses[c][2] = static_cast<std::uint8_t>(18 + (c / 27) * 3 + (c % 9) / 3);
            for (const std::uint8_t h : houses[c])
                houseBits[c] |= 1u << h;
        }
        for (int set = 1; set < 512; ++set)
            count[set] = static_cast<std::uint8_t>(count[set >> 1] + (set & 1));
        for (int c = 0; c < 81; ++c) {
            const int row = c / 9, col = c % 9, group = (row / 3) * 3 + col / 3;
            int n = 0;
            for (int p = 0; p < 81; ++p) {
                const int pr = p / 9, pc = p % 9, pg = (pr / 3) * 3 + pc / 3;
                if (p != c && (pr == row || pc == col || pg == group))
                    peers[c][n++] = static_cast<std::uint8_t>(p);
            }
        }
    }
};
constexpr TGeometry Geo;

// One state of the search: the digit set of every cell, which cells are placed, the digits
// placed in every house, and the houses in which a set changed since their last scan for
// hidden singles. A placed cell's set is its digit alone.
struct TState {
    std::uint16_t cand[81];
    std::uint16_t fixed[27];
    bool placed[81];
    int placedCount;
    std::uint32_t changed;  // bit h for house h
};

class TSearch {
public:
    explicit TSearch(long budget) : budget_(budget) {}

    // Places the cells on the queue and everything that follows from them. False on a
    // contradiction.
    bool Propagate(TState& s)
    {
        for (;;) {
            while (queueLength_ > 0) {
                const int c = queue_[--queueLength_];
                if (s.placed[c])
                    continue;
                const std::uint16_t bit = s.cand[c];
                s.placed[c] = true;
                ++s.placedCount;
                for (const std::uint8_t h : Geo.houses[c])
                    s.fixed[h] |= bit;
                // Without branches on the sets, which no predictor can guess: every peer is
                // written, and a peer that became single is queued by moving the end on.
                bool emptied = false;
                for (const std::uint8_t p : Geo.peers[c]) {
                    const std::uint16_t old = s.cand[p];
                    const auto rest = static_cast<std::uint16_t>(old & ~bit);
                    const bool hit = rest != old;
                    s.cand[p] = rest;
                    s.changed |= hit ? Geo.houseBits[p] : 0u;
                    emptied |= rest == 0;
                    queue_[queueLength_] = p;
                    queueLength_ += hit && (rest & (rest - 1)) == 0;
                }
                if (emptied)
                    return false;
            }
            if (s.placedCount == 81)
                return true;
            if (!HiddenSingles(s))
                return false;
            if (queueLength_ == 0)
                return true;
        }
    }

    // Counts solutions from s on, up to two. True when the search is to stop.
    bool Search(TState& s)
    {
        if (++nodes_ > budget_) {
            outOfBudget_ = true;
            return true;
        }
        if (!Propagate(s)) {
            queueLength_ = 0;
            return false;
        }
        if (s.placedCount == 81) {
            if (solutions_++ == 0)
                for (int c = 0; c < 81; ++c)
                    first_[c] = static_cast<std::uint8_t>(std::countr_zero(s.cand[c]) + 1);
            return solutions_ >= 2;
        }
        int best = -1, bestCount = 10;
        for (int c = 0; c < 81; ++c)
            if (!s.placed[c]) {
                const int n = Geo.count[s.cand[c]];
                if (n < bestCount) {
                    best = c;
                    bestCount = n;
                    if (n == 2)
                        break;
                }
            }
        for (std::uint16_t rest = s.cand[best]; rest != 0; rest &= rest - 1) {
            TState next = s;
            next.cand[best] = static_cast<std::uint16_t>(rest & -rest);
            next.changed |= Geo.houseBits[best];
            queue_[queueLength_++] = static_cast<std::uint8_t>(best);
            if (Search(next))
                return true;
        }
        return false;
    }

    std::uint8_t queue_[82]{};  // one spare place for the unconditional write in Propagate
    int queueLength_ = 0;
    long nodes_ = 0;
    long budget_;
    bool outOfBudget_ = false;
    int solutions_ = 0;
    TSolverDigits first_{};

private:
    // One scan of the houses changed since their last scan. False when a digit has no place
    // left in a house; a digit with exactly one open place is put on the queue.
    bool HiddenSingles(TState& s)
    {
        std::uint32_t next = 0;
        for (std::uint32_t changed = s.changed; changed != 0; changed &= changed - 1) {
            const int h = std::countr_zero(changed);
            const auto& cells = Geo.house[h];
            // A placed digit stands in one cell of the house, so it shows up in once alone.
            std::uint16_t once = 0, twice = 0;
            for (const std::uint8_t c : cells) {
                const std::uint16_t set = s.cand[c];
                twice |= once & set;
                once |= set;
            }
            if (once != AllBits)
                return false;
            for (std::uint16_t single = once & ~twice & ~s.fixed[h]; single != 0; single &= single - 1) {
                const auto bit = static_cast<std::uint16_t>(single & -single);
                int at = -1;
                for (const std::uint8_t c : cells)
                    if (!s.placed[c] && (s.cand[c] & bit)) {
                        at = c;
                        break;
                    }
                if (at < 0)  // its one cell was just given another digit of this house
                    return false;
                if (s.cand[at] != bit) {
                    s.cand[at] = bit;
                    next |= Geo.houseBits[at];
                    queue_[queueLength_++] = static_cast<std::uint8_t>(at);
                }
            }
        }
        s.changed = next;
        return true;
    }
};

}  // namespace

TSolveOutcome SolvePuzzle(const TSolverDigits& digits, long budget)
{
    TSolveOutcome outcome;
    TSearch search(budget);
    TState start;
    start.placedCount = 0;
    for (int c = 0; c < 81; ++c) {
        start.cand[c] = AllBits;
        start.placed[c] = false;
    }
    for (std::uint16_t& f : start.fixed)
        f = 0;
    start.changed = (1u << 27) - 1;
    // The givens first: each must still be open to its own digit, or it clashes with one
    // placed before it.
    bool clash = false;
    for (int c = 0; c < 81 && !clash; ++c) {
        const int d = digits[c];
        if (d < 1 || d > 9)
            continue;
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
        for (const std::uint8_t p : Geo.peers[c])
            if (p < c && digits[p] == d)
                clash = true;
        start.cand[c] = bit;
        search.queue_[search.queueLength_++] = static_cast<std::uint8_t>(c);
    }
    if (clash) {
        outcome.result = srNone;
        outcome.nodes = 1;
        return outcome;
    }
    search.Search(start);
    outcome.nodes = search.nodes_ > budget ? budget : search.nodes_;
    if (search.solutions_ >= 2)
        outcome.result = srMultiple;
    else if (search.outOfBudget_)
        outcome.result = srUndecided;
    else if (search.solutions_ == 1) {
        outcome.result = srUnique;
        outcome.solution = search.first_;
    } else {
        outcome.result = srNone;
    }
    return outcome;
}

TSolverDigits GivenDigitsOf(const TBoard& board)
{
    TSolverDigits digits{};
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (board(x, y).kind == ckGiven)
                digits[(y - 1) * 9 + (x - 1)] = board(x, y).digit;
    return digits;
}

TSolverDigits AllDigitsOf(const TBoard& board)
{
    TSolverDigits digits{};
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            digits[(y - 1) * 9 + (x - 1)] = board(x, y).digit;
    return digits;
}
