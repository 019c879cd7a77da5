#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# random_test.sh PROGRAM [EVENTS [SEED]]: a seeded run of random keys and clicks on the real
# program through the X server, on every control that stays inside the window (not "openen",
# "bewaren", "help/info", "druk af", "printer setup" or the website link). Afterwards the
# program must still be running, show no other window, and answer at once: "bord/wissen" empties
# the board and a digit typed after "opgave/invoeren" is drawn.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
binary=$1 events=${2:-500} seed=${3:-4711}
e2e_layout 50

# A puzzle on the clipboard, for the pastes among the clicks.
puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
e2e_puzzle_text "$puzzle" "$puzzle" >"$E2E_WORK/puzzle.txt"
e2e_set_clipboard "$E2E_WORK/puzzle.txt"

E2E_TITLE='^Zifferon' e2e_start "$binary"
RANDOM=$seed
keys=(0 1 2 3 4 5 6 7 8 9 5 7 space Left Right Up Down BackSpace Delete Escape a)
commands=(2 3 4 5 6)
# The events go to xdotool in chains of 25, one process for each chain: a process of its own
# for every event would take ten times as long.
chain=()
click_at() { chain+=(mousemove --window "$E2E_WID" "$1" "$2" mousedown 1 mouseup 1); }
start=$SECONDS
for i in $(seq 1 "$events"); do
    r=$((RANDOM % 100))
    if [ $r -lt 40 ]; then
        chain+=(key "${keys[RANDOM % ${#keys[@]}]}")
    elif [ $r -lt 52 ]; then
        click_at $(e2e_command_at "${commands[RANDOM % ${#commands[@]}]}")
    elif [ $r -lt 72 ]; then
        click_at $(e2e_aid_at $((RANDOM % 6)))
    elif [ $r -lt 92 ]; then
        click_at $((L_BOARD_L + RANDOM % L_BOARD)) $((L_BOARD_T + RANDOM % L_BOARD))
    elif [ $r -lt 96 ]; then
        click_at $(e2e_slot_at $((RANDOM % 2)))
    elif [ $r -lt 97 ]; then
        click_at $(e2e_erase_at)
    else
        chain+=(mousemove --window "$E2E_WID" $((RANDOM % 766)) $((RANDOM % 596)))
    fi
    if [ $((i % 25)) -eq 0 ] || [ "$i" -eq "$events" ]; then
        # A pause now and then, so that the timer's jobs get their ticks in between.
        [ $((i % 100)) -eq 0 ] && chain+=(sleep 0.4)
        xdotool "${chain[@]}"
        chain=()
        kill -0 "$E2E_PID" 2>/dev/null ||
            e2e_fail "the program ended by event $i (seed $seed): $(tail -5 "$E2E_WORK/stderr")"
    fi
done
run_time=$((SECONDS - start))

# Still there, and alone: no dialog or message box came up.
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
others=$(e2e_windows_named . | grep -vx "$E2E_WID" || true)
[ -z "$others" ] || e2e_fail "other windows: $(for w in $others; do xdotool getwindowname "$w"; done)"

# Answers: Esc ends a pending job, "bord/wissen" empties the board, a typed given digit shows.
xdotool key Escape
e2e_command 3
e2e_pointer_away
e2e_wait e2e_title_is "Zifferon : " || e2e_fail "bord/wissen did not retitle the window"
for colour in D00000 000000 B0B0B0; do
    e2e_wait e2e_lacks_color "$(e2e_board_region)" $colour || e2e_fail "the board was not emptied ($colour)"
done
e2e_command 4
xdotool type 7
e2e_wait e2e_has_color "$(e2e_inner 1 1)" D00000 20 || e2e_fail "the typed 7 did not appear"
e2e_quit
echo "ok: $events random events (seed $seed) in ${run_time}s, the program answers"
