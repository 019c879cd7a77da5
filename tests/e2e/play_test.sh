#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# play_test.sh PROGRAM WIDTH HEIGHT CELLSIZE CLIENTSIZE: on a screen of WIDTH x HEIGHT the
# window has the cell size and client size given, centred on the screen. A puzzle typed after
# clicking "opgave/invoeren" shows its given digits; "zoeken" brings the aid column; a digit
# that breaks the rule writes red on the status line and a fitting one is drawn in black.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display "$2" "$3" "$@"
binary=$1 screen_w=$2 screen_h=$3 c=$4 client=$5

e2e_layout "$c"

E2E_TITLE='^Zifferon$' e2e_start "$binary"
[ "$(e2e_window_size)" = "$client" ] || e2e_fail "window size is $(e2e_window_size), expected $client"
w=${client%x*} h=${client#*x}
position=$(xdotool getwindowgeometry "$E2E_WID" | awk '/Position:/ {print $2}')
# At a fractional scale Qt centres in logical pixels: one screen pixel either way.
slack=0
scale=${E2E_SCALE:-1}
[ "$scale" = "${scale%.*}" ] || slack=1
px=${position%,*} py=${position#*,} cx=$(((screen_w - w) / 2)) cy=$(((screen_h - h) / 2))
[ $((px > cx ? px - cx : cx - px)) -le $slack ] && [ $((py > cy ? py - cy : cy - py)) -le $slack ] ||
    e2e_fail "window at $position, not centred"

# "opgave/invoeren", then the puzzle: digits for the givens, blanks to pass empty cells.
e2e_command 4
xdotool type --delay 15 '53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79'
# The last given, the 9 at (9, 9), appears in dark red.
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 10 || e2e_fail "the typed puzzle did not appear"

# "zoeken": the first aid button ("keuzes tonen") shows its pink face beside the board.
e2e_command 6
e2e_wait e2e_has_color "${L_AID_W}x${L_AID_H}+$L_AID_L+$L_BOARD_T" FFD0D0 20 ||
    e2e_fail "no aid column after zoeken"

# A 5 in (3, 1) clashes with the 5 of its row: red text on the status line.
e2e_cell 3 1
xdotool type 5
e2e_wait e2e_has_color "$(e2e_status_region)" FF0000 5 ||
    e2e_fail "no red text on the status line"

# A 4 fits: black digit pixels in the cell.
xdotool type 4
e2e_wait e2e_has_color "$(e2e_inner 3 1)" 000000 20 || e2e_fail "the entered 4 is not drawn in black"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "title is '$(e2e_title)'"
echo "ok: c = $c, window $client at $position"
