// SPDX-License-Identifier: GPL-3.0-or-later
// How long one new puzzle takes, per level: each repetition makes one puzzle from the next
// seed (1, 2, 3, ... per level, so every run times the same puzzles), and the median and 90th
// percentile (thread CPU) over the repetitions are the figures the README gives. The counter
// "tries" is the number of grids made until one had the level; "minimal" is the share of
// puzzles from which no pair of givens can go while keeping one solution and the level
// (checked outside the timing; every one should be).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "generator/Generator.h"

namespace {

// Puzzles made and how many of them were minimal at their level, per level.
int Made[lvExtreme + 1] = {};
int Minimal[lvExtreme + 1] = {};

void Generate(benchmark::State& state, TLevel level)
{
    static std::uint64_t nextSeed[lvExtreme + 1] = {1, 1, 1, 1, 1};
    for (auto _ : state) {
        const std::optional<TGenerated> made = GeneratePuzzle(level, nextSeed[level]++);
        if (!made) {
            state.SkipWithError("no puzzle");
            return;
        }
        benchmark::DoNotOptimize(made->givens);
        state.PauseTiming();
        state.counters["tries"] = made->tries;
        const bool minimal = IsMinimalAtLevel(made->givens, level);
        state.counters["minimal"] = minimal ? 1 : 0;
        ++Made[level];
        Minimal[level] += minimal ? 1 : 0;
        state.ResumeTiming();
    }
}

double Percentile90(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[(sorted.size() * 9 + 9) / 10 - 1];
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrintBuildInfo();
    // Puzzles per level: fewer where one takes long, but at least 50.
    const int repetitions[] = {200, 200, 100, 50, 50};
    for (int l = lvEasy; l <= lvExtreme; ++l) {
        const TLevel level = static_cast<TLevel>(l);
        std::string name = "Generate/" + LevelName(level);
        for (char& ch : name)
            ch = ch == ' ' ? '_' : ch;
        benchmark::RegisterBenchmark(name.c_str(), Generate, level)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(repetitions[l])
            ->ComputeStatistics("p90", Percentile90)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool allMinimal = true;
    for (int l = lvEasy; l <= lvExtreme; ++l)
        if (Made[l] > 0) {
            std::printf("minimal at its level, %s: %d of %d (%.0f %%)\n", LevelName(static_cast<TLevel>(l)).c_str(),
                        Minimal[l], Made[l], 100.0 * Minimal[l] / Made[l]);
            allMinimal = allMinimal && Minimal[l] == Made[l];
        }
    return allMinimal ? 0 : 1;
}
