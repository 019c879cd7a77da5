#!/usr/bin/env bash
# play_test.sh PROGRAM WIDTH HEIGHT CELLSIZE CLIENTSIZE: on a screen of WIDTH x HEIGHT the
# window has the cell size and client size given, centred on the screen. A puzzle typed after
# clicking "opgave/invoeren" shows its given digits; "zoeken" brings the aid column; a digit
# that breaks the rule writes red on the status line and a fitting one is drawn in black.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display "$2" "$3" "$@"
binary=$1 screen_w=$2 screen_h=$3 c=$4 client=$5

# Where things are, from the cell size.
btn_w=$((c * 175 / 100)) half=$((c / 2))
board_l=$((10 + btn_w + 5 + 10)) board_t=$((10 + c + half + 10)) board=$((9 * c + 1))
status_t=$((board_t + board + 10)) status_h=$((c * 60 / 100))
aid_l=$((board_l + board + half))
command_x() { echo $((10 + $1 * (btn_w + 5) + btn_w / 2)); }
command_y=$((10 + half))
cell_x() { echo $((board_l + ($1 - 1) * c + half)); }
cell_y() { echo $((board_t + ($1 - 1) * c + half)); }
inner() { echo "$((c - 8))x$((c - 8))+$((board_l + ($1 - 1) * c + 4))+$((board_t + ($2 - 1) * c + 4))"; }

E2E_TITLE='^Zifferon$' e2e_start "$binary"
[ "$(e2e_window_size)" = "$client" ] || e2e_fail "window size is $(e2e_window_size), expected $client"
w=${client%x*} h=${client#*x}
position=$(xdotool getwindowgeometry "$E2E_WID" | awk '/Position:/ {print $2}')
[ "$position" = "$(((screen_w - w) / 2)),$(((screen_h - h) / 2))" ] || e2e_fail "window at $position, not centred"

# "opgave/invoeren", then the puzzle: digits for the givens, blanks to pass empty cells.
e2e_click "$(command_x 4)" "$command_y"
xdotool type --delay 15 '53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79'
# The last given, the 9 at (9, 9), appears in dark red.
e2e_wait e2e_has_color "$(inner 9 9)" D00000 10 || e2e_fail "the typed puzzle did not appear"

# "zoeken": the first aid button ("keuzes tonen") shows its pink face beside the board.
e2e_click "$(command_x 6)" "$command_y"
e2e_wait e2e_has_color "$((3 * c))x$((c * 70 / 100))+$aid_l+$board_t" FFD0D0 20 ||
    e2e_fail "no aid column after zoeken"

# A 5 in (3, 1) clashes with the 5 of its row: red text on the status line.
e2e_click "$(cell_x 3)" "$(cell_y 1)"
xdotool type 5
e2e_wait e2e_has_color "${board}x${status_h}+${board_l}+${status_t}" FF0000 5 ||
    e2e_fail "no red text on the status line"

# A 4 fits: black digit pixels in the cell.
xdotool type 4
e2e_wait e2e_has_color "$(inner 3 1)" 000000 20 || e2e_fail "the entered 4 is not drawn in black"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "title is '$(e2e_title)'"
echo "ok: c = $c, window $client at $position"
