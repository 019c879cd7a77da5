#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new user's first session with the real program, step by step, each step checked by what a
# person would see: the title, the colour of the status line, the digits in their cells, the
# bytes of the saved file, the clipboard's text and the printed page.
#
#   enter a puzzle, save it, erase the board, open it again, solve part of it by hand (with
#   one clash), show candidates and hints, reduce, fill the rest, take back a move, copy the
#   board, erase it and paste it back, print it to a PDF file, read the help and follow a
#   link, close the program.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1
e2e_layout 50
E2E_WAIT=10

puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'

# Amber, the top edge of the cursor frame.
cursor_on() { e2e_has_color "$(e2e_ring_top "$1" "$2")" FFC000 20; }
status_has() { e2e_has_color "$(e2e_status_region)" "$1" "${2:-20}"; }
ink() { e2e_count_color "$E2E_WORK/last.png" "$(e2e_inner "$1" "$2")" "$3"; }
# Candidates are small black digits whose edges are softened.
candidate_ink() { e2e_count_dark "$E2E_WORK/last.png" "$(e2e_inner "$1" "$2")"; }
has_candidates() { e2e_shot "$E2E_WORK/last.png"; [ "$(candidate_ink "$1" "$2")" -gt 5 ]; }
step() { echo "ok: $* (${SECONDS}s)"; }

E2E_TITLE='^Zifferon$' e2e_start "$binary"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "title is '$(e2e_title)'"

# ---- enter a puzzle: "opgave/invoeren", then a digit or a blank for each cell ------------------
e2e_command 4
xdotool type --delay 15 "${puzzle//./ }"
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the typed puzzle did not appear"
for cell in "1 1" "5 2" "3 3" "8 7" "5 9"; do
    [ "$(ink $cell D00000)" -gt 20 ] || e2e_fail "no given digit at ($cell)"
done
step "puzzle entered"

# ---- save it: "bewaren", a full path typed into Qt's own save dialog ---------------------------
mkdir -p "$E2E_WORK/mijn spellen"
saved="$E2E_WORK/mijn spellen/eerste.sdk"
e2e_command 1
e2e_file_dialog '^bewaar spel$' "$saved"
e2e_wait test -f "$saved" || e2e_fail "no file saved"
# Never-filled cells keep the kind of a given digit, so every flag byte is 1.
e2e_sdk_bytes "$puzzle" 1 >"$E2E_WORK/expected.sdk"
cmp "$saved" "$E2E_WORK/expected.sdk" || e2e_fail "the saved file differs from the board"
e2e_pointer_away
e2e_wait status_has 000000 || e2e_fail "no status text after saving"
[ "$(e2e_title)" = "Zifferon" ] || e2e_fail "saving changed the title to '$(e2e_title)'"
step "saved 162 bytes"

# ---- "bord/wissen", then "openen" ---------------------------------------------------------------
e2e_command 3
e2e_wait e2e_title_is "Zifferon : " || e2e_fail "title after bord/wissen is '$(e2e_title)'"
e2e_wait e2e_lacks_color "$(e2e_board_region)" D00000 || e2e_fail "the board was not erased"
e2e_command 0
e2e_file_dialog '^Open spel$' "$saved"
e2e_wait e2e_title_is "Zifferon : eerste.sdk" || e2e_fail "title after openen is '$(e2e_title)'"
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the opened puzzle is not drawn"
[ "$(ink 1 1 D00000)" -gt 20 ] || e2e_fail "no given 5 at (1, 1) after opening"
step "erased and opened again"

# ---- "zoeken", and solve rows 1 to 7 by hand --------------------------------------------------
e2e_command 6
e2e_wait e2e_has_color "$((L_AID_W))x$((L_AID_H))+$L_AID_L+$L_BOARD_T" FFD0D0 20 || e2e_fail "no aid column"
e2e_cell 3 1
xdotool type 5  # a 5 is in row 1 already
e2e_pointer_away
e2e_wait status_has FF0000 || e2e_fail "the clash is not named in red"
[ "$(ink 3 1 000000)" -eq 0 ] || e2e_fail "the clashing 5 was placed"
xdotool type 4
e2e_wait e2e_has_color "$(e2e_inner 3 1)" 000000 20 || e2e_fail "the 4 at (3, 1) is not drawn in black"
[ "$(e2e_count_color "$E2E_WORK/last.png" "$(e2e_status_region)" FF0000)" -eq 0 ] || e2e_fail "the red text stayed"
# The rest of rows 1 to 7: Right to the next cell, the solution's digit where it is empty.
keys=()
for i in $(seq 3 62); do
    keys+=(Right)
    [ "${puzzle:$i:1}" = "." ] && keys+=("${solution:$i:1}")
done
xdotool key --delay 15 "${keys[@]}"
e2e_wait e2e_has_color "$(e2e_inner 9 7)" 000000 20 || e2e_fail "the typed rows did not arrive"
for cell in "4 1" "1 3" "8 4" "5 5" "1 7"; do
    [ "$(ink $cell 000000)" -gt 20 ] || e2e_fail "no typed digit at ($cell)"
done
step "rows 1 to 7 solved by hand, one clash refused"

# ---- "keuzes tonen", "aanwijzingen", "reductie" ------------------------------------------------
e2e_aid 0
e2e_pointer_away
e2e_wait has_candidates 1 8 || e2e_fail "no candidates in (1, 8)"
e2e_aid 1
e2e_pointer_away
e2e_wait status_has 00D000 || e2e_fail "no hint in green"
# The hint is the single 8 at (2, 8): the cursor goes there.
e2e_wait cursor_on 2 8 || e2e_fail "the cursor did not go to the hinted cell (2, 8)"
before=$(candidate_ink 1 9)  # the candidates 2 and 3
e2e_aid 4
e2e_pointer_away
# Column 1 of group 7 keeps 2 for (1, 8) and 3 for (1, 9): one candidate fewer in (1, 9), and
# the hint that the narrowed sets give is the 2 at (1, 8).
e2e_wait cursor_on 1 8 || e2e_fail "reductie did not lead to the hint at (1, 8)"
e2e_wait status_has 00D000 || e2e_fail "no hint in green after reductie"
after=$(candidate_ink 1 9)
[ "$after" -gt 0 ] && [ "$after" -lt "$before" ] || e2e_fail "candidates of (1, 9): $before pixels, after reductie $after"
step "candidates, hint, reduction ($before -> $after candidate pixels in (1, 9))"

# ---- "alle invullen" until "oplossing gevonden" ------------------------------------------------
e2e_aid 3
e2e_pointer_away
E2E_WAIT=20 e2e_wait status_has 0000FF || e2e_fail "no solution found"
for cell in "1 8" "4 9" "7 9"; do
    [ "$(ink $cell B0B0B0)" -gt 20 ] || e2e_fail "no hinted digit in grey at ($cell)"
done
step "solved by alle invullen"

# ---- "zet terug": the hinted digits go at once, the last typed one after the tick ---------------
e2e_shot "$E2E_WORK/last.png"
typed=$(ink 9 7 000000)
e2e_aid 5
e2e_pointer_away
e2e_wait e2e_lacks_color "$(e2e_board_region)" B0B0B0 || e2e_fail "the hinted digits were not taken back"
e2e_wait cursor_on 9 7 || e2e_fail "the cursor does not point out the last typed move"
# Then only its candidate, a small 4, is left in the cell. (The hint shown after the tick is
# that 4, so the cursor stays where it is.)
gone() { e2e_shot "$E2E_WORK/last.png"; [ "$(ink 9 7 000000)" -lt $((typed / 3)) ]; }
e2e_wait gone || e2e_fail "the typed 4 at (9, 7) did not disappear"
step "zet terug"

# ---- copy, "bord/wissen", paste back --------------------------------------------------------------
board="${solution:0:62}.${puzzle:63}"
e2e_puzzle_text "$board" "$puzzle" >"$E2E_WORK/board.txt"
printf 'iets anders' >"$E2E_WORK/other.txt"
e2e_set_clipboard "$E2E_WORK/other.txt"
e2e_command 2
e2e_pointer_away
e2e_wait e2e_clipboard_is "$E2E_WORK/board.txt" || e2e_fail "the clipboard does not hold the board"
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"
e2e_command 3
e2e_pointer_away
e2e_wait e2e_lacks_color "$(e2e_board_region)" 000000 || e2e_fail "the board was not erased"
e2e_command 2
e2e_pointer_away
e2e_wait e2e_has_color "$(e2e_inner 3 1)" 000000 20 || e2e_fail "the pasted board is not drawn"
[ "$(ink 1 1 D00000)" -gt 20 ] && [ "$(ink 9 9 D00000)" -gt 20 ] || e2e_fail "the given digits did not come back"
[ "$(ink 9 7 000000)" -eq 0 ] || e2e_fail "the empty cell (9, 7) came back filled"
e2e_wait e2e_lacks_color "$(e2e_command_region 2)" D0FFD0 || e2e_fail "klembord stayed down"
e2e_set_clipboard "$E2E_WORK/other.txt"
e2e_command 2
e2e_wait e2e_clipboard_is "$E2E_WORK/board.txt" || e2e_fail "the pasted board copies differently"
step "copied, erased, pasted back"

# ---- the board in the top print slot, "druk af" to a PDF file ---------------------------------
e2e_click $(e2e_slot_at 0)
e2e_pointer_away
e2e_wait e2e_has_color "$((L_C - 4))x$((L_C - 4))+$((L_AID_L + 2))+$((L_SLOT_T + 2))" 000000 20 ||
    e2e_fail "the top slot button shows no sudoku"
pdf="$E2E_WORK/pagina.pdf"
e2e_click $(e2e_print_at)
e2e_file_dialog '^printer pagina als PDF bewaren$' "$pdf"
pdf_done() { [ -f "$pdf" ] && [[ "$(tail -c 16 "$pdf")" == *%%EOF* ]]; }
e2e_wait pdf_done || e2e_fail "no PDF file printed"
pdftoppm -r 300 -aa no -aaVector no -png -singlefile "$pdf" "$E2E_WORK/page"
page="$E2E_WORK/page.png"
# The pale yellow of the shaded groups marks the top grid, 1500 pixels square.
read -r sw sh sx sy < <(convert "$page" -fill white +opaque '#FFFFD0' -format '%@\n' info: | tr 'x+' '  ')
[ "$sw" -ge 1490 ] && [ "$sw" -le 1500 ] && [ "$sh" -ge 1490 ] && [ "$sh" -le 1500 ] ||
    e2e_fail "the shaded grid is ${sw}x${sh}"
left=$((sx - 3)) top=$((sy - 3))
count_page() { e2e_count_color "$page" "$1" "$2"; }
cell_box() { echo "130x130+$((left + 167 * ($1 - 1) + 18))+$((top + 167 * ($2 - 1) + 18))"; }
[ "$(count_page "8x400+$((left + 496))+$((top + 50))" 000000)" -ge 2400 ] || e2e_fail "no group line at 500"
[ "$(count_page "8x100+$((left + 163))+$((top + 30))" 000000)" -ge 150 ] || e2e_fail "no cell line at 167"
for cell in "1 1" "3 1" "5 5" "9 9"; do
    [ "$(count_page "$(cell_box $cell)" 000000)" -gt 500 ] || e2e_fail "no printed digit in ($cell)"
done
[ "$(count_page "$(cell_box 1 8)" FFFFD0)" -eq 16900 ] || e2e_fail "the empty cell (1, 8) is not plain pale yellow"
[ "$(count_page "$(cell_box 5 2)" FFFFFF)" -gt 8000 ] || e2e_fail "the group at the top centre is not white"
# No bottom grid, and the footer in blue.
[ "$(count_page "1500x1500+$left+$((top + 1600))" 000000)" -eq 0 ] || e2e_fail "ink where the empty bottom slot is"
page_h=$(identify -format %h "$page")
[ "$(count_page "1600x200+$((left - 300))+$((page_h - 200))" 0000FF)" -gt 500 ] || e2e_fail "no footer in blue"
# The file name is asked once: the next "druk af" prints to the same file without a dialog.
rm "$pdf"
e2e_click $(e2e_print_at)
e2e_wait pdf_done || e2e_fail "the second print did not reach the PDF file"
[ -z "$(e2e_windows_named '^printer pagina als PDF bewaren$')" ] || e2e_fail "the PDF file name was asked again"
step "printed to PDF"

# ---- "help/info": page 1 beside the main window, a link, Esc ------------------------------------
e2e_command 7
help=$(e2e_wait_window '^SUDOKU - help / informatie$') || e2e_fail "no help window"
main_pos=$(xdotool getwindowgeometry "$E2E_WID" | awk '/Position:/ {print $2}')
help_pos=$(xdotool getwindowgeometry "$help" | awk '/Position:/ {print $2}')
[ "$help_pos" = "$((${main_pos%,*} + 20)),$((${main_pos#*,} + 20))" ] ||
    e2e_fail "help window at $help_pos, main window at $main_pos"
help_shot() { import -window "$help" "$E2E_WORK/help.png"; }
help_count() { e2e_count_color "$E2E_WORK/help.png" "$1" "$2"; }
# At cell size 50 the subtitle is 500 x 30 at (10, 5), the page number 37 x 30 at (623, 5), the
# help box 650 x 450 at (10, 47), and its body row r lies at r x 16 in the box.
subtitle=500x30+10+5 number=37x30+623+5 box_y=47
crop() { convert "$E2E_WORK/help.png" -crop "$1" +repage "$E2E_WORK/$2.png"; }
differs() { ! compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" null: 2>/dev/null; }
page_shown() { help_shot; [ "$(help_count 600x400+30+$((box_y + 20)) F0F0C0)" -gt 1000 ] && [ "$(help_count $subtitle 0000FF)" -gt 20 ]; }
e2e_wait page_shown || e2e_fail "the help window shows no page"
crop $subtitle title1
crop $number number1
# Row 7 of the contents links to the page on entering a puzzle: lit under the pointer (dark
# blue, the page colour's inverse OR $A00000), and a click leads there.
row_y=$((box_y + 7 * 16))
e2e_move "$help" 200 $((row_y + 8))
lit() { help_shot; [ "$(help_count 600x16+30+$row_y 0F0FBF)" -gt 1000 ]; }
e2e_wait lit || e2e_fail "the link row does not light up"
xdotool mousedown 1 mouseup 1
turned() { help_shot; crop $number number2; differs number1 number2; }
e2e_wait turned || e2e_fail "the link did not change the page number"
crop $subtitle title2
differs title1 title2 || e2e_fail "the link did not change the subtitle"
# Home brings page 1 back as it was; Esc closes the window and the help button comes up.
xdotool windowfocus --sync "$help"
xdotool key Home
home() { help_shot; crop $number number3; crop $subtitle title3; ! differs number1 number3 && ! differs title1 title3; }
e2e_wait home || e2e_fail "Home did not show page 1 again"
xdotool key Escape
e2e_wait e2e_window_gone "$help" || e2e_fail "Esc did not close the help window"
e2e_wait e2e_lacks_color "$(e2e_command_region 7)" D0FFD0 || e2e_fail "the help button stayed down"
step "help: page 1 beside the window, a link followed, Home, Esc"

# ---- close the program ------------------------------------------------------------------------------
e2e_quit
step "the program closed"
