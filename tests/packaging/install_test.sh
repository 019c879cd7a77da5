#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs the build into a scratch folder and checks what a desktop
# needs to offer Zifferon in its menu and to open *.sdk files with it; then builds the Debian
# package and checks its contents and dependencies.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
[ -x "$root/bin/zifferon" ] || fail "no program"
desktop="$root/share/applications/zifferon.desktop"
[ -f "$desktop" ] || fail "no menu entry"
grep -qx 'Exec=zifferon %f' "$desktop" || fail "the menu entry does not pass the file on"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "menu categories"
grep -qx 'MimeType=application/x-zifferon-puzzle;' "$desktop" || fail "the entry does not claim .sdk files"
grep -q '^Comment\[nl\]=' "$desktop" || fail "no Dutch comment"
[ -f "$root/share/icons/hicolor/scalable/apps/zifferon.svg" ] || fail "no icon"

# The file type, as the system's mime database compiles it.
mime="$root/share/mime"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$mime"
    grep -q '^application/x-zifferon-puzzle:\*\.sdk$' "$mime/globs" || fail "*.sdk is not mapped to the puzzle type"
fi

# The Debian package.
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/zifferon_*_amd64.deb)
info=$(dpkg-deb -f "$deb" Package Depends Section)
echo "$info"
grep -q '^Package: zifferon$' <<<"$info" || fail "package name"
grep -q 'libqt6widgets6' <<<"$info" || fail "no Qt dependency found"
grep -q 'fonts-liberation' <<<"$info" || fail "no font dependency"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zifferon ./usr/share/applications/zifferon.desktop \
         ./usr/share/mime/packages/zifferon-puzzle.xml ./usr/share/icons/hicolor/scalable/apps/zifferon.svg; do
    grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done
echo "ok: installed and packaged"
