#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start of the program against an empty Qt 6 window, in the same run: CPU time (user +
# system) from exec to the end of the first paint, and the largest resident set, each the
# median of RUNS starts (default 9) on one virtual X display.
#   bench/startup.sh BUILD_DIR [RUNS]
# BUILD_DIR holds zifferon and bench/zifferon_empty_window. Both end after their first paint
# (zifferon through ZIFFERON_QUIT_AFTER_FIRST_PAINT). Needs xvfb-run and /usr/bin/time.
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-9}
program="$build/zifferon"
empty="$build/bench/zifferon_empty_window"
for binary in "$program" "$empty"; do
    [ -x "$binary" ] || { echo "missing: $binary" >&2; exit 1; }
done

if [ -z "${ZIFFERON_STARTUP_INNER:-}" ]; then
    export ZIFFERON_STARTUP_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/xdg" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb ZIFFERON_QUIT_AFTER_FIRST_PAINT=1

# One start: prints "cpu_ms rss_kib".
measure() {
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$1" >/dev/null 2>&1
    awk '{ printf "%d %d\n", ($1 + $2) * 1000, $3 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/program"
: >"$work/empty"
# Alternating, so that a busy moment of the machine falls on both.
for _ in $(seq 1 "$runs"); do
    measure "$program" >>"$work/program"
    measure "$empty" >>"$work/empty"
done

p_cpu=$(cut -d' ' -f1 "$work/program" | median)
p_rss=$(cut -d' ' -f2 "$work/program" | median)
e_cpu=$(cut -d' ' -f1 "$work/empty" | median)
e_rss=$(cut -d' ' -f2 "$work/empty" | median)
printf '%-22s %8s %10s\n' "" "CPU ms" "RSS KiB"
printf '%-22s %8d %10d\n' "empty Qt window" "$e_cpu" "$e_rss"
printf '%-22s %8d %10d\n' "zifferon" "$p_cpu" "$p_rss"
awk -v pc="$p_cpu" -v ec="$e_cpu" -v pr="$p_rss" -v er="$e_rss" \
    'BEGIN { printf "%-22s %7.2fx %9.2fx\n", "ratio", (ec ? pc / ec : 0), (er ? pr / er : 0) }'
