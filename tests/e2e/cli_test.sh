#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line: help, version and usage errors answer at once with their
# exit code and never show a window, nor does --genereer, which prints puzzles; "--" lets a file
# named like an option open; a file name that is not UTF-8 opens and shows readably.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1 version=$2
e2e_layout 50

# Runs the program with the arguments "$@" and waits until it ends by itself; fails when it
# shows any window on the way or runs longer than 10 s. Leaves its exit code in $status and
# its output in $E2E_WORK/out and $E2E_WORK/err.
run_without_window() {
    "$binary" "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err" &
    local pid=$! deadline=$((SECONDS + 10))
    while kill -0 "$pid" 2>/dev/null; do
        [ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ] || { kill "$pid"; e2e_fail "a window appeared for: $*"; }
        [ "$SECONDS" -lt "$deadline" ] || { kill "$pid"; e2e_fail "still running after 10 s: $*"; }
        sleep 0.05
    done
    status=0
    wait "$pid" || status=$?
}

# ---- help and version: standard output, exit 0 ---------------------------------------------------
for option in --help -h; do
    run_without_window "$option"
    [ "$status" -eq 0 ] || e2e_fail "$option: exit code $status"
    [ "$(head -n 1 "$E2E_WORK/out")" = "Gebruik: zifferon [optie...] [--] [puzzel.sdk]" ] ||
        e2e_fail "$option: usage line is '$(head -n 1 "$E2E_WORK/out")'"
    grep -q -- '--version' "$E2E_WORK/out" || e2e_fail "$option: the usage does not name --version"
    [ ! -s "$E2E_WORK/err" ] || e2e_fail "$option wrote to standard error: $(cat "$E2E_WORK/err")"
done
for option in --version -v; do
    run_without_window "$option"
    [ "$status" -eq 0 ] || e2e_fail "$option: exit code $status"
    [ "$(cat "$E2E_WORK/out")" = "zifferon $version" ] || e2e_fail "$option printed '$(cat "$E2E_WORK/out")'"
    [ ! -s "$E2E_WORK/err" ] || e2e_fail "$option wrote to standard error"
done
echo "ok: help and version"

# ---- usage errors: one line on standard error, exit 2 ----------------------------------------
check_usage_error() {  # $1: what the line must hold; the rest: the arguments
    local want=$1
    shift
    run_without_window "$@"
    [ "$status" -eq 2 ] || e2e_fail "$*: exit code $status, expected 2"
    [ ! -s "$E2E_WORK/out" ] || e2e_fail "$*: wrote to standard output"
    [ "$(wc -l <"$E2E_WORK/err")" -eq 1 ] || e2e_fail "$*: not one line on standard error: $(cat "$E2E_WORK/err")"
    grep -qF -- "$want" "$E2E_WORK/err" || e2e_fail "$*: error is '$(cat "$E2E_WORK/err")'"
}
check_usage_error 'onbekende optie "--bogus"' --bogus
check_usage_error 'onbekende optie "-x.sdk"' -x.sdk
check_usage_error 'meer dan één bestand' "$E2E_WORK/a.sdk" "$E2E_WORK/b.sdk"
check_usage_error 'meer dan één bestand' -- "$E2E_WORK/a.sdk" "$E2E_WORK/b.sdk"
echo "ok: usage errors"

# ---- --genereer: puzzles on standard output, no window -------------------------------------------
run_without_window --genereer makkelijk --aantal 3 --zaad 11
[ "$status" -eq 0 ] || e2e_fail "--genereer: exit code $status"
[ "$(grep -cE '^[1-9.]{81}$' "$E2E_WORK/out")" -eq 3 ] && [ "$(wc -l <"$E2E_WORK/out")" -eq 3 ] ||
    e2e_fail "--genereer --aantal 3 did not print three lines of 81: $(cat "$E2E_WORK/out")"
[ ! -s "$E2E_WORK/err" ] || e2e_fail "--genereer wrote to standard error: $(cat "$E2E_WORK/err")"
cp "$E2E_WORK/out" "$E2E_WORK/first"
run_without_window --genereer makkelijk --aantal 3 --zaad 11
cmp -s "$E2E_WORK/out" "$E2E_WORK/first" || e2e_fail "the same seed gave other puzzles"
run_without_window --genereer makkelijk
[ "$status" -eq 0 ] && grep -qE '^[1-9.]{81}$' "$E2E_WORK/out" && [ "$(wc -l <"$E2E_WORK/out")" -eq 1 ] ||
    e2e_fail "--genereer without --aantal: $(cat "$E2E_WORK/out")"
# Each level's puzzles, rated by --beoordeel, come back at that level.
for level in makkelijk gemiddeld moeilijk "zeer moeilijk" extreem; do
    "$binary" --genereer "$level" --aantal 3 --zaad 7 >"$E2E_WORK/made" || e2e_fail "--genereer $level failed"
    "$binary" --beoordeel <"$E2E_WORK/made" >"$E2E_WORK/rated" || e2e_fail "--beoordeel refused the $level puzzles"
    [ "$(cut -f2 "$E2E_WORK/rated" | grep -cx "$level")" -eq 3 ] ||
        e2e_fail "--beoordeel rated the $level puzzles otherwise: $(cat "$E2E_WORK/rated")"
done
check_usage_error 'onbekend niveau "lastig"' --genereer lastig
check_usage_error 'ongeldig aantal "0"' --genereer makkelijk --aantal 0
echo "ok: --genereer"

# ---- hostile input: Qt's options beside a mode, two modes, a full disk, a line of 1.5 GB -----------
easy='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
echo "$easy" | "$binary" --stappen -platform offscreen >"$E2E_WORK/out" 2>"$E2E_WORK/err" ||
    e2e_fail "--stappen -platform offscreen: $(cat "$E2E_WORK/err")"
grep -qE '^[1-9]{81}$' "$E2E_WORK/out" || e2e_fail "--stappen -platform offscreen did not solve standard input"
check_usage_error '--stappen en --genereer gaan niet samen' --genereer makkelijk --stappen
check_usage_error 'optie "--aantal" staat er meer dan één keer' --genereer makkelijk --aantal 2 --aantal 3
for mode in "--genereer makkelijk" "--beoordeel" "--stappen" "--help"; do
    status=0
    # shellcheck disable=SC2086
    echo "$easy" | "$binary" $mode >/dev/full 2>"$E2E_WORK/err" || status=$?
    [ "$status" -eq 1 ] || e2e_fail "$mode to a full disk: exit code $status"
    [ "$(cat "$E2E_WORK/err")" = "zifferon: de uitvoer kan niet worden geschreven (de schijf is vol)" ] ||
        e2e_fail "$mode to a full disk: '$(cat "$E2E_WORK/err")'"
done
status=0
"$binary" --beoordeel </ >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q '^zifferon: de invoer kan niet worden gelezen' "$E2E_WORK/err" ||
    e2e_fail "--beoordeel reading a folder: exit $status, '$(cat "$E2E_WORK/err")'"
# A line of 1.5 GB of NUL bytes streams through a fixed buffer: with the address space held to
# 200 MB (the program takes about 70 MB for a short line; not for a sanitizer build), it is
# rated as too long, and the puzzle after it is rated too.
status=0
{ head -c 1500000000 /dev/zero; printf '\n%s\n' "$easy"; } |
    (ulimit -v 200000; "$binary" --beoordeel) >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
[ "$status" -eq 1 ] || e2e_fail "--beoordeel on a line of 1.5 GB: exit code $status: $(cat "$E2E_WORK/err")"
[ "$(wc -l <"$E2E_WORK/out")" -eq 2 ] && grep -q $'\tgeen 81 tekens maar 1500000000$' "$E2E_WORK/out" &&
    grep -q "^$easy"$'\tmakkelijk\t' "$E2E_WORK/out" || e2e_fail "--beoordeel on a line of 1.5 GB: $(cut -c 1-100 "$E2E_WORK/out")"
grep -q '^\\x00\\x00' "$E2E_WORK/out" || e2e_fail "the NUL bytes are not shown escaped"
echo "ok: hostile input"

# ---- a file named like an option, after "--" and a Qt option ------------------------------------
puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
cd "$E2E_WORK"
e2e_sdk_bytes "$puzzle" 1 >./-x.sdk
E2E_TITLE='^Zifferon' e2e_start "$binary" -style Fusion -- -x.sdk
e2e_wait e2e_title_is "Zifferon : -x.sdk" || e2e_fail "title is '$(e2e_title)'"
e2e_wait e2e_has_color "$(e2e_inner 1 1)" D00000 20 || e2e_fail "the puzzle of -x.sdk is not on the board"
e2e_quit
echo "ok: -- -x.sdk"

# ---- a name in Latin-1, not UTF-8: opens; shown with the bad bytes replaced -----------------------
latin1=$(printf 'r\351bus.sdk')
e2e_sdk_bytes "$puzzle" 1 >"$E2E_WORK/$latin1"
E2E_TITLE='^Zifferon' e2e_start "$binary" "$E2E_WORK/$latin1"
e2e_wait e2e_title_is "Zifferon : r�bus.sdk" || e2e_fail "title is '$(e2e_title)'"
e2e_wait e2e_has_color "$(e2e_inner 1 1)" D00000 20 || e2e_fail "the puzzle of the Latin-1 name is not on the board"
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" 000000)" -gt 20 ] ||
    e2e_fail "no text on the status line"
[ -z "$(e2e_windows_named '^Zifferon$')" ] || e2e_fail "an error box came up for the Latin-1 name"
e2e_quit
echo "ok: a Latin-1 file name"
