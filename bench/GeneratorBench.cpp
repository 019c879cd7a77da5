// SPDX-License-Identifier: GPL-3.0-or-later
// How long one new puzzle takes, per level: each repetition makes one puzzle from the next
// seed (1, 2, 3, ... per level, so every run times the same puzzles), and the median over the
// repetitions is the figure the README gives. The counter "tries" is the number of grids made
// until one had the level.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "BuildInfo.h"
#include "generator/Generator.h"

namespace {

void Generate(benchmark::State& state, TLevel level)
{
    static std::uint64_t nextSeed[lvExtreme + 1] = {1, 1, 1, 1, 1};
    for (auto _ : state) {
        const std::optional<TGenerated> made = GeneratePuzzle(level, nextSeed[level]++);
        if (!made) {
            state.SkipWithError("no puzzle");
            return;
        }
        state.counters["tries"] = made->tries;
        benchmark::DoNotOptimize(made->givens);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrintBuildInfo();
    // Puzzles per level: fewer where one takes long.
    const int repetitions[] = {200, 200, 100, 50, 40};
    for (int l = lvEasy; l <= lvExtreme; ++l) {
        const TLevel level = static_cast<TLevel>(l);
        std::string name = "Generate/" + LevelName(level);
        for (char& ch : name)
            ch = ch == ' ' ? '_' : ch;
        benchmark::RegisterBenchmark(name.c_str(), Generate, level)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(repetitions[l])
            ->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
