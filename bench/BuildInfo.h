// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a benchmark's figures come from: the compiler, the build type and flags (fixed when
// the program is configured) and the processor it runs on, printed before the tables.

// Writes the lines to standard output.
void PrintBuildInfo();
