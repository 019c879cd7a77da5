#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing of printing is loaded before the window is shown: from its start to the end of its
# first paint the program connects to the X server, and never to a print server (the CUPS
# socket, or port 631 where Qt's print plugin looks for one).
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1

trace="$E2E_WORK/connect.txt"
rc=0
ZIFFERON_QUIT_AFTER_FIRST_PAINT=1 timeout 60 strace -f -e trace=connect -o "$trace" "$binary" \
    >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr" || rc=$?
[ "$rc" -eq 0 ] || e2e_fail "the program did not end after its first paint (exit $rc): $(cat "$E2E_WORK/stderr")"
grep -q 'X11-unix' "$trace" || e2e_fail "no connection to the X server traced: $(cat "$trace")"
if grep -E 'cups|htons\(631\)' "$trace" >&2; then
    e2e_fail "a print server was contacted before the first paint"
fi
echo "ok: $(grep -c 'connect(' "$trace") connections before the first paint, none to a print server"
