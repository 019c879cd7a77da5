#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshot.sh OUTPUT.png PROGRAM [ARGS...]: run inside an X display; starts the program,
# waits for its window, saves a picture of it and closes the program.
set -euo pipefail
out=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
"$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$runtime"' EXIT
wid=""
for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --name '^Zifferon' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 $pid 2>/dev/null || { echo "Zifferon ended at start" >&2; exit 1; }
    sleep 0.1
done
[ -n "$wid" ] || { echo "Zifferon's window did not appear" >&2; exit 1; }
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$wid" "$out"
