#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new puzzle in the real window: Ctrl+N opens the level dialog, Enter takes the level shown,
# and the puzzle's digits appear on the board as given digits with the level on the status
# line; the level chosen is kept for the next run. The settings go to a scratch folder.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50
export XDG_CONFIG_HOME="$E2E_WORK/config"

keys() {
    xdotool windowfocus --sync "$1"
    shift
    xdotool key --delay 30 "$@"
}
# The number of cells that show a given digit (D00000).
given_cells() {
    e2e_shot "$E2E_WORK/last.png"
    local x y n=0
    for y in 1 2 3 4 5 6 7 8 9; do
        for x in 1 2 3 4 5 6 7 8 9; do
            [ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner "$x" "$y")" D00000)" -gt 20 ] && n=$((n + 1))
        done
    done
    echo "$n"
}
at_least_17_givens() { [ "$(given_cells)" -ge 17 ]; }

E2E_TITLE='^Zifferon' e2e_start "$binary"
[ "$(given_cells)" -eq 0 ] || e2e_fail "the board is not empty at start"

# The dialog starts on "gemiddeld"; Up chooses "makkelijk", Enter takes it.
keys "$E2E_WID" ctrl+n
dialog=$(e2e_wait_window '^nieuwe puzzel$') || e2e_fail "Ctrl+N opened no dialog"
keys "$dialog" Up Return
e2e_wait e2e_window_gone "$dialog" || e2e_fail "Enter did not close the dialog"
E2E_WAIT=20 e2e_wait at_least_17_givens || e2e_fail "no new puzzle on the board"
e2e_wait e2e_title_is "Zifferon : " || e2e_fail "the title still names a file: $(e2e_title)"
grep -q 'niveau=makkelijk' "$XDG_CONFIG_HOME/Zifferon/Zifferon.conf" ||
    e2e_fail "the level was not kept: $(cat "$XDG_CONFIG_HOME/Zifferon/Zifferon.conf" 2>&1)"
echo "ok: Ctrl+N and Enter put a new puzzle on the board ($(given_cells) givens)"

# The new puzzle is solved as an opened one is: "zoeken" finds one solution (no red text).
e2e_command 6
e2e_pointer_away
sleep 0.3
e2e_shot "$E2E_WORK/last.png"
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" FF0000)" -eq 0 ] ||
    e2e_fail "zoeken found the new puzzle without one solution"
echo "ok: the new puzzle has one solution"
