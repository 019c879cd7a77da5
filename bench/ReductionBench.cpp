// SPDX-License-Identifier: GPL-3.0-or-later
// One press of "reductie" (ReduceHouses + ReduceInteractions) on three boards, the program's
// reduction against the literal exhaustive one, in the same run. Prints the median times
// and their ratio at the end, and checks that the program's press allocates nothing.
//
//   build/dev/bench/zifferon_bench_reduction

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "BuildInfo.h"
#include "aids/Reduction.h"
#include "aids/ReductionBoards.h"
#include "aids/ReductionOracle.h"
#include "support/Boards.h"


namespace {

struct TBoardCase {
    const char* name;
    TBoard board;
};

const TBoardCase kBoards[] = {
    {"empty", TBoard{}},
    {"hard", BoardFromRows(HardPuzzle)},
    {"contradiction", BoardFromRows(OnlyFiveTwiceInRow)},
};

// Each iteration starts from the board's fresh sets (a copy of 326 bytes, inside the timing).
template <void (*Houses)(TCandidateSets&), void (*Interactions)(TCandidateSets&)>
void Press(benchmark::State& state, const TBoard& board)
{
    TCandidateSets start;
    ComputeCandidates(board, start);
    TCandidateSets sets;
    const long allocationsBefore = AllocationCount();
    for (auto _ : state) {
        sets = start;
        Houses(sets);
        Interactions(sets);
        benchmark::DoNotOptimize(sets);
        benchmark::ClobberMemory();
    }
    const long allocations = AllocationCount() - allocationsBefore;
    if (allocations != 0)
        state.SkipWithError("the press allocated memory");
}

struct TMedian {
    double real = 0;  // seconds
    double cpu = 0;
};

// The console output, plus the median times of every benchmark.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    TMedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred)
                medians[run.run_name.function_name] = {
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit),
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)};
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, TMedian> medians;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrintBuildInfo();

    for (const TBoardCase& c : kBoards) {
        benchmark::RegisterBenchmark((std::string("Press/fast/") + c.name).c_str(),
                                     Press<ReduceHouses, ReduceInteractions>, c.board)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("Press/oracle/") + c.name).c_str(),
                                     Press<OracleReduceHouses, OracleReduceInteractions>, c.board)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedian per press    %12s %12s %9s    %12s %12s %9s\n", "fast real", "oracle real",
                "ratio", "fast cpu", "oracle cpu", "ratio");
    for (const TBoardCase& c : kBoards) {
        const auto fast = reporter.medians.find(std::string("Press/fast/") + c.name);
        const auto oracle = reporter.medians.find(std::string("Press/oracle/") + c.name);
        if (fast == reporter.medians.end() || oracle == reporter.medians.end())
            continue;
        const TMedian& f = fast->second;
        const TMedian& o = oracle->second;
        std::printf("%-19s %9.2f us %9.0f us %8.0fx    %9.2f us %9.0f us %8.0fx\n", c.name,
                    f.real * 1e6, o.real * 1e6, o.real / f.real, f.cpu * 1e6, o.cpu * 1e6,
                    o.cpu / f.cpu);
    }
    return 0;
}
