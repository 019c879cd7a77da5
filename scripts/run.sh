#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zifferon (Release) and starts it; an optional first argument names a .sdk file.
# Without a display it starts the program on a virtual one, saves a screenshot and says where.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZIFFERON_BUILD_TESTS=OFF -DZIFFERON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target zifferon

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/zifferon" "$@"
fi

shot="$root/build/zifferon-screenshot.png"
echo "No display found: starting Zifferon on a virtual one for a screenshot."
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    bash "$root/scripts/screenshot.sh" "$shot" "$build/zifferon" "$@"
echo "Screenshot of the window after start-up: $shot"
