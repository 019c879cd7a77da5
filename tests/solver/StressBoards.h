// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's stress set, shared by its test and its benchmark: boards with several solutions
// made from the puzzles of the expert fixture (tests/data/qqwing-expert.txt). Board i takes
// puzzle i mod n, removes its givens in a seeded random order until the board has several
// solutions, then up to eight more, so the set reaches from the edge of uniqueness down to
// sparse boards like Norvig's "hard1". The shuffle is our own, so a seed gives the same boards
// with every standard library.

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
