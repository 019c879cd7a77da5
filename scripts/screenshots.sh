#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh [PROGRAM]: makes the pictures in docs/ from the real program, run (built here
# in Release when none is given) on a virtual 1024 x 768 screen and driven with xdotool:
#
#   screenshot-main.png   the main window in the middle of solving a puzzle, with the
#                         candidates and a hint shown;
#   screenshot-print.png  the printed page with the puzzle on top and the game so far below,
#                         candidates included, printed to PDF and scaled down to 600 pixels wide;
#   screenshot-help.png   the help window's contents page with a link lit under the pointer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
docs="$root/docs"

if [ -z "${ZIFFERON_E2E_INNER:-}" ]; then
    bash "$root/scripts/deps.sh"
    program=${1:-}
    if [ -z "$program" ]; then
        build="$root/build/release"
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DZIFFERON_BUILD_TESTS=OFF -DZIFFERON_BUILD_BENCH=OFF >/dev/null
        cmake --build "$build" --target zifferon
        program="$build/zifferon"
    fi
    set -- "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
fi

E2E_SCRIPT="${BASH_SOURCE[0]}"
. "$root/tests/e2e/lib.sh"
e2e_enter_display 1024 768 "$@"
program=$1

e2e_layout 50

E2E_TITLE='^Zifferon' e2e_start "$program"
e2e_command 4  # opgave/invoeren
xdotool type --delay 15 '53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79'
e2e_wait e2e_has_color "$(e2e_inner 9 9)" D00000 20 || e2e_fail "the puzzle did not appear"
e2e_click $(e2e_slot_at 0)  # the puzzle on top of the printer page
e2e_command 6  # zoeken
e2e_cell 3 1
xdotool type 4
e2e_cell 4 1
xdotool type 6
e2e_cell 7 2
xdotool type 3
e2e_aid 0      # keuzes tonen
e2e_aid 1      # aanwijzingen
e2e_aid 2      # invullen: one hinted digit, in grey
e2e_pointer_away
# Wait for the grey hinted digit and the green hint text.
e2e_wait e2e_has_color "$(e2e_board_region)" B0B0B0 20 || e2e_fail "no hinted digit"
e2e_wait e2e_has_color "$(e2e_status_region)" 00D000 5 || e2e_fail "no hint on the status line"
mkdir -p "$docs"
cp "$E2E_WORK/last.png" "$docs/screenshot-main.png"
echo "saved $docs/screenshot-main.png"

# The game so far in the bottom slot, "opties afdrukken" ticked, "druk af" to a PDF file.
e2e_click $(e2e_slot_at 1)
e2e_click $((L_OPT_L + 6)) $((L_SLOT_T + L_C * 40 / 200))
e2e_click $(e2e_print_at)
pdf="$E2E_WORK/pagina.pdf"
e2e_file_dialog '^printer pagina als PDF bewaren$' "$pdf"
pdf_done() { [ -f "$pdf" ] && [[ "$(tail -c 16 "$pdf")" == *%%EOF* ]]; }
e2e_wait pdf_done || e2e_fail "no PDF printed"
pdftoppm -r 150 -png -singlefile "$pdf" "$E2E_WORK/page"
convert "$E2E_WORK/page.png" -resize 600x -strip "$docs/screenshot-print.png"
echo "saved $docs/screenshot-print.png"

# "help/info", the pointer on the first link of the contents.
e2e_command 7
help=$(e2e_wait_window '^SUDOKU - help / informatie$') || e2e_fail "no help window"
e2e_move "$help" 250 $((47 + 6 * 16 + 8))
lit() { import -window "$help" "$E2E_WORK/help.png"; [ "$(e2e_count_color "$E2E_WORK/help.png" 600x16+30+$((47 + 6 * 16)) 0F0FBF)" -gt 1000 ]; }
e2e_wait lit || e2e_fail "the help window shows no lit link"
cp "$E2E_WORK/help.png" "$docs/screenshot-help.png"
echo "saved $docs/screenshot-help.png"
xdotool key Escape
e2e_wait e2e_window_gone "$help" || e2e_fail "the help window did not close"
e2e_quit
