#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program starts on a 1024 x 768 screen, shows its window titled "Zifferon" at the
# client size of cell size 50, and the welcome text on the pale green status line.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1

E2E_TITLE='^Zifferon$' e2e_start "$binary"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "title is '$(e2e_title)'"
[ "$(e2e_window_size)" = "766x596" ] || e2e_fail "window size is $(e2e_window_size)"

shot="$E2E_WORK/start.png"
e2e_shot "$shot"
# Status line at (102, 556), 451 x 30: its background is $E0FFE0 near the right end.
e2e_expect_pixel "$shot" 540 570 E0FFE0
# Somewhere on its left half the welcome text is drawn in black.
[ "$(e2e_count_color "$shot" 220x26+104+558 000000)" -gt 20 ] || e2e_fail "no black text on the status line"
echo "ok: window $E2E_WID, $(e2e_window_size)"
