# Helpers for end-to-end tests: the real program on a virtual X display, driven by xdotool
# and looked at through screenshots. Source this file; call e2e_enter_display first.

set -euo pipefail

# Re-runs the calling script inside xvfb-run with a screen of $1 x $2 pixels, unless it
# already runs there.
e2e_enter_display() {
    local width=$1 height=$2
    shift 2
    if [ -z "${ZIFFERON_E2E_INNER:-}" ]; then
        export ZIFFERON_E2E_INNER=1
        exec xvfb-run -a -s "-screen 0 ${width}x${height}x24 -nolisten tcp" bash "$E2E_SCRIPT" "$@"
    fi
    E2E_WORK=$(mktemp -d)
    export XDG_RUNTIME_DIR="$E2E_WORK/xdg"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    if [ -n "${E2E_PID:-}" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
    fi
    if [ -n "${E2E_KEEP:-}" ]; then
        echo "kept $E2E_WORK"
    else
        rm -rf "$E2E_WORK"
    fi
}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_WID:-}" ]; then
        local shot="${E2E_FAIL_SHOT:-/tmp/zifferon-e2e-fail-$$.png}"
        import -window "$E2E_WID" "$shot" 2>/dev/null && echo "screenshot: $shot" >&2
    fi
    exit 1
}

# Starts the program ($1, then its arguments) and waits until its window titled
# like the regex $E2E_TITLE (default: starts with Zifferon) is visible. Sets E2E_WID.
e2e_start() {
    local binary=$1
    shift
    "$binary" "$@" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr" &
    E2E_PID=$!
    E2E_WID=""
    local i
    for i in $(seq 1 100); do
        E2E_WID=$(xdotool search --onlyvisible --name "${E2E_TITLE:-^Zifferon}" 2>/dev/null | head -n 1 || true)
        [ -n "$E2E_WID" ] && break
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "program ended at start: $(cat "$E2E_WORK/stderr")"
        sleep 0.1
    done
    [ -n "$E2E_WID" ] || e2e_fail "no window appeared"
    sleep 0.5  # let the first paint finish
}

# Takes a screenshot of the program's window into $1.
e2e_shot() {
    import -window "$E2E_WID" "$1"
}

# Prints the colour of pixel ($2, $3) of image $1 as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

e2e_expect_pixel() {
    local image=$1 x=$2 y=$3 want=$4 got
    got=$(e2e_pixel "$image" "$x" "$y")
    [ "$got" = "$want" ] || e2e_fail "pixel ($x,$y) is $got, expected $want"
}

e2e_window_size() {
    xdotool getwindowgeometry "$E2E_WID" | awk '/Geometry:/ {print $2}'
}

e2e_title() {
    xdotool getwindowname "$E2E_WID"
}

# Counts the pixels of colour RRGGBB ($3) inside the region WxH+X+Y ($2) of image $1.
e2e_count_color() {
    convert "$1" -crop "$2" +repage txt:- | grep -ci "#$3" || true
}

# Runs "$@" again and again until it succeeds; fails after $E2E_WAIT seconds (default 10).
e2e_wait() {
    local deadline=$((SECONDS + ${E2E_WAIT:-10}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Succeeds when a fresh screenshot holds more than $3 pixels of colour RRGGBB ($2) inside the
# region WxH+X+Y ($1) of the window. The screenshot stays in $E2E_WORK/last.png.
e2e_has_color() {
    e2e_shot "$E2E_WORK/last.png"
    [ "$(e2e_count_color "$E2E_WORK/last.png" "$1" "$2")" -gt "$3" ]
}

# Moves the pointer to ($1, $2) of the window and clicks the left button there.
e2e_click() {
    xdotool mousemove --window "$E2E_WID" --sync "$1" "$2"
    xdotool click 1
}
