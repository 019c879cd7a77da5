#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A puzzle played by keyboard alone, as a user without a mouse would: Ctrl+V pastes it, Tab
# goes to "zoeken" and Enter presses it, Tab goes on to "keuzes tonen" and "aanwijzingen",
# Enter presses each, Esc brings the focus back to the board, and digits solve the cells the
# hints point at. The pointer stays in a corner throughout.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50

easy='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'

keys() {
    xdotool windowfocus --sync "$E2E_WID"
    xdotool key --delay 40 "$@"
}
tabs() {
    local i
    for ((i = 0; i < $1; i++)); do keys Tab; done
}
status_has() { e2e_has_color "$(e2e_status_region)" "$1" 20; }
navy_around() { e2e_has_color "$1" 000080 10; }
# The whole face of command button $1, where its focus mark runs just inside the outline.
command_face() { echo "${L_BTN_W}x${L_C}+$((10 + $1 * (L_BTN_W + 5)))+10"; }

E2E_TITLE='^Zifferon' e2e_start "$binary"
e2e_pointer_away

printf '%s' "$easy" >"$E2E_WORK/easy.txt"
e2e_set_clipboard "$E2E_WORK/easy.txt"
keys ctrl+v
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "Ctrl+V did not paste the puzzle"
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"

# The first Tab reaches "openen" and shows its mark; six more reach "zoeken".
tabs 1
e2e_wait navy_around "$(command_face 0)" || e2e_fail "no focus mark on openen"
tabs 6
e2e_wait navy_around "$(command_face 6)" || e2e_fail "no focus mark on zoeken"
keys Return
e2e_wait e2e_has_color "$(e2e_command_region 6)" D0FFD0 20 || e2e_fail "Enter did not press zoeken"
e2e_wait e2e_has_color "${L_AID_W}x${L_AID_H}+$L_AID_L+$L_BOARD_T" FFD0D0 20 || e2e_fail "no aid column"

# Past "help/info", "keuzes tonen" is the next stop, "aanwijzingen" the one after.
tabs 2
keys Return
# More than $3 dark pixels in the inside of cell ($1, $2): candidates, or a digit.
dark_in() {
    e2e_shot "$E2E_WORK/last.png"
    [ "$(e2e_count_dark "$E2E_WORK/last.png" "$(e2e_inner "$1" "$2")")" -gt "$3" ]
}
candidates_at() { dark_in "$1" "$2" 10; }
e2e_wait candidates_at 3 1 || e2e_fail "Enter on keuzes tonen showed no candidates"
tabs 1
keys Return
e2e_wait status_has 00D000 || e2e_fail "Enter on aanwijzingen gave no hint"
keys Escape

# Digits: each goes into the cell the hint's cursor is on; with the hints on, the cursor
# moves on to the next hint. Ten cells by keyboard.
# The cell of the cursor frame: the first amber pixel of the board, in reading order, lies on
# its top edge.
cursor_cell() {
    e2e_shot "$E2E_WORK/cursor.png"
    local at
    at=$(convert "$E2E_WORK/cursor.png" -crop "$(e2e_board_region)" +repage txt:- |
        grep -m 1 -i '#FFC000' | cut -d: -f1) || true
    [ -n "$at" ] || return 1
    echo "$((${at%,*} / L_C + 1)) $((${at#*,} / L_C + 1))"
}
for move in 1 2 3 4 5 6 7 8 9 10; do
    read -r cx cy < <(cursor_cell) || e2e_fail "no cursor on the board (move $move)"
    digit=${solution:$(((cy - 1) * 9 + cx - 1)):1}
    keys "$digit"
    e2e_wait dark_in "$cx" "$cy" 60 || e2e_fail "digit $digit not drawn at ($cx, $cy)"
    e2e_wait e2e_lacks_color "$(e2e_ring_top "$cx" "$cy")" FFC000 || e2e_fail "the cursor stayed on ($cx, $cy)"
done
e2e_quit
echo "ok: a puzzle played by keyboard"
