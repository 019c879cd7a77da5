// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <array>
#include <bit>

// The board is kept digit by digit: for every digit a set of the cells it may still take, 81
// bits in three bands of three rows, 27 bits each in the low bits of a 32-bit word:
//
//            columns 1..9                    bit of a cell in its band: row * 9 + column
//   band 0   rows 1..3   bits  0.. 8  row 1     (row and column counted from 0 in the band)
//                        bits  9..17  row 2
//                        bits 18..26  row 3
//   band 1   rows 4..6   the same
//   band 2   rows 7..9   the same
//
// A placed cell stays in the set of its own digit and leaves those of the eight others, so in
// every house a placed digit still counts as one of its places, and the open cells (a mask of
// three bands too) tell placed from not placed. Counting one band of all nine sets with two
// accumulators ("at least once", "at least twice") gives the cells with one digit and with none.
//
// Within a band, a digit stands once in every row and once in every group. The three rows
// against the three groups form a 3x3 matrix of minirows (three cells of one row in one group),
// bit r * 3 + k of a 9-bit pattern:
//
//              group 0  group 1  group 2
//     row 0       0        1        2        a digit's usable minirows must hold one of the
//     row 1       3        4        5        six permutation matrices, e.g. 0, 5, 7
//     row 2       6        7        8
//
// A table gives, for every pattern, the union of the permutations it holds: minirows outside
// every permutation lose the digit (the group-row and row-group eliminations in one step), and
// a pattern holding none ends the branch (a row or group without a place). The three columns of
// a stack against its three bands are treated the same way. Hidden singles come from the same
// words: a row or a group of a band, or a column over the three bands, with one cell left.

namespace {

constexpr std::uint32_t BandBits = (1u << 27) - 1;
constexpr std::uint32_t ColumnRepeat = 1u | 1u << 9 | 1u << 18;  // a 9-bit set in all 3 rows
constexpr std::uint32_t GroupOfBand = 0x7u * ColumnRepeat;        // group 0 of a band

struct TTables {
    std::uint8_t minirows[512]{};   // 9 cells of a row -> its 3 minirows that hold a cell
    std::uint8_t loneMinirows[512]{};  // 9 cells of a row -> its minirows that hold one cell
    bool lone[512]{};               // a 9-bit set holds exactly one cell
    std::uint8_t count[512]{};      // the cells of a 9-bit set
    std::uint64_t spread[512]{};    // a 9-bit set with bit j moved to bit 4 * j
    std::uint32_t rowCells[8]{};    // rows of a band (bit r) -> their cells
    std::uint32_t groupCells[8]{};  // groups of a band (bit k) -> their cells
    std::uint16_t permuted[512]{};  // 3x3 pattern (bit r * 3 + k) -> union of its permutations
    std::uint32_t cells[512]{};     // minirow pattern of a band -> its cells
    std::uint32_t peers[81][3]{};   // the peers of a cell in the three bands, itself excluded
    std::uint16_t mates[512]{};     // 3x3 pattern -> the other entries of its entries' rows and columns
    std::uint16_t forced[512]{};    // 3x3 pattern -> its entries alone in their row or their column

    constexpr TTables()
    {
        for (int row = 0; row < 512; ++row) {
            lone[row] = row != 0 && (row & (row - 1)) == 0;
            for (int j = 0; j < 9; ++j)
                if ((row >> j) & 1) {
                    ++count[row];
                    spread[row] |= std::uint64_t{1} << (4 * j);
                }
            for (int k = 0; k < 3; ++k) {
                const int minirow = (row >> (3 * k)) & 7;
                if (minirow != 0)
                    minirows[row] |= static_cast<std::uint8_t>(1 << k);
                if (minirow == 1 || minirow == 2 || minirow == 4)
                    loneMinirows[row] |= static_cast<std::uint8_t>(1 << k);
            }
        }
        for (int set = 0; set < 8; ++set)
            for (int k = 0; k < 3; ++k)
                if ((set >> k) & 1) {
                    rowCells[set] |= 0x1FFu << (9 * k);
                    groupCells[set] |= GroupOfBand << (3 * k);
                }
        constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int pattern = 0; pattern < 512; ++pattern) {
            for (const auto& order : orders) {
                int matrix = 0;
                for (int r = 0; r < 3; ++r)
                    matrix |= 1 << (r * 3 + order[r]);
                if ((pattern & matrix) == matrix)
                    permuted[pattern] |= static_cast<std::uint16_t>(matrix);
            }
            for (int m = 0; m < 9; ++m)
                if ((pattern >> m) & 1) {
                    cells[pattern] |= 7u << ((m / 3) * 9 + (m % 3) * 3);
                    const int row = 7 << (m / 3 * 3), column = 0x49 << (m % 3);
                    mates[pattern] |= static_cast<std::uint16_t>((row | column) & ~(1 << m));
                    if ((pattern & row) == 1 << m || (pattern & column) == 1 << m)
                        forced[pattern] |= static_cast<std::uint16_t>(1 << m);
                }
        }
        for (int c = 0; c < 81; ++c) {
            const int row = c / 9, col = c % 9, group = (row / 3) * 3 + col / 3;
            for (int p = 0; p < 81; ++p) {
                const int pr = p / 9, pc = p % 9, pg = (pr / 3) * 3 + pc / 3;
                if (p != c && (pr == row || pc == col || pg == group))
                    peers[c][p / 27] |= 1u << (p % 27);
            }
        }
    }
};
constexpr TTables Tab;

// The cells of a band (27 bits).
inline int CountBand(std::uint32_t band)
{
    return Tab.count[band & 0x1FF] + Tab.count[(band >> 9) & 0x1FF] + Tab.count[band >> 18];
}

// One state of the search: the cell sets of the nine digits, the open (unplaced) cells, and
// the digits whose set changed since they were last looked at.
struct TState {
    std::uint32_t digit[9][3];
    std::uint32_t open[3];
    std::uint32_t changed;  // bit d - 1 for digit d
};

// Places digit d (0..8) in band b at bit i of the band.
inline void Place(TState& s, int d, int b, int i)
{
    const std::uint32_t bit = 1u << i;
    std::uint32_t changed = 1u << d;
    for (int e = 0; e < 9; ++e) {
        changed |= ((s.digit[e][b] >> i) & 1u) << e;
        s.digit[e][b] &= ~bit;
    }
    const auto& peers = Tab.peers[b * 27 + i];
    for (int bb = 0; bb < 3; ++bb)
        s.digit[d][bb] &= ~peers[bb];
    s.digit[d][b] |= bit;
    s.open[b] &= ~bit;
    s.changed |= changed;
}

// Places digit d (0..8) in band b at bit i of the band, in a cell that holds no other digit.
inline void PlaceSingle(TState& s, int d, int b, int i)
{
    const auto& peers = Tab.peers[b * 27 + i];
    for (int bb = 0; bb < 3; ++bb)
        s.digit[d][bb] &= ~peers[bb];
    s.open[b] &= ~(1u << i);
    s.changed |= 1u << d;
}

// The eliminations of the minirow and minicolumn permutations on the set of one digit, then
// its hidden singles: a cell that is the last place of the digit in its row, column or group.
// False when the digit has no place left in some house.
inline bool Restrict(std::uint32_t (&x)[3], std::uint32_t& singlesOut0, std::uint32_t& singlesOut1,
                     std::uint32_t& singlesOut2)
{
    std::uint32_t y[3];
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t v = x[b];
        const unsigned pattern = Tab.minirows[v & 0x1FF] | Tab.minirows[(v >> 9) & 0x1FF] << 3 |
                                 Tab.minirows[v >> 18] << 6;
        const unsigned allowed = Tab.permuted[pattern];
        if (allowed == 0)
            return false;
        y[b] = v & Tab.cells[allowed];
    }
    // Columns: which columns hold the digit in each band, once and more than once.
    std::uint32_t once[3], twice[3];
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t r0 = y[b] & 0x1FF, r1 = (y[b] >> 9) & 0x1FF, r2 = y[b] >> 18;
        once[b] = r0 | r1 | r2;
        twice[b] = (r0 & r1) | (r0 & r2) | (r1 & r2);
    }
    std::uint32_t allowedColumns[3] = {0, 0, 0};
    for (int stack = 0; stack < 3; ++stack) {
        const int shift = stack * 3;
        const unsigned pattern = ((once[0] >> shift) & 7) | ((once[1] >> shift) & 7) << 3 |
                                 ((once[2] >> shift) & 7) << 6;
        const unsigned allowed = Tab.permuted[pattern];
        if (allowed == 0)
            return false;
        allowedColumns[0] |= (allowed & 7) << shift;
        allowedColumns[1] |= ((allowed >> 3) & 7) << shift;
        allowedColumns[2] |= (allowed >> 6) << shift;
    }
    for (int b = 0; b < 3; ++b) {
        y[b] &= allowedColumns[b] * ColumnRepeat;
        once[b] &= allowedColumns[b];
        twice[b] &= allowedColumns[b];
        x[b] = y[b];
    }
    // Columns with one place in all three bands.
    const std::uint32_t anyOnce = once[0] | once[1] | once[2];
    const std::uint32_t many = twice[0] | twice[1] | twice[2] | (once[0] & once[1]) |
                               (once[0] & once[2]) | (once[1] & once[2]);
    const std::uint32_t singleColumns = (anyOnce & ~many) * ColumnRepeat;
    // Rows with one cell; groups whose columns hold the digit in one column, once.
    std::uint32_t singles[3];
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t v = y[b];
        const unsigned rows =
            Tab.lone[v & 0x1FF] | Tab.lone[(v >> 9) & 0x1FF] << 1 | Tab.lone[v >> 18] << 2;
        const unsigned groups = Tab.loneMinirows[once[b]] & ~Tab.minirows[twice[b]];
        singles[b] = v & (singleColumns | Tab.rowCells[rows] | Tab.groupCells[groups]);
    }
    singlesOut0 = singles[0];
    singlesOut1 = singles[1];
    singlesOut2 = singles[2];
    return true;
}

// The triads of one band or stack: the usable minirows (or minicolumns) of each digit as 3x3
// patterns, bit r * 3 + k. Every minirow holds three digits: one with fewer can take no
// solution, one with exactly three must take those three, so each of them leaves the other
// minirows of its row and its group; and when three digits can take a minirow only there (the
// only one of their row or group left to them), no other digit goes there. False on a
// contradiction.
inline bool Triads(unsigned (&p)[9])
{
    unsigned one = 0, two = 0, three = 0, four = 0;
    for (const unsigned pattern : p) {
        four |= three & pattern;
        three |= two & pattern;
        two |= one & pattern;
        one |= pattern;
    }
    if ((~three & 0x1FFu) != 0)
        return false;
    const unsigned exactlyThree = three & ~four;
    unsigned forced[9], once = 0, twice = 0, thrice = 0, more = 0;
    for (int d = 0; d < 9; ++d) {
        const unsigned allowed = Tab.permuted[p[d] & ~Tab.mates[p[d] & exactlyThree]];
        if (allowed == 0)
            return false;
        p[d] = allowed;
        const unsigned f = Tab.forced[allowed];
        forced[d] = f;
        more |= thrice & f;
        thrice |= twice & f;
        twice |= once & f;
        once |= f;
    }
    if (more != 0)
        return false;
    if (thrice != 0)
        for (int d = 0; d < 9; ++d)
            p[d] &= ~(thrice & ~forced[d]);
    return true;
}

class TSearch {
public:
    explicit TSearch(long budget) : budget_(budget) {}

    // Everything that follows from the state: naked singles, the permutation eliminations and
    // hidden singles, until nothing more changes. False on a contradiction.
    static bool Propagate(TState& s)
    {
        for (;;) {
            // Naked singles: cells with one digit left, and cells with none. The three bands
            // are counted together; a single that a single before it took its digit from is
            // then an empty cell.
            std::uint32_t one[3] = {0, 0, 0}, two[3] = {0, 0, 0};
            for (int d = 0; d < 9; ++d)
                for (int b = 0; b < 3; ++b) {
                    two[b] |= one[b] & s.digit[d][b];
                    one[b] |= s.digit[d][b];
                }
            if (((s.open[0] & ~one[0]) | (s.open[1] & ~one[1]) | (s.open[2] & ~one[2])) != 0)
                return false;
            bool placed = false;
            for (int b = 0; b < 3; ++b)
                for (std::uint32_t single = s.open[b] & ~two[b]; single != 0; single &= single - 1) {
                    const int i = std::countr_zero(single);
                    int d = 0;
                    while (d < 9 && ((s.digit[d][b] >> i) & 1u) == 0)
                        ++d;
                    if (d == 9)
                        return false;
                    PlaceSingle(s, d, b, i);
                    placed = true;
                }
            if ((s.open[0] | s.open[1] | s.open[2]) == 0)
                return true;
            if (placed)
                continue;
            if (s.changed == 0) {
                if (!BandTriads(s))
                    return false;
                if (s.changed == 0)
                    return true;
            }
            const std::uint32_t digits = s.changed;
            s.changed = 0;
            for (std::uint32_t rest = digits; rest != 0; rest &= rest - 1) {
                const int d = std::countr_zero(rest);
                std::uint32_t x[3] = {s.digit[d][0], s.digit[d][1], s.digit[d][2]};
                std::uint32_t singles[3];
                if (!Restrict(x, singles[0], singles[1], singles[2]))
                    return false;
                if ((x[0] ^ s.digit[d][0]) | (x[1] ^ s.digit[d][1]) | (x[2] ^ s.digit[d][2])) {
                    s.digit[d][0] = x[0];
                    s.digit[d][1] = x[1];
                    s.digit[d][2] = x[2];
                    s.changed |= 1u << d;
                }
                for (int b = 0; b < 3; ++b)
                    for (std::uint32_t single = singles[b] & s.open[b]; single != 0; single &= single - 1) {
                        const int i = std::countr_zero(single);
                        // A single whose cell an earlier single of this digit took from it
                        // shows up as an empty house on the next look.
                        if ((s.digit[d][b] >> i) & 1u)
                            Place(s, d, b, i);
                    }
            }
        }
    }

    // The triads of the three bands and the three stacks; the digits they narrow are marked
    // changed. False on a contradiction.
    static bool BandTriads(TState& s)
    {
        unsigned p[9];
        std::uint32_t columns[9][3];  // the columns of each digit in each band
        for (int b = 0; b < 3; ++b) {
            for (int d = 0; d < 9; ++d) {
                const std::uint32_t v = s.digit[d][b];
                const std::uint32_t r0 = v & 0x1FF, r1 = (v >> 9) & 0x1FF, r2 = v >> 18;
                p[d] = Tab.minirows[r0] | Tab.minirows[r1] << 3 | Tab.minirows[r2] << 6;
            }
            const auto before = std::to_array(p);
            if (!Triads(p))
                return false;
            for (int d = 0; d < 9; ++d) {
                std::uint32_t v = s.digit[d][b];
                if (p[d] != before[d]) {  // mostly the triads remove nothing
                    v &= Tab.cells[p[d]];
                    s.digit[d][b] = v;
                    s.changed |= 1u << d;
                }
                columns[d][b] = (v | v >> 9 | v >> 18) & 0x1FF;
            }
        }
        for (int stack = 0; stack < 3; ++stack) {
            const int shift = stack * 3;
            for (int d = 0; d < 9; ++d)
                p[d] = ((columns[d][0] >> shift) & 7) | ((columns[d][1] >> shift) & 7) << 3 |
                       ((columns[d][2] >> shift) & 7) << 6;
            const auto before = std::to_array(p);
            if (!Triads(p))
                return false;
            const std::uint32_t stackCells = (7u << shift) * ColumnRepeat;
            for (int d = 0; d < 9; ++d)
                if (p[d] != before[d]) {
                    for (int b = 0; b < 3; ++b) {
                        const std::uint32_t kept = (((p[d] >> (3 * b)) & 7) << shift) * ColumnRepeat;
                        s.digit[d][b] &= ~stackCells | kept;
                    }
                    s.changed |= 1u << d;
                }
        }
        return true;
    }

    // Counts solutions from s on, up to two. True when the search is to stop.
    bool Search(TState& s)
    {
        if (++nodes_ > budget_) {
            outOfBudget_ = true;
            return true;
        }
        if (!Propagate(s))
            return false;
        if ((s.open[0] | s.open[1] | s.open[2]) == 0) {
            if (solutions_++ == 0)
                for (int d = 0; d < 9; ++d)
                    for (int b = 0; b < 3; ++b)
                        for (std::uint32_t cells = s.digit[d][b]; cells != 0; cells &= cells - 1)
                            first_[b * 27 + std::countr_zero(cells)] = static_cast<std::uint8_t>(d + 1);
            return solutions_ >= 2;
        }
        // Cells with two digits and with three (all three bands counted together).
        std::uint32_t pairs[3], triples[3];
        for (int b = 0; b < 3; ++b) {
            std::uint32_t one = 0, two = 0, three = 0, four = 0;
            for (int d = 0; d < 9; ++d) {
                four |= three & s.digit[d][b];
                three |= two & s.digit[d][b];
                two |= one & s.digit[d][b];
                one |= s.digit[d][b];
            }
            pairs[b] = s.open[b] & two & ~three;
            triples[b] = s.open[b] & three & ~four;
        }
        int band = -1, at = 0;
        if ((pairs[0] | pairs[1] | pairs[2]) != 0) {
            // Of the cells with two digits, the one whose digits the most open peers hold:
            // together its two branches take the most candidates, so the one without a
            // solution tends to fail soonest.
            int most = -1;
            for (int b = 0; b < 3; ++b)
                for (std::uint32_t pair = pairs[b]; pair != 0; pair &= pair - 1) {
                    const int i = std::countr_zero(pair);
                    const auto& peers = Tab.peers[b * 27 + i];
                    int n = 0;
                    for (int d = 0; d < 9; ++d)
                        if ((s.digit[d][b] >> i) & 1u)
                            n += CountBand(peers[0] & s.digit[d][0] & s.open[0]) +
                                 CountBand(peers[1] & s.digit[d][1] & s.open[1]) +
                                 CountBand(peers[2] & s.digit[d][2] & s.open[2]);
                    if (n > most) {
                        most = n;
                        band = b;
                        at = i;
                    }
                }
        } else {
            // The house where a digit has the fewest places (two at least: one would have
            // been a hidden single), if no open cell has as few digits.
            int fewest = 10, digit = -1;
            std::uint32_t places[3] = {0, 0, 0};
            // A house without an open place holds the digit already.
            const auto consider = [&](int n, int d, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2) {
                if (n != 0 && n < fewest) {
                    fewest = n;
                    digit = d;
                    places[0] = p0;
                    places[1] = p1;
                    places[2] = p2;
                }
            };
            for (int d = 0; d < 9 && fewest > 2; ++d) {
                const std::uint32_t p[3] = {s.digit[d][0] & s.open[0], s.digit[d][1] & s.open[1],
                                            s.digit[d][2] & s.open[2]};
                std::uint64_t columns = 0;  // the places of each column, four bits each
                for (int b = 0; b < 3; ++b)
                    for (int k = 0; k < 3; ++k) {
                        const std::uint32_t row = (p[b] >> (9 * k)) & 0x1FF;
                        columns += Tab.spread[row];
                        const std::uint32_t rowCells = row << (9 * k);
                        consider(Tab.count[row], d, b == 0 ? rowCells : 0, b == 1 ? rowCells : 0,
                                 b == 2 ? rowCells : 0);
                        const std::uint32_t group = p[b] & GroupOfBand << (3 * k);
                        const std::uint32_t folded = group >> (3 * k);
                        consider(Tab.count[(folded & 7) | ((folded >> 6) & 0x38) | ((folded >> 12) & 0x1C0)], d,
                                 b == 0 ? group : 0, b == 1 ? group : 0, b == 2 ? group : 0);
                    }
                for (int c = 0; c < 9; ++c) {
                    const std::uint32_t column = ColumnRepeat << c;
                    consider(static_cast<int>((columns >> (4 * c)) & 0xF), d, p[0] & column, p[1] & column,
                             p[2] & column);
                }
            }
            if (fewest > 2) {
                // An open cell with as few digits or fewer, the first that has the fewest.
                for (int b = 0; b < 3 && band < 0; ++b)
                    if (triples[b] != 0) {
                        band = b;
                        at = std::countr_zero(triples[b]);
                    }
                if (band < 0 && fewest > 3)
                    for (int b = 0; b < 3; ++b)
                        for (std::uint32_t open = s.open[b]; open != 0; open &= open - 1) {
                            const int i = std::countr_zero(open);
                            int n = 0;
                            for (int d = 0; d < 9; ++d)
                                n += (s.digit[d][b] >> i) & 1u;
                            if (n <= fewest && (band < 0 || n < fewest)) {
                                fewest = n;
                                band = b;
                                at = i;
                            }
                        }
            }
            if (band < 0) {
                // Each place of the digit in turn.
                for (int b = 0; b < 3; ++b)
                    for (std::uint32_t cells = places[b]; cells != 0; cells &= cells - 1) {
                        const int i = std::countr_zero(cells);
                        if ((cells & (cells - 1)) == 0 && (b == 2 || (places[b + 1] | places[2]) == 0)) {
                            Place(s, digit, b, i);  // the last place: no copy needed
                            return Search(s);
                        }
                        TState next = s;
                        Place(next, digit, b, i);
                        if (Search(next))
                            return true;
                    }
                return false;
            }
        }
        // Each digit of the cell in turn.
        unsigned digits = 0;
        for (int d = 0; d < 9; ++d)
            digits |= ((s.digit[d][band] >> at) & 1u) << d;
        for (; digits != 0; digits &= digits - 1) {
            const int d = std::countr_zero(digits);
            if ((digits & (digits - 1)) == 0) {  // the last digit: no copy needed
                Place(s, d, band, at);
                return Search(s);
            }
            TState next = s;
            Place(next, d, band, at);
            if (Search(next))
                return true;
        }
        return false;
    }

    long nodes_ = 0;
    long budget_;
    bool outOfBudget_ = false;
    int solutions_ = 0;
    TSolverDigits first_{};
};

}  // namespace

TSolveOutcome SolvePuzzle(const TSolverDigits& digits, long budget)
{
    TSolveOutcome outcome;
    TSearch search(budget);
    TState start;
    for (auto& planes : start.digit)
        for (std::uint32_t& band : planes)
            band = BandBits;
    start.changed = 0x1FF;
    // The givens first: each must still be open to its own digit, or it clashes with one
    // placed before it. Only then do they leave the sets of the other digits.
    std::uint32_t given[3] = {0, 0, 0}, givenOf[9][3] = {};
    for (int c = 0; c < 81; ++c) {
        const int d = digits[c] - 1;
        if (d < 0 || d > 8)
            continue;
        const int b = c / 27;
        const std::uint32_t bit = 1u << (c % 27);
        if ((start.digit[d][b] & bit) == 0) {
            outcome.result = srNone;
            outcome.nodes = 1;
            return outcome;
        }
        for (int bb = 0; bb < 3; ++bb)
            start.digit[d][bb] &= ~Tab.peers[c][bb];
        given[b] |= bit;
        givenOf[d][b] |= bit;
    }
    for (int d = 0; d < 9; ++d)
        for (int b = 0; b < 3; ++b)
            start.digit[d][b] = (start.digit[d][b] & ~given[b]) | givenOf[d][b];
    for (int b = 0; b < 3; ++b)
        start.open[b] = BandBits & ~given[b];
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
