#!/usr/bin/env bash
# screenshots.sh [PROGRAM]: makes docs/screenshot-main.png, the main window in the middle of
# solving a puzzle with the candidates and a hint shown. Runs the program (built here in
# Release when none is given) on a virtual 1024 x 768 screen, enters a puzzle and plays a few
# moves with xdotool, and saves the window with ImageMagick's import.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/docs/screenshot-main.png"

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

# Cell size 50 on this screen: the layout of the window at that size.
c=50 btn_w=87 board_l=102 board_t=95 aid_l=578 aid_h=35
command() { e2e_click $((10 + $1 * (btn_w + 5) + btn_w / 2)) $((10 + c / 2)); }
aid() { e2e_click $((aid_l + 75)) $((board_t + $1 * (aid_h + 5) + aid_h / 2)); }
cell() { e2e_click $((board_l + ($1 - 1) * c + c / 2)) $((board_t + ($2 - 1) * c + c / 2)); }

E2E_TITLE='^Zifferon' e2e_start "$program"
command 4  # opgave/invoeren
xdotool type --delay 15 '53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79'
command 6  # zoeken
cell 3 1
xdotool type 4
cell 4 1
xdotool type 6
cell 7 2
xdotool type 3
aid 0      # keuzes tonen
aid 1      # aanwijzingen
aid 2      # invullen: one hinted digit, in grey
xdotool mousemove --window "$E2E_WID" 5 590
# Wait for the grey hinted digit and the green hint text.
e2e_wait e2e_has_color "451x451+$board_l+$board_t" B0B0B0 20 || e2e_fail "no hinted digit"
e2e_wait e2e_has_color "451x30+$board_l+556" 00D000 5 || e2e_fail "no hint on the status line"
mkdir -p "$(dirname "$out")"
cp "$E2E_WORK/last.png" "$out"
echo "saved $out"
