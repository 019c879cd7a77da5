// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle check (none, one or several solutions) of our solver against the solution count
// of Debian's libqqwing, on the same puzzles in the same run:
//   expert  1,000 puzzles that `qqwing --generate 1000 --difficulty expert --one-line`
//           (qqwing 1.3.4) made once, in data/qqwing-expert.txt
//   famous  the famous hard puzzles of the tests (tests/aids/FamousPuzzles.h)
// Every check is timed on its own; a run reports the median over the puzzles of each puzzle's
// fastest check (so that a moment the machine was busy elsewhere does not count), takes the
// median of that over the repetitions and prints both solvers' medians and their ratio. Our check must allocate nothing and both must agree.
//
//   build/dev/bench/zifferon_bench_solver
//
// Built without qqwing (libqqwing-dev not installed), it times ours alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BuildInfo.h"
#include "aids/FamousPuzzles.h"
#include "aids/Solver.h"

#ifdef ZIFFERON_HAVE_QQWING
#include <qqwing.hpp>
#endif


namespace {

using TPuzzles = std::vector<TSolverDigits>;

TSolverDigits DigitsOf(std::string_view line)
{
    TSolverDigits g{};
    for (int c = 0; c < 81; ++c)
        g[c] = line[c] >= '1' && line[c] <= '9' ? static_cast<std::uint8_t>(line[c] - '0') : 0;
    return g;
}

TPuzzles ReadPuzzles(const std::string& path)
{
    TPuzzles puzzles;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81)
            puzzles.push_back(DigitsOf(line));
    return puzzles;
}

TPuzzles FamousSet()
{
    TPuzzles puzzles;
    for (const TFamousPuzzle& p : FamousPuzzles)
        puzzles.push_back(DigitsOf(p.puzzle));
    return puzzles;
}

// 0, 1 or 2 (two or more) solutions; -1 undecided.
int OurCount(const TSolverDigits& puzzle)
{
    switch (SolvePuzzle(puzzle).result) {
    case srNone: return 0;
    case srUnique: return 1;
    case srMultiple: return 2;
    case srUndecided: break;
    }
    return -1;
}

#ifdef ZIFFERON_HAVE_QQWING
qqwing::SudokuBoard qqwingBoard;

int QqwingCount(const TSolverDigits& puzzle)
{
    int cells[81];
    for (int c = 0; c < 81; ++c)
        cells[c] = puzzle[c];
    if (!qqwingBoard.setPuzzle(cells))
        return 0;
    return qqwingBoard.countSolutionsLimited();
}
#endif

using TCount = int (*)(const TSolverDigits&);

// Each iteration checks every puzzle of the set once, timing each check. The counter
// "median_us" is the median over the puzzles of their fastest check.
void Check(benchmark::State& state, TCount count, const TPuzzles* puzzles, bool allocationFree)
{
    const std::size_t n = puzzles->size();
    std::vector<double> fastest(n, 1e300);
    std::vector<int> answer(n);
    for (std::size_t i = 0; i < n; ++i)
        answer[i] = OurCount((*puzzles)[i]);
    long allocations = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            const long before = AllocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            const int solutions = count((*puzzles)[i]);
            const auto t1 = std::chrono::steady_clock::now();
            allocations += AllocationCount() - before;
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(t1 - t0).count());
            if (solutions != answer[i]) {
                state.SkipWithError("the solvers disagree");
                return;
            }
        }
    }
    if (allocationFree && allocations != 0) {
        state.SkipWithError("our check allocated memory");
        return;
    }
    std::nth_element(fastest.begin(), fastest.begin() + static_cast<long>(n / 2), fastest.end());
    state.counters["median_us"] = fastest[n / 2];
    state.SetItemsProcessed(static_cast<long>(state.iterations() * n));
}

// Ours on a board that spends the whole node budget and stays undecided: the longest the
// game ever waits for a check.
void FullBudget(benchmark::State& state)
{
    const TSolverDigits puzzle = DigitsOf(NorvigHard1);
    for (auto _ : state) {
        const TSolveOutcome outcome = SolvePuzzle(puzzle);
        if (outcome.result != srUndecided || outcome.nodes != SolverNodeBudget) {
            state.SkipWithError("the board no longer spends the whole budget");
            return;
        }
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["nodes"] = static_cast<double>(SolverNodeBudget);
}

// The console output, plus the median of every benchmark's median_us over its repetitions
// and of its real time per iteration.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    TMedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                const auto counter = run.counters.find("median_us");
                medianUs[run.run_name.function_name] =
                    counter != run.counters.end() ? double(counter->second) : 0.0;
                realUs[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medianUs;
    std::map<std::string, double> realUs;
};

std::string Name(const char* solver, const char* set)
{
    std::string name = "Check/";
    name.append(solver).append("/").append(set);
    return name;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrintBuildInfo();

    const TPuzzles expert = ReadPuzzles(ZIFFERON_BENCH_DATA "/qqwing-expert.txt");
    const TPuzzles famous = FamousSet();
    if (expert.size() != 1000) {
        std::fprintf(stderr, "expected 1000 puzzles in %s\n", ZIFFERON_BENCH_DATA "/qqwing-expert.txt");
        return 1;
    }
    const std::pair<const char*, const TPuzzles*> sets[] = {{"expert", &expert}, {"famous", &famous}};

    for (const auto& [name, puzzles] : sets) {
        benchmark::RegisterBenchmark(Name("ours", name).c_str(), Check, OurCount, puzzles, true)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
#ifdef ZIFFERON_HAVE_QQWING
        benchmark::RegisterBenchmark(Name("qqwing", name).c_str(), Check, QqwingCount, puzzles,
                                     false)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
#endif
    }
    benchmark::RegisterBenchmark("FullBudget/ours", FullBudget)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedian per check   %10s %12s %9s\n", "ours", "qqwing", "ratio");
    for (const auto& [name, puzzles] : sets) {
        const auto ours = reporter.medianUs.find(Name("ours", name));
        if (ours == reporter.medianUs.end())
            continue;
        const auto theirs = reporter.medianUs.find(Name("qqwing", name));
        if (theirs == reporter.medianUs.end()) {
            std::printf("%-6s (%4zu)      %7.2f us %12s\n", name, puzzles->size(), ours->second, "-");
            continue;
        }
        std::printf("%-6s (%4zu)      %7.2f us %9.1f us %8.0fx\n", name, puzzles->size(), ours->second,
                    theirs->second, theirs->second / ours->second);
    }
    const auto budget = reporter.realUs.find("FullBudget/ours");
    if (budget != reporter.realUs.end())
        std::printf("whole budget of %ld nodes: %.2f ms\n", SolverNodeBudget, budget->second / 1000.0);
    return 0;
}
