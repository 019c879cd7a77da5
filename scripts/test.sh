#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zifferon and runs the whole test suite: the unit and widget tests once more with
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks included), then every test of a
# normal build, the end-to-end tests on a virtual display among them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/deps.sh"

echo "== unit and widget tests with AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DZIFFERON_SANITIZE=ON -DZIFFERON_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs" --exclude-regex '^(e2e|packaging)\.'

echo "== the core alone, built without Qt"
cmake -S "$root" -B "$root/build/core-only" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DZIFFERON_BUILD_UI=OFF -DZIFFERON_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/core-only" --target zifferon_core

echo "== all tests"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test"
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"
