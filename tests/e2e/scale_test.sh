#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scale_test.sh PROGRAM SCALE: the real program at QT_SCALE_FACTOR=SCALE, on a screen of
# 1024 x 768 logical pixels, starts with cell size 50 and a window of the ratio-1 client size
# times SCALE; the board's frame, its box lines and the status line sit at SCALE times their
# ratio-1 places. A typed digit is drawn at the screen's resolution (at a whole SCALE no
# k x k block picture), and closing the window ends the program with status 0.
E2E_SCRIPT=$0
export E2E_SCALE=$2
. "$(dirname "$0")/lib.sh"
e2e_enter_display "$(e2e_scaled 1024)" "$(e2e_scaled 768)" "$@"
binary=$1 scale=$2

e2e_layout 50
E2E_TITLE='^Zifferon$' e2e_start "$binary"
want="$(e2e_scaled 766)x$(e2e_scaled 596)"
[ "$(e2e_window_size)" = "$want" ] || e2e_fail "window size is $(e2e_window_size), expected $want"

shot="$E2E_WORK/start.png"
e2e_shot "$shot"
# Logical pixel (x, y) has colour $3 on the screen: its first screen pixel at a whole scale; at a
# fractional one, where a child widget starts between two screen pixels, one of the screen
# pixels next to it along the axis $4 (x or y) will do.
expect_at() {
    local x y d
    x=$(e2e_scaled "$1") y=$(e2e_scaled "$2")
    if [ "$scale" = "${scale%.*}" ]; then
        e2e_expect_pixel "$shot" "$x" "$y" "$3"
        return
    fi
    for d in 0 -1 1; do
        if [ "$4" = x ]; then
            [ "$(e2e_pixel "$shot" $((x + d)) "$y")" = "$3" ] && return
        else
            [ "$(e2e_pixel "$shot" "$x" $((y + d)))" = "$3" ] && return
        fi
    done
    e2e_fail "no $3 next to ($x, $y)"
}
expect_at 540 570 E0FFE0 x                                       # status line
expect_at $((L_BOARD_L - 2)) $((L_BOARD_T + 100)) 000000 x         # frame, left
expect_at $((L_BOARD_L + L_BOARD + 1)) $((L_BOARD_T + 100)) FFFF00 x # frame, right
for box in 0 1 2 3; do  # the red box lines
    expect_at $((L_BOARD_L + box * 150)) $((L_BOARD_T + 25)) FF0000 x
    expect_at $((L_BOARD_L + 25)) $((L_BOARD_T + box * 150)) FF0000 y
done
if [ "$scale" = "${scale%.*}" ]; then  # a whole scale k: each line exactly k pixels wide
    x=$(e2e_scaled $((L_BOARD_L + 150))) y=$(e2e_scaled $((L_BOARD_T + 25)))
    e2e_expect_pixel "$shot" $((x + scale - 1)) "$y" FF0000
    [ "$(e2e_pixel "$shot" $((x + scale)) "$y")" != FF0000 ] || e2e_fail "box line wider than $scale pixels"
    [ "$(e2e_pixel "$shot" $((x - 1)) "$y")" != FF0000 ] || e2e_fail "box line starts early"
fi

# "opgave/invoeren" and a 7 in the first cell: a dark red digit.
e2e_command 4
xdotool type 7
e2e_wait e2e_has_color "$(e2e_inner 1 1)" D00000 10 || e2e_fail "the typed 7 did not appear"
if [ "$scale" = "${scale%.*}" ] && [ "$scale" -gt 1 ]; then
    # Shrunk to logical pixels and blown up again, a picture drawn at ratio 1 and scaled up
    # would come back unchanged; one drawn at the full resolution does not.
    region=$(e2e_scaled_region "$(e2e_inner 1 1)")
    convert "$E2E_WORK/last.png" -crop "$region" +repage "$E2E_WORK/digit.png"
    convert "$E2E_WORK/digit.png" -sample "$((100 / scale))%" -sample "$((100 * scale))%" "$E2E_WORK/blocky.png"
    changed=$(compare -metric AE "$E2E_WORK/digit.png" "$E2E_WORK/blocky.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 20 ] || e2e_fail "the digit looks scaled up ($changed pixels differ)"
fi
e2e_quit
echo "ok: scale $scale, window $want"
