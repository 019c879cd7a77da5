#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks and the keyboard shortcuts through the real window: a line of 81 pasted with
# Ctrl+V stays after "herstel/opgave"; "zoeken" names a puzzle with two solutions in red; "c"
# finds a wrong digit and puts the cursor on it; Ctrl+S opens the save dialog, F1 the help
# window, and Ctrl+Q closes the program.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50

# A solved grid without the four cells of rows 4 and 5, columns 6 and 9, which can take their
# 1 and 3 either way round: two solutions. Zeros for the empty cells, as many sites write it.
two="534678912672195348198342567859760420426850790713924856961537284287419635345286179"
easy='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'

status_has() { e2e_has_color "$(e2e_status_region)" "$1" "${2:-20}"; }
ink() { e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner "$1" "$2")" "$3"; }
cursor_on() { e2e_has_color "$(e2e_ring_top "$1" "$2")" FFC000 20; }
keys() {
    xdotool windowfocus --sync "$E2E_WID"
    xdotool key --delay 30 "$@"
}

E2E_TITLE='^Zifferon' e2e_start "$binary"

# ---- Ctrl+V: the line becomes the puzzle statement, which "herstel/opgave" keeps ---------------
printf '%s' "$two" >"$E2E_WORK/two.txt"
e2e_set_clipboard "$E2E_WORK/two.txt"
keys ctrl+v
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the pasted line is not drawn as given digits"
[ "$(ink 6 4 D00000)" -eq 0 ] || e2e_fail "a 0 of the line became a digit"
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"
e2e_command 5
e2e_pointer_away
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "herstel/opgave removed the pasted digits"
[ "$(ink 1 1 D00000)" -gt 20 ] || e2e_fail "herstel/opgave removed the pasted 5 at (1, 1)"
echo "ok: Ctrl+V pasted a line of 81 as the statement"

# ---- "zoeken" on the puzzle with two solutions ----------------------------------------------------
e2e_command 6
e2e_pointer_away
e2e_wait status_has FF0000 || e2e_fail "zoeken did not name the two solutions in red"
echo "ok: zoeken named the second solution"

# ---- a wrong digit found with "c" ---------------------------------------------------------------
e2e_command 3
e2e_wait e2e_title_is "Zifferon : " || e2e_fail "bord/wissen did not retitle the window"
printf '%s' "$easy" >"$E2E_WORK/easy.txt"
e2e_set_clipboard "$E2E_WORK/easy.txt"
keys ctrl+v
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the second paste is not drawn"
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"
e2e_command 6
e2e_pointer_away
sleep 0.3
e2e_shot "$E2E_WORK/last.png"
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" FF0000)" -eq 0 ] ||
    e2e_fail "zoeken complained about a puzzle with one solution"
e2e_cell 3 1
keys 2  # the solution has 4 here; 2 meets no other 2
e2e_wait e2e_has_color "$(e2e_inner 3 1)" 000000 20 || e2e_fail "the typed 2 is not drawn"
e2e_cell 9 9
e2e_pointer_away
keys c
e2e_wait status_has FF0000 || e2e_fail "c did not name the wrong digit in red"
e2e_wait cursor_on 3 1 || e2e_fail "the cursor is not on the wrong digit"
[ "$(ink 3 1 000000)" -gt 20 ] || e2e_fail "c removed the wrong digit"
keys BackSpace
e2e_wait e2e_lacks_color "$(e2e_inner 3 1)" 000000 || e2e_fail "Backspace did not take the 2 back"
keys c
e2e_wait status_has 00D000 || e2e_fail "c did not say in green that all digits are right"
echo "ok: c found the wrong digit"

# On a board with digits, Ctrl+V refuses in red.
keys ctrl+v
e2e_wait status_has FF0000 || e2e_fail "Ctrl+V on a board with digits said nothing in red"

# ---- Ctrl+S: the save dialog, as "bewaren" opens it ----------------------------------------------
keys ctrl+s
dialog=$(e2e_wait_window '^bewaar spel$') || e2e_fail "Ctrl+S opened no save dialog"
e2e_close "$dialog"
e2e_wait e2e_window_gone "$dialog" || e2e_fail "the save dialog did not close"
e2e_wait e2e_lacks_color "$(e2e_command_region 1)" D0FFD0 || e2e_fail "bewaren stayed down"
echo "ok: Ctrl+S opened the save dialog"

# ---- F1: the help window, as "help/info" opens it ----------------------------------------------
keys F1
help=$(e2e_wait_window '^SUDOKU - help / informatie$') || e2e_fail "F1 opened no help window"
xdotool windowfocus --sync "$help"
xdotool key Escape
e2e_wait e2e_window_gone "$help" || e2e_fail "Esc did not close the help window"
e2e_wait e2e_lacks_color "$(e2e_command_region 7)" D0FFD0 || e2e_fail "the help button stayed down"
echo "ok: F1 opened the help window"

# ---- Ctrl+Q: the program ends as by its close box ----------------------------------------------
keys ctrl+q
for _ in $(seq 1 100); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "Ctrl+Q did not end the program"
status=0
wait "$E2E_PID" || status=$?
E2E_PID=""
[ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
echo "ok: Ctrl+Q closed the window"
