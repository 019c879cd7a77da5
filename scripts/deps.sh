#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing Zifferon need, when
# they are missing. Uses apt-get as root, sudo apt-get otherwise.
# deps.sh --only PACKAGE...: the same for just the packages named (used by fuzz.sh).
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config  # the build
    qt6-base-dev                       # Qt 6 Widgets, PrintSupport, Test, offscreen and xcb plugins
    fonts-liberation                   # "Arial" resolves to Liberation Sans with the right metrics
    libgtest-dev libbenchmark-dev      # GoogleTest, Google Benchmark
    libqqwing-dev                      # the solver the benchmark compares ours with
    xvfb xauth xdotool imagemagick     # the program on a virtual display, driven and looked at
    poppler-utils xclip                # printed pages to pictures; the X clipboard from outside
    python3                            # closes a window as its close box does (tests/e2e)
    dpkg-dev shared-mime-info          # the Debian package's dependencies; the .sdk file type
    lintian appstream desktop-file-utils man-db  # the package, metainfo, menu entry and manual checks
    qt6-translations-l10n              # Qt's own Dutch texts for the file, message and print dialogs
    qt6-wayland weston                 # Wayland: the platform plugin and a headless compositor to test on
    dbus at-spi2-core python3-pyatspi  # a D-Bus session, the accessibility bus and a screen reader's view
    orca speech-dispatcher             # the screen reader; tests read what it says in its debug output
    x11-utils                          # xprop: the X11 window's class
    strace time                        # the start: no print server before the first paint; its CPU and memory
)
if [ "${1:-}" = "--only" ]; then
    shift
    packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
