#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fit_test.sh PROGRAM DESKTOP_ENTRY: on a 1920 x 1080 screen at QT_SCALE_FACTOR=1.5 (1280 x 720
# logical pixels, where the width rule alone would give a window 1061 pixels high) the window
# with room for a title bar fits the screen; and the X11 window's class is the menu entry's
# StartupWMClass, so that docks match the window to the entry.
E2E_SCRIPT=$0
export E2E_SCALE=1.5
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1920 1080 "$@"
binary=$1 entry=$2

E2E_TITLE='^Zifferon$' e2e_start "$binary"
size=$(e2e_window_size)
w=${size%x*} h=${size#*x}
[ "$h" -le 1040 ] || e2e_fail "the window is $size, taller than 1040"
[ $((w + 24)) -le 1920 ] || e2e_fail "the window is $size, too wide for the screen"
# The cell size 56 of the largest layout that fits, in logical pixels (client 857 x 662).
[ "$size" = "$(e2e_scaled 857)x$(e2e_scaled 662)" ] || e2e_fail "the window is $size, not the layout of cell size 56"

class=$(xprop -id "$E2E_WID" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
want=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$want" ] || e2e_fail "the menu entry has no StartupWMClass"
[ "$class" = "$want" ] || e2e_fail "the window's class is '$class', the entry's StartupWMClass '$want'"
e2e_quit
echo "ok: window $size at 1.5 on 1920 x 1080, class $class"
