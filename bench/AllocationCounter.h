// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every allocation of a benchmark program is counted, so that a benchmark can show that the
// work it times allocates nothing. Linking AllocationCounter.cpp replaces the global operator
// new and delete of the whole program.

// The number of allocations made so far by the program.
long AllocationCount();
