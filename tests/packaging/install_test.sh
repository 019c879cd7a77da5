#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh BUILD_DIR: installs the build into a scratch folder and checks what a desktop
# needs to offer Zifferon in its menu, in a software centre and as the opener of *.sdk files,
# and the manual pages; then builds the Debian package and checks its contents, dependencies
# and, with lintian, that Debian's own package checker has nothing to say against it.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=nl.wexmoor.zifferon

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
[ -x "$root/games/zifferon" ] || fail "no program in /usr/games"
[ ! -e "$root/bin/zifferon" ] || fail "the program is also in /usr/bin"
desktop="$root/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no menu entry $id.desktop"
grep -qx 'Exec=/usr/games/zifferon %f' "$desktop" || fail "the menu entry does not run /usr/games/zifferon with the file"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "menu categories"
grep -qx 'MimeType=application/x-zifferon-puzzle;' "$desktop" || fail "the entry does not claim .sdk files"
grep -q '^Comment\[nl\]=' "$desktop" || fail "no Dutch comment"
[ -f "$root/share/icons/hicolor/scalable/apps/zifferon.svg" ] || fail "no icon"
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    echo "note: desktop-file-validate is not installed; skipped"
fi

# The AppStream metainfo: the same id as the menu entry, and valid to the software centres.
metainfo="$root/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -q '<mediatype>application/x-zifferon-puzzle</mediatype>' "$metainfo" || fail "the metainfo does not provide the .sdk type"
[ "$(grep -c '<image type="source"[^>]*>https://[^<]*/screenshot-\(main\|help\|print\)\.png</image>' "$metainfo")" -eq 3 ] ||
    fail "the metainfo lacks the three screenshots at https addresses"
for shot in main help print; do
    [ -f "$(dirname "$0")/../../docs/screenshot-$shot.png" ] || fail "docs/screenshot-$shot.png is gone"
done
if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    ! grep -q '^[EW]:' <<<"$out" || fail "appstreamcli validate: $out"
else
    echo "note: appstreamcli is not installed; skipped"
fi

# The manual pages, English and Dutch, render without a warning.
for page in "$root/share/man/man6/zifferon.6.gz" "$root/share/man/nl/man6/zifferon.6.gz"; do
    [ -f "$page" ] || fail "no manual page $page"
    if command -v man >/dev/null; then
        out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt") || fail "man $page: $out"
        [ -z "$out" ] || fail "man $page: $out"
        for part in '\-\-help' '\-\-version' 'Ctrl+V' '162' 'SUDOKU - puzzle'; do
            grep -q -- "$part" "$work/page.txt" || fail "$page does not mention '$part'"
        done
    fi
done
[ -f "$root/share/doc/zifferon/copyright" ] || fail "no copyright file"
grep -q '^License: GPL-3+$' "$root/share/doc/zifferon/copyright" || fail "the copyright file does not name GPL-3+"

# The file type, as the system's mime database compiles it.
mime="$root/share/mime"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$mime"
    grep -q '^application/x-zifferon-puzzle:\*\.sdk$' "$mime/globs" || fail "*.sdk is not mapped to the puzzle type"
fi

# The Debian package.
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
arch=$(dpkg --print-architecture)
deb=$(ls "$work"/deb/zifferon_*_"$arch".deb)
info=$(dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Section)
echo "$info"
grep -q '^Package: zifferon$' <<<"$info" || fail "package name"
grep -q "^Architecture: $arch\$" <<<"$info" || fail "architecture"
grep -q 'libqt6widgets6' <<<"$info" || fail "no Qt dependency found"
grep -q '^Depends:.*fonts-liberation' <<<"$info" || fail "no font dependency"
grep -q '^Depends:.*qt6-translations-l10n' <<<"$info" || fail "no dependency on Qt's translations"
grep -q '^Recommends: qt6-wayland$' <<<"$info" || fail "qt6-wayland is not recommended"
! dpkg-deb -f "$deb" Description | awk 'length > 80 { found = 1 } END { exit !found }' ||
    fail "a description line is longer than 80 columns"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/zifferon ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/mime/packages/zifferon-puzzle.xml ./usr/share/icons/hicolor/scalable/apps/zifferon.svg \
         ./usr/share/man/man6/zifferon.6.gz ./usr/share/man/nl/man6/zifferon.6.gz \
         ./usr/share/doc/zifferon/copyright ./usr/share/doc/zifferon/changelog.gz; do
    grep -q " $f\$" <<<"$contents" || fail "package lacks $f"
done
dpkg-deb -x "$deb" "$work/unpacked"
! readelf -S "$work/unpacked/usr/games/zifferon" | grep -q '\.symtab' || fail "the packaged program is not stripped"

# One version everywhere: the package, the newest changelog entry, the newest release in the
# metainfo and the manual pages' headers.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$work/unpacked/usr/share/doc/zifferon/changelog.gz" | head -n 1 | sed -n 's/^zifferon (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is '$changelog_version', the package $version"
release=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the package $version"
for page in "$work"/unpacked/usr/share/man/man6/zifferon.6.gz "$work"/unpacked/usr/share/man/nl/man6/zifferon.6.gz; do
    zgrep -q "^\.TH ZIFFERON 6 .* \"Zifferon $version\"" "$page" || fail "$page is not of version $version"
done

# Debian's package checker, with the profile of Debian's own archive checks: no error, no
# warning (informational tags are shown, not failed on).
if command -v lintian >/dev/null; then
    status=0
    out=$(lintian --profile debian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
    grep -v 'running with root privileges' <<<"$out" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
else
    echo "note: lintian is not installed; skipped"
fi
echo "ok: installed and packaged"
