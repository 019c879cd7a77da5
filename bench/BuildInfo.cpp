// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuildInfo.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The "model name" of the first processor in /proc/cpuinfo; "unknown" where there is none.
std::string CpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) != 0)
            continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            break;
        const auto start = line.find_first_not_of(" \t", colon + 1);
        if (start != std::string::npos)
            return line.substr(start);
        break;
    }
    return "unknown";
}

}  // namespace

void PrintBuildInfo()
{
    std::printf("compiler    %s\n", ZIFFERON_BENCH_COMPILER);
    std::printf("build type  %s\n", ZIFFERON_BENCH_BUILD_TYPE);
    std::printf("flags       %s\n", ZIFFERON_BENCH_FLAGS);
    std::printf("cpu         %s (%u threads)\n\n", CpuModel().c_str(), std::thread::hardware_concurrency());
    std::fflush(stdout);
}
