#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program through a real AT-SPI client (pyatspi), as a screen reader reads it: on its own
# D-Bus session with the accessibility bus, the program started with Qt's accessibility on;
# atspi_check.py finds every button and board cell by name and hears the status line.
set -euo pipefail
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_own_dbus_session "$@"
e2e_enter_display 1024 768 "$@"
binary=$1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
E2E_TITLE='^Zifferon' e2e_start "$binary"
easy='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
printf '%s' "$easy" >"$E2E_WORK/easy.txt"
e2e_set_clipboard "$E2E_WORK/easy.txt"
timeout 120 /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$E2E_WID" || e2e_fail "the AT-SPI check failed"
e2e_quit
