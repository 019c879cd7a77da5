// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle check (none, one or several solutions) of our solver against the solution count
// of Debian's libqqwing, on the same puzzles in the same run:
//   expert  1,000 puzzles that `qqwing --generate 1000 --difficulty expert --one-line`
//           (qqwing 1.3.4) made once, in tests/data/qqwing-expert.txt
//   famous  the famous hard puzzles of the tests (tests/solver/FamousPuzzles.h)
//   stress  10,000 boards with several solutions made from the expert puzzles by the seeded
//           generator the tests use (tests/solver/StressBoards.h)
//   hard1   Norvig's "hard1", which has many solutions far apart in the search
// Every check is timed on its own; a run reports the median and the mean over the puzzles of
// each puzzle's fastest check (so that a moment the machine was busy elsewhere does not count),
// takes the median of those over the repetitions and prints both solvers' medians and their
// ratio, with the search nodes ours needed. Our check must allocate nothing, must decide every
// board within the budget, and both solvers must agree.
//
//   build/dev/bench/zifferon_bench_solver
//
// Built without qqwing (libqqwing-dev not installed), it times ours alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BuildInfo.h"
#include "solver/FamousPuzzles.h"
#include "solver/Solver.h"
#include "solver/StressBoards.h"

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

TPuzzles FamousSet()
{
    TPuzzles puzzles;
    for (const TFamousPuzzle& p : FamousPuzzles)
        puzzles.push_back(DigitsOf(p.puzzle));
    return puzzles;
}

// 0, 1 or 2 (two or more) solutions; -1 undecided.
int CountOf(TSolveResult result)
{
    switch (result) {
    case srNone: return 0;
    case srUnique: return 1;
    case srMultiple: return 2;
    case srUndecided: break;
    }
    return -1;
}

int OurCount(const TSolverDigits& puzzle)
{
    return CountOf(SolvePuzzle(puzzle).result);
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
    return std::min(qqwingBoard.countSolutionsLimited(), 2);  // it may stop at 3
}
#endif

using TCount = int (*)(const TSolverDigits&);

// Each iteration checks every puzzle of the set once, timing each check. The counters
// "median_us" and "mean_us" are the median and the mean over the puzzles of their fastest
// check; ours also reports the search nodes of its checks.
void Check(benchmark::State& state, TCount count, const TPuzzles* puzzles, bool ours)
{
    const std::size_t n = puzzles->size();
    std::vector<double> fastest(n, 1e300);
    std::vector<int> answer(n);
    long nodes = 0, mostNodes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TSolveOutcome outcome = SolvePuzzle((*puzzles)[i]);
        if (outcome.result == srUndecided) {
            state.SkipWithError("our check left a board undecided");
            return;
        }
        answer[i] = CountOf(outcome.result);
        nodes += outcome.nodes;
        mostNodes = std::max(mostNodes, outcome.nodes);
    }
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
    if (ours && allocations != 0) {
        state.SkipWithError("our check allocated memory");
        return;
    }
    double sum = 0;
    for (double t : fastest)
        sum += t;
    std::nth_element(fastest.begin(), fastest.begin() + static_cast<long>(n / 2), fastest.end());
    state.counters["median_us"] = fastest[n / 2];
    state.counters["mean_us"] = sum / static_cast<double>(n);
    if (ours) {
        state.counters["mean_nodes"] = static_cast<double>(nodes) / static_cast<double>(n);
        state.counters["max_nodes"] = static_cast<double>(mostNodes);
    }
    state.SetItemsProcessed(static_cast<long>(state.iterations() * n));
}

// Ours on a board that spends the whole node budget and stays undecided: the longest the
// game ever waits for a check.
void FullBudget(benchmark::State& state)
{
    const TSolverDigits puzzle = DigitsOf(BeyondTheBudget);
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

// The console output, plus the median of every benchmark's counters over its repetitions and
// of its real and processor time per iteration.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    TMedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                for (const auto& [counter, value] : run.counters)
                    counters[run.run_name.function_name][counter] = double(value);
                realUs[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
                cpuUs[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, double> realUs;
    std::map<std::string, double> cpuUs;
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

    const TPuzzles expert = ReadSolverFixture(ZIFFERON_TEST_DATA "/qqwing-expert.txt");
    if (expert.size() != 1000) {
        std::fprintf(stderr, "expected 1000 puzzles in %s\n", ZIFFERON_TEST_DATA "/qqwing-expert.txt");
        return 1;
    }
    const TPuzzles famous = FamousSet();
    const TPuzzles stress = StressBoards(expert, 10000, 20261216);
    const TPuzzles hard1 = {DigitsOf(NorvigHard1)};
    const std::pair<const char*, const TPuzzles*> sets[] = {
        {"expert", &expert}, {"famous", &famous}, {"stress", &stress}, {"hard1", &hard1}};

    for (const auto& [name, puzzles] : sets) {
        benchmark::RegisterBenchmark(Name("ours", name).c_str(), Check, OurCount, puzzles, true)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
#ifdef ZIFFERON_HAVE_QQWING
        benchmark::RegisterBenchmark(Name("qqwing", name).c_str(), Check, QqwingCount, puzzles, false)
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

    std::printf("\nper check          %10s %10s %12s %9s %11s %10s\n", "ours", "ours mean", "qqwing",
                "ratio", "mean nodes", "max nodes");
    for (const auto& [name, puzzles] : sets) {
        const auto ours = reporter.counters.find(Name("ours", name));
        if (ours == reporter.counters.end())
            continue;
        std::map<std::string, double> c = ours->second;
        std::printf("%-6s (%5zu)     %7.2f us %7.2f us", name, puzzles->size(), c["median_us"], c["mean_us"]);
        const auto theirs = reporter.counters.find(Name("qqwing", name));
        if (theirs == reporter.counters.end())
            std::printf(" %12s %9s", "-", "-");
        else
            std::printf(" %9.1f us %8.0fx", theirs->second.at("median_us"),
                        theirs->second.at("median_us") / c["median_us"]);
        std::printf(" %11.1f %10.0f\n", c["mean_nodes"], c["max_nodes"]);
    }
    const auto budget = reporter.realUs.find("FullBudget/ours");
    if (budget != reporter.realUs.end())
        std::printf("whole budget of %ld nodes: %.2f ms (processor time %.2f ms)\n", SolverNodeBudget,
                    budget->second / 1000.0, reporter.cpuUs["FullBudget/ours"] / 1000.0);
    return 0;
}
