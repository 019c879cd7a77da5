#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puzzles into and out of the real program: a .sdk file named on the command line, a file
# that is not there, and the X clipboard filled and read by xclip, another program.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50

puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'

# ---- a .sdk file as the first argument --------------------------------------------------------
mkdir -p "$E2E_WORK/puzzels"
sdk="$E2E_WORK/puzzels/raadsel.sdk"
e2e_sdk_bytes "$puzzle" 1 >"$sdk"
[ "$(stat -c %s "$sdk")" -eq 162 ] || e2e_fail "the fixture is not 162 bytes"

E2E_TITLE='^Zifferon' e2e_start "$binary" "$sdk"
e2e_wait e2e_title_is "Zifferon : raadsel.sdk" || e2e_fail "title is '$(e2e_title)'"
# Given digits in dark red in their cells, nothing in an empty one.
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the given 9 at (9, 9) is not drawn"
for cell in "1 1" "5 1" "4 5" "8 7" "5 9"; do
    [ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner $cell)" D00000)" -gt 20 ] ||
        e2e_fail "no given digit drawn in cell ($cell)"
done
for cell in "3 1" "1 3" "5 5" "8 8"; do
    [ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner $cell)" D00000)" -eq 0 ] ||
        e2e_fail "ink in the empty cell ($cell)"
done
# "geopend : raadsel.sdk" in black.
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" 000000)" -gt 20 ] ||
    e2e_fail "no black text on the status line"
[ -z "$(e2e_windows_named '^Zifferon$')" ] || e2e_fail "an error box came up for a sound file"
e2e_quit
echo "ok: opened from the command line"

# ---- a missing file as the first argument ------------------------------------------------------
E2E_TITLE='^Zifferon' e2e_start "$binary" "$E2E_WORK/nergens/weg.sdk"
# The box bears the main window's title: the main window is the one of the window's size.
for w in $(e2e_windows_named '^Zifferon$'); do
    [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry:/ {print $2}')" = 766x596 ] && E2E_WID=$w
done
box=$(e2e_wait_window '^Zifferon$') || e2e_fail "no error box for the missing file"
[ "$(e2e_windows_named '^Zifferon$' | wc -l)" -eq 2 ] || e2e_fail "more than one error box"
box_size=$(xdotool getwindowgeometry "$box" | awk '/Geometry:/ {print $2}')
[ "$box_size" != "$(e2e_window_size)" ] || e2e_fail "the second window is not an error box"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "the failed open changed the title to '$(e2e_title)'"
e2e_close "$box"
e2e_wait e2e_window_gone "$box" || e2e_fail "the error box did not close"

# The board is empty; no second box follows, neither by itself nor after a full redraw of the
# board ("bord/wissen").
no_box() { [ -z "$(e2e_windows_named '^Zifferon$' | grep -vx "$E2E_WID")" ]; }
e2e_shot "$E2E_WORK/empty.png"
for colour in D00000 000000 B0B0B0; do
    [ "$(e2e_count_color "$E2E_WORK/empty.png" "$(e2e_board_region)" $colour)" -eq 0 ] ||
        e2e_fail "the board is not empty ($colour)"
done
e2e_command 3
e2e_wait e2e_title_is "Zifferon : " || e2e_fail "bord/wissen did not retitle the window"
for _ in $(seq 1 10); do
    no_box || e2e_fail "a second error box appeared"
    sleep 0.1
done
echo "ok: one error box for the missing file"

# ---- paste from the clipboard, then copy --------------------------------------------------------
# The program's own format: given digits in brackets, two entered digits (3, 1) and (2, 2).
board="${puzzle:0:2}4${puzzle:3:7}7${puzzle:11}"
e2e_puzzle_text "$board" "$puzzle" >"$E2E_WORK/pasted.txt"
[ "$(stat -c %s "$E2E_WORK/pasted.txt")" -eq 282 ] || e2e_fail "the fixture text is not 282 bytes"
e2e_set_clipboard "$E2E_WORK/pasted.txt"

e2e_command 2  # klembord: the board is empty, so it pastes
e2e_pointer_away
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the pasted puzzle is not drawn"
for cell in "3 1" "2 2"; do
    [ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner $cell)" 000000)" -gt 20 ] ||
        e2e_fail "the entered digit at ($cell) is not drawn in black"
    [ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner $cell)" D00000)" -eq 0 ] ||
        e2e_fail "the entered digit at ($cell) is drawn as a given one"
done
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner 1 1)" D00000)" -gt 20 ] || e2e_fail "no given 5 at (1, 1)"
# "puzzle geopend van klembord": black, no red.
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" 000000)" -gt 20 ] || e2e_fail "no status text"
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" FF0000)" -eq 0 ] || e2e_fail "the paste failed"

# The button comes up at the next tick (pink face again); pressed now, it copies. Another text
# on the clipboard first, so that only the program's copy can bring the puzzle back.
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"
printf 'iets anders' >"$E2E_WORK/other.txt"
e2e_set_clipboard "$E2E_WORK/other.txt"
e2e_command 2
e2e_pointer_away
e2e_wait e2e_clipboard_is "$E2E_WORK/pasted.txt" || {
    od -c "$E2E_WORK/clipboard" | head -20 >&2
    e2e_fail "the copied text differs from the pasted one"
}
e2e_shot "$E2E_WORK/copied.png"
[ "$(e2e_count_color "$E2E_WORK/copied.png" "$(e2e_status_region)" 000000)" -gt 20 ] || e2e_fail "no status text after the copy"
[ "$(e2e_count_color "$E2E_WORK/copied.png" "$(e2e_status_region)" FF0000)" -eq 0 ] || e2e_fail "red status after the copy"
e2e_quit
echo "ok: pasted and copied 282 bytes"
