// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's made boards, shared by its test and its benchmark. All shuffles and draws are
// our own, from a seeded std::mt19937, so a seed gives the same boards with every standard
// library.
//
// The stress set: boards with several solutions made from the puzzles of the expert fixture
// (tests/data/qqwing-expert.txt). Board i takes puzzle i mod n, removes its givens in a seeded
// random order until the board has several solutions, then up to eight more, so the set
// reaches from the edge of uniqueness down to sparse boards like Norvig's "hard1".
//
// Added digits: a board with 1 to 4 digits more, each in an open cell and clashing with no
// digit before it (Norvig's "hard1" made this way gives mostly boards without a solution, some
// of which once took the solver more than 10,000 nodes).
//
// Changed digits: a puzzle with 1 to 3 of its givens changed to another digit that clashes
// with no other given (the forum's hardest puzzles made this way give boards without a
// solution deep in their search).

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/Solver.h"

inline std::vector<TSolverDigits> ReadSolverFixture(const std::string& path)
{
    std::vector<TSolverDigits> puzzles;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) {
            TSolverDigits g{};
            for (int c = 0; c < 81; ++c)
                g[c] = line[c] >= '1' && line[c] <= '9' ? static_cast<std::uint8_t>(line[c] - '0') : 0;
            puzzles.push_back(g);
        }
    return puzzles;
}

// Whether digit d at cell c meets another d in its row, column or group.
inline bool ClashesAt(const TSolverDigits& g, int c, int d)
{
    for (int p = 0; p < 81; ++p)
        if (p != c && g[p] == d &&
            (p / 9 == c / 9 || p % 9 == c % 9 || (p / 27 == c / 27 && p % 9 / 3 == c % 9 / 3)))
            return true;
    return false;
}

/* !puzzles.empty() */
inline std::vector<TSolverDigits> StressBoards(const std::vector<TSolverDigits>& puzzles, int count,
                                               std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<TSolverDigits> boards;
    for (int i = 0; i < count; ++i) {
        TSolverDigits g = puzzles[static_cast<std::size_t>(i) % puzzles.size()];
        std::vector<int> givens;
        for (int c = 0; c < 81; ++c)
            if (g[c] != 0)
                givens.push_back(c);
        for (std::size_t k = givens.size(); k > 1; --k)
            std::swap(givens[k - 1], givens[rng() % k]);
        std::size_t removed = 0;
        while (removed < givens.size()) {
            g[givens[removed++]] = 0;
            if (SolvePuzzle(g, 100'000'000).result != srUnique)
                break;
        }
        for (std::uint32_t more = rng() % 9; more > 0 && removed < givens.size(); --more)
            g[givens[removed++]] = 0;
        boards.push_back(g);
    }
    return boards;
}

// Board i: puzzle i mod n with `least` to `most` digits added (1 to 4 for "hard1").
/* !puzzles.empty(), 1 <= least <= most */
inline std::vector<TSolverDigits> AddedDigitBoards(const std::vector<TSolverDigits>& puzzles, int count,
                                                   int least, int most, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<TSolverDigits> boards;
    for (int i = 0; i < count; ++i) {
        TSolverDigits g = puzzles[static_cast<std::size_t>(i) % puzzles.size()];
        const int added = least + static_cast<int>(rng() % static_cast<std::uint32_t>(most - least + 1));
        for (int n = 0, tries = 0; n < added && tries < 1000; ++tries) {
            const int c = static_cast<int>(rng() % 81), d = static_cast<int>(rng() % 9) + 1;
            if (g[c] == 0 && !ClashesAt(g, c, d)) {
                g[c] = static_cast<std::uint8_t>(d);
                ++n;
            }
        }
        boards.push_back(g);
    }
    return boards;
}

// Board i: puzzle i mod n with `least` to `most` of its givens changed (1 to 3 for the forum set).
/* !puzzles.empty(), 1 <= least <= most */
inline std::vector<TSolverDigits> ChangedDigitBoards(const std::vector<TSolverDigits>& puzzles, int count,
                                                     int least, int most, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<TSolverDigits> boards;
    for (int i = 0; i < count; ++i) {
        const TSolverDigits& original = puzzles[static_cast<std::size_t>(i) % puzzles.size()];
        TSolverDigits g = original;
        const int changed = least + static_cast<int>(rng() % static_cast<std::uint32_t>(most - least + 1));
        for (int n = 0, tries = 0; n < changed && tries < 1000; ++tries) {
            const int c = static_cast<int>(rng() % 81), d = static_cast<int>(rng() % 9) + 1;
            if (g[c] != 0 && g[c] == original[c] && d != g[c] && !ClashesAt(g, c, d)) {
                g[c] = static_cast<std::uint8_t>(d);
                ++n;
            }
        }
        boards.push_back(g);
    }
    return boards;
}
