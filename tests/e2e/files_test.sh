#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puzzle files where users meet trouble, with the real program: a read-only file is not
# overwritten, a symbolic link stays a link (also one to a file still to be made), a name of 250
# bytes saves, a named pipe neither blocks nor opens, and a move taken back after solving lets the
# user solve on.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50

puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'
# The solution but its last cell, all given: one digit (9 at (9, 9)) solves it.
almost="${solution:0:80}."

# The main window is the one of the window's size; every other window named "Zifferon" is an
# error box.
main_size=766x596
find_main() {
    local w
    for w in $(e2e_windows_named '^Zifferon'); do
        [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry:/ {print $2}')" = $main_size ] && E2E_WID=$w
    done
    [ "$(xdotool getwindowgeometry "$E2E_WID" | awk '/Geometry:/ {print $2}')" = $main_size ]
}
error_boxes() { e2e_windows_named '^Zifferon$' | grep -vx "$E2E_WID" || true; }
# Waits for exactly one error box, closes it and checks that no second one follows.
one_error_box() {
    local box
    e2e_wait test -n "$(error_boxes)" || e2e_fail "no error box: $1"
    box=$(error_boxes)
    [ "$(wc -l <<<"$box")" -eq 1 ] || e2e_fail "more than one error box: $1"
    e2e_close "$box"
    e2e_wait e2e_window_gone "$box" || e2e_fail "the error box did not close"
    for _ in $(seq 1 5); do
        [ -z "$(error_boxes)" ] || e2e_fail "a second error box: $1"
        sleep 0.1
    done
}
# "bewaren" and the path $1 in the save dialog; the dialog asks before it replaces a file, and
# the answer is yes (Dutch "Ja" or English "Yes", by its mnemonic).
save_over() {
    local dialog ask
    e2e_command 1
    dialog=$(e2e_wait_window '^bewaar spel$') || e2e_fail "no save dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    ask=$(E2E_WAIT=5 e2e_wait_window_other '^bewaar spel$' "$dialog") || e2e_fail "no question before replacing"
    xdotool windowfocus --sync "$ask"
    xdotool key j
    sleep 0.3
    e2e_window_gone "$ask" || xdotool key y
    e2e_wait e2e_window_gone "$dialog" || e2e_fail "the save dialog stayed open"
}
# Like e2e_wait_window, but a window other than $2 as well as the main window.
e2e_wait_window_other() {
    local deadline=$((SECONDS + ${E2E_WAIT:-10})) w
    while :; do
        for w in $(e2e_windows_named "$1"); do
            [ "$w" != "$E2E_WID" ] && [ "$w" != "$2" ] && { echo "$w"; return 0; }
        done
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
status_has() { e2e_has_color "$(e2e_status_region)" "$1" "${2:-20}"; }
status_lacks() { e2e_lacks_color "$(e2e_status_region)" "$1"; }
ink() { e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner "$1" "$2")" "$3"; }

mkdir -p "$E2E_WORK/puzzels"

# ---- a read-only file: saving over it is refused, and it stays as it was ------------------------
vast="$E2E_WORK/puzzels/vast.sdk"
e2e_sdk_bytes "$puzzle" 1 >"$vast"
chmod 0444 "$vast"
touch -d '2001-02-03 04:05:06' "$vast"
before=$(stat -c '%a %Y %i' "$vast")
cp "$vast" "$E2E_WORK/vast.orig"

e2e_start "$binary" "$vast"
e2e_wait e2e_title_is "Zifferon : vast.sdk" || e2e_fail "title is '$(e2e_title)'"
e2e_command 4  # opgave/invoeren: one more given digit, so that a save would change the file
e2e_click $(e2e_cell_at 3 1)
xdotool type 4
save_over "$vast"
one_error_box "saving over a read-only file"
cmp "$vast" "$E2E_WORK/vast.orig" || e2e_fail "the read-only file was changed"
[ "$(stat -c '%a %Y %i' "$vast")" = "$before" ] || e2e_fail "mode, time or inode changed: $(stat -c '%a %Y %i' "$vast") was $before"
[ "$(ls -A "$E2E_WORK/puzzels")" = "vast.sdk" ] || e2e_fail "files left: $(ls -A "$E2E_WORK/puzzels")"
echo "ok: a read-only file is refused and left as it was"

# ---- a symbolic link: the linked file gets the puzzle, the link stays ----------------------------
mkdir -p "$E2E_WORK/echt"
echt="$E2E_WORK/echt/puzzel.sdk"
e2e_sdk_bytes "$puzzle" 1 >"$echt"
chmod 0640 "$echt"
ln -s ../echt/puzzel.sdk "$E2E_WORK/puzzels/link.sdk"
save_over "$E2E_WORK/puzzels/link.sdk"
e2e_pointer_away
e2e_wait status_has 000000 || e2e_fail "no 'opgeslagen' after saving through the link"
[ -z "$(error_boxes)" ] || e2e_fail "an error box for the save through the link"
[ -L "$E2E_WORK/puzzels/link.sdk" ] || e2e_fail "the link was replaced by a file"
[ "$(readlink "$E2E_WORK/puzzels/link.sdk")" = "../echt/puzzel.sdk" ] || e2e_fail "the link points elsewhere"
e2e_sdk_bytes "${puzzle:0:2}4${puzzle:3}" 1 >"$E2E_WORK/expected.sdk"
cmp "$echt" "$E2E_WORK/expected.sdk" || e2e_fail "the linked file does not hold the board"
[ "$(stat -c %a "$echt")" = 640 ] || e2e_fail "the linked file's mode became $(stat -c %a "$echt")"
[ "$(ls -A "$E2E_WORK/echt")" = "puzzel.sdk" ] || e2e_fail "files left: $(ls -A "$E2E_WORK/echt")"
echo "ok: saved through a symbolic link"

# ---- a link to a file that does not exist yet, and a name of 250 bytes -----------------------------
# "bewaren" and the path $1 of a file that does not exist yet; should the dialog ask before it
# replaces (a link is there), the answer is yes.
save_new() {
    local dialog ask
    e2e_command 1
    dialog=$(e2e_wait_window '^bewaar spel$') || e2e_fail "no save dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    if ask=$(E2E_WAIT=2 e2e_wait_window_other '^bewaar spel$' "$dialog"); then
        xdotool windowfocus --sync "$ask"
        xdotool key j
        sleep 0.3
        e2e_window_gone "$ask" || xdotool key y
    fi
    e2e_wait e2e_window_gone "$dialog" || e2e_fail "the save dialog stayed open"
}
mkdir -p "$E2E_WORK/nieuw"
ln -s ../nieuw/vandaag.sdk "$E2E_WORK/puzzels/huidig.sdk"
save_new "$E2E_WORK/puzzels/huidig.sdk"
e2e_wait test -f "$E2E_WORK/nieuw/vandaag.sdk" || e2e_fail "the link's target was not made"
[ -L "$E2E_WORK/puzzels/huidig.sdk" ] || e2e_fail "the dangling link was replaced by a file"
[ "$(readlink "$E2E_WORK/puzzels/huidig.sdk")" = "../nieuw/vandaag.sdk" ] || e2e_fail "the link points elsewhere"
cmp "$E2E_WORK/nieuw/vandaag.sdk" "$E2E_WORK/expected.sdk" || e2e_fail "the new file does not hold the board"
[ -z "$(error_boxes)" ] || e2e_fail "an error box for the save through a dangling link"
[ "$(ls -A "$E2E_WORK/nieuw")" = "vandaag.sdk" ] || e2e_fail "files left: $(ls -A "$E2E_WORK/nieuw")"
echo "ok: saved through a link to a file still to be made"

long="$E2E_WORK/puzzels/$(printf 'p%.0s' $(seq 1 246)).sdk"
save_new "$long"
e2e_wait test -f "$long" || e2e_fail "no file with a name of 250 bytes"
cmp "$long" "$E2E_WORK/expected.sdk" || e2e_fail "the file of 250 bytes does not hold the board"
save_over "$long"
e2e_pointer_away
e2e_wait status_has 000000 || e2e_fail "no 'opgeslagen' after replacing the file of 250 bytes"
[ -z "$(error_boxes)" ] || e2e_fail "an error box for a name of 250 bytes"
cmp "$long" "$E2E_WORK/expected.sdk" || e2e_fail "the replaced file of 250 bytes does not hold the board"
[ -z "$(ls -A "$E2E_WORK/puzzels" | grep '^\.')" ] || e2e_fail "files left: $(ls -A "$E2E_WORK/puzzels")"
echo "ok: a name of 250 bytes is saved and replaced"

# ---- a named pipe in the open dialog: an error at once ------------------------------------------
mkfifo "$E2E_WORK/puzzels/pijp.sdk"
e2e_command 0
e2e_file_dialog '^Open spel$' "$E2E_WORK/puzzels/pijp.sdk"
one_error_box "opening a named pipe in the dialog"
[ "$(e2e_title)" = "Zifferon : vast.sdk" ] || e2e_fail "the failed open changed the title to '$(e2e_title)'"
e2e_quit
echo "ok: a named pipe in the open dialog"

# ---- a named pipe on the command line: an error box, and the window keeps answering -------------
E2E_TITLE='^Zifferon' e2e_start "$binary" "$E2E_WORK/puzzels/pijp.sdk"
e2e_wait find_main || e2e_fail "no main window beside the error box"
one_error_box "a named pipe on the command line"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "title is '$(e2e_title)'"
# Still answering: enter a digit and see it drawn.
e2e_command 4
e2e_click $(e2e_cell_at 5 5)
xdotool type 7
e2e_wait e2e_has_color "$(e2e_inner 5 5)" D00000 20 || e2e_fail "the window does not answer after the pipe"
e2e_quit
echo "ok: a named pipe on the command line neither blocks nor opens"

# ---- take a move back after solving, and solve again --------------------------------------------
bijna="$E2E_WORK/puzzels/bijna.sdk"
e2e_sdk_bytes "$almost" 1 >"$bijna"
e2e_start "$binary" "$bijna"
e2e_wait e2e_title_is "Zifferon : bijna.sdk" || e2e_fail "title is '$(e2e_title)'"
e2e_command 6  # zoeken
e2e_click $(e2e_cell_at 9 9)
xdotool type 9
e2e_pointer_away
e2e_wait status_has 0000FF || e2e_fail "no 'oplossing gevonden' in blue"
e2e_shot "$E2E_WORK/last.png"
typed=$(ink 9 9 000000)
[ "$typed" -gt 20 ] || e2e_fail "the typed 9 is not drawn"

# Backspace: the 9 is pointed out, then goes; the blue text goes with it.
xdotool key BackSpace
gone() { e2e_shot "$E2E_WORK/last.png"; [ "$(ink 9 9 000000)" -lt $((typed / 3)) ]; }
e2e_wait gone || e2e_fail "Backspace did not take the 9 back after solving"
e2e_wait status_lacks 0000FF || e2e_fail "the blue text stayed"
# The aids work again: "keuzes tonen" shows the one candidate of (9, 9).
e2e_aid 0
e2e_pointer_away
candidates() { e2e_shot "$E2E_WORK/last.png"; [ "$(e2e_count_dark "$E2E_WORK/last.png" "$(e2e_inner 9 9)")" -gt 5 ]; }
e2e_wait candidates || e2e_fail "no candidate shown in the emptied cell"
# Typing the digit again solves again.
e2e_click $(e2e_cell_at 9 9)
xdotool type 9
e2e_pointer_away
e2e_wait status_has 0000FF || e2e_fail "typing the 9 again did not solve again"

# "zet terug" does the same.
e2e_aid 5
e2e_pointer_away
e2e_wait gone || e2e_fail "zet terug did not take the 9 back after solving"
e2e_wait status_lacks 0000FF || e2e_fail "the blue text stayed after zet terug"
e2e_quit
echo "ok: taking a move back after solving solves on"

# ---- the dialogs start in the folder of the file named on the command line ----------------------
mkdir -p "$E2E_WORK/elders"
e2e_sdk_bytes "$almost" 1 >"$E2E_WORK/puzzels/tweede.sdk"
cd "$E2E_WORK/elders"
e2e_start "$binary" ../puzzels/bijna.sdk
cd - >/dev/null
e2e_wait e2e_title_is "Zifferon : bijna.sdk" || e2e_fail "title is '$(e2e_title)'"
e2e_command 0
e2e_file_dialog '^Open spel$' tweede.sdk
e2e_wait e2e_title_is "Zifferon : tweede.sdk" || e2e_fail "a bare name did not open from the file's folder: '$(e2e_title)'"
e2e_quit
echo "ok: the dialogs start in the folder of the command-line file"
