// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle check (none, one or several solutions) of our solver against the solution count
// of Debian's libqqwing, on the same puzzles in the same run:
//   expert  1,000 puzzles that `qqwing --generate 1000 --difficulty expert --one-line`
//           (qqwing 1.3.4) made once, in tests/data/qqwing-expert.txt
//   famous  the famous hard puzzles of the tests (tests/solver/FamousPuzzles.h)
//   forum   the 375 hardest puzzles of the sudoku forums up to 2011, in
//           tests/data/forum_hardest_1106.txt
//   stress  100,000 boards with several solutions made from the expert puzzles
//   hard1+  100,000 boards: Norvig's "hard1" with 1 to 4 digits added that clash with none
//   forum~  100,000 boards: the forum puzzles with 1 to 3 givens changed to a digit that clashes
//           with no other given
// (the made boards come from the seeded generators of tests/solver/StressBoards.h, with the
// seeds of the solver's test). Every check is timed on its own, on the thread's processor
// clock; a run reports, over the puzzles of each set, the median, the mean and the largest of
// each puzzle's fastest check (so that a moment the machine was busy elsewhere does not count),
// with the search nodes ours needed. The small sets take the median of those over five
// repetitions; the made sets are one repetition of three passes. qqwing needs about 50 times
// as long on the made sets, so it checks their first 2,000 boards, and the ratio compares both
// solvers' means on those. Our check must allocate nothing and must decide every board (the
// program fails when it leaves one undecided), and both solvers must agree. (tdoku, the fastest published solver, is not packaged for this system, so
// it is not compared.)
//
//   build/bench/bench/zifferon_bench_solver
//
// Built without qqwing (libqqwing-dev not installed), it times ours alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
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

// The processor time of the calling thread, in microseconds.
double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Each iteration checks the first `checked` puzzles of the set once, timing each check. The
// counters "median_us", "mean_us" and "max_us" are the median, the mean and the largest over
// the puzzles of their fastest check, "compared_us" the mean over the first `compared`; ours
// also reports the search nodes of its checks and the boards it left undecided (which the
// comparison leaves out).
void Check(benchmark::State& state, TCount count, const TPuzzles* puzzles, std::size_t checked,
           std::size_t compared, bool ours)
{
    const std::size_t n = std::min(checked, puzzles->size());
    std::vector<double> fastest(n, 1e300);
    std::vector<int> answer(n);
    long nodes = 0, mostNodes = 0, undecided = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TSolveOutcome outcome = SolvePuzzle((*puzzles)[i]);
        undecided += outcome.result == srUndecided;
        answer[i] = CountOf(outcome.result);
        nodes += outcome.nodes;
        mostNodes = std::max(mostNodes, outcome.nodes);
    }
    long allocations = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            const long before = AllocationCount();
            const double t0 = ThreadMicroseconds();
            const int solutions = count((*puzzles)[i]);
            const double t1 = ThreadMicroseconds();
            allocations += AllocationCount() - before;
            fastest[i] = std::min(fastest[i], t1 - t0);
            if (solutions != answer[i] && answer[i] >= 0) {
                state.SkipWithError("the solvers disagree");
                return;
            }
        }
    }
    if (ours && allocations != 0) {
        state.SkipWithError("our check allocated memory");
        return;
    }
    double sum = 0, comparedSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += fastest[i];
        if (i < compared)
            comparedSum += fastest[i];
    }
    state.counters["mean_us"] = sum / static_cast<double>(n);
    state.counters["compared_us"] = comparedSum / static_cast<double>(std::min(n, compared));
    state.counters["max_us"] = *std::max_element(fastest.begin(), fastest.end());
    std::nth_element(fastest.begin(), fastest.begin() + static_cast<long>(n / 2), fastest.end());
    state.counters["median_us"] = fastest[n / 2];
    if (ours) {
        state.counters["mean_nodes"] = static_cast<double>(nodes) / static_cast<double>(n);
        state.counters["max_nodes"] = static_cast<double>(mostNodes);
        state.counters["undecided"] = static_cast<double>(undecided);
    }
    state.SetItemsProcessed(static_cast<long>(state.iterations() * n));
}

// The console output, plus the counters of every benchmark: the median over its repetitions,
// or those of its one run.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    TMedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && !run.error_occurred)
                for (const auto& [counter, value] : run.counters)
                    counters[run.run_name.function_name][counter] = double(value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, std::map<std::string, double>> counters;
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
    const TPuzzles forum = ReadSolverFixture(ZIFFERON_TEST_DATA "/forum_hardest_1106.txt");
    if (forum.size() != 375) {
        std::fprintf(stderr, "expected 375 puzzles in %s\n", ZIFFERON_TEST_DATA "/forum_hardest_1106.txt");
        return 1;
    }
    constexpr int Made = 100'000;
    constexpr std::size_t Compared = 2'000;
    const TPuzzles famous = FamousSet();
    const TPuzzles stress = StressBoards(expert, Made, 20261216);
    const TPuzzles hard1 = AddedDigitBoards({DigitsOf(NorvigHard1)}, Made, 1, 4, 20261217);
    const TPuzzles changed = ChangedDigitBoards(forum, Made, 1, 3, 20261218);
    struct TSet {
        const char* name;
        const TPuzzles* puzzles;
        bool made;
    };
    const TSet sets[] = {{"expert", &expert, false}, {"famous", &famous, false}, {"forum", &forum, false},
                         {"stress", &stress, true},  {"hard1+", &hard1, true},   {"forum~", &changed, true}};

    for (const TSet& set : sets) {
        const std::size_t all = set.puzzles->size(), compared = set.made ? Compared : all;
        auto* ours = benchmark::RegisterBenchmark(Name("ours", set.name).c_str(), Check, OurCount, set.puzzles,
                                                  all, compared, true);
        ours->Unit(benchmark::kMillisecond);
        if (set.made)
            ours->Iterations(3)->Repetitions(1);
        else
            ours->Repetitions(5)->ReportAggregatesOnly(true);
#ifdef ZIFFERON_HAVE_QQWING
        auto* theirs = benchmark::RegisterBenchmark(Name("qqwing", set.name).c_str(), Check, QqwingCount,
                                                    set.puzzles, compared, compared, false);
        theirs->Unit(benchmark::kMillisecond);
        if (set.made)
            theirs->Iterations(1)->Repetitions(1);
        else
            theirs->Repetitions(5)->ReportAggregatesOnly(true);
#endif
    }

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nper check        %10s %10s %10s %11s %10s %9s %9s %11s %10s\n", "median", "mean", "worst",
                "mean nodes", "max nodes", "undecided", "compared", "qqwing", "ratio");
    long undecided = 0;
    for (const TSet& set : sets) {
        const auto ours = reporter.counters.find(Name("ours", set.name));
        if (ours == reporter.counters.end())
            continue;
        std::map<std::string, double> c = ours->second;
        std::printf("%-6s (%6zu) %7.2f us %7.2f us %7.0f us %11.1f %10.0f %9.0f", set.name, set.puzzles->size(),
                    c["median_us"], c["mean_us"], c["max_us"], c["mean_nodes"], c["max_nodes"], c["undecided"]);
        undecided += static_cast<long>(c["undecided"]);
        const auto theirs = reporter.counters.find(Name("qqwing", set.name));
        if (theirs == reporter.counters.end())
            std::printf(" %9s %11s %10s\n", "-", "-", "-");
        else
            std::printf(" %9zu %8.1f us %9.1fx\n", std::min(set.puzzles->size(), Compared),
                        theirs->second.at("compared_us"), theirs->second.at("compared_us") / c["compared_us"]);
    }
    if (undecided != 0) {
        std::fprintf(stderr, "our check left %ld boards undecided\n", undecided);
        return 1;
    }
    return 0;
}
