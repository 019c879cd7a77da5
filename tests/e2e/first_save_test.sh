#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# first_save_test.sh BINARY BUILD_DIR: the installed program, run by an ordinary user, saves a
# puzzle under a bare name typed into the save dialog. The program's folder is a system folder
# the user may not write, so the dialog must start in the user's documents folder, or in home
# when there is none. As root (as in CI) the test runs the program as a user of its own, which
# it creates when missing.
E2E_SCRIPT=$0
. "$(dirname "$0")/lib.sh"
e2e_enter_display 1024 768 "$@"
build=$2
e2e_layout 50

# The installed layout, in a scratch prefix. The program may sit in bin/ or in games/.
chmod 0711 "$E2E_WORK"
prefix="$E2E_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=""
for dir in bin games; do
    [ -x "$prefix/$dir/zifferon" ] && installed="$prefix/$dir/zifferon"
done
[ -n "$installed" ] || e2e_fail "no program installed under $prefix"
chmod -R a+rX "$prefix"

# The user, and how to run a command as that user.
if [ "$(id -u)" -eq 0 ]; then
    user=zifferon-e2e
    id "$user" >/dev/null 2>&1 || useradd --no-create-home --shell /usr/sbin/nologin "$user"
    as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --init-groups)
else
    user=$(id -un)
    as_user=()
    # The user owns the scratch prefix: make the program's folder a folder they may not write,
    # as /usr/bin is.
    chmod a-w "$(dirname "$installed")"
    trap 'chmod -R u+w "$E2E_WORK" 2>/dev/null; e2e_cleanup' EXIT
fi
group=$(id -gn "$user")
if "${as_user[@]}" test -w "$(dirname "$installed")"; then
    e2e_fail "the user $user may write the program's folder"
fi

# The X display's key, readable by that user.
cp "${XAUTHORITY:?no X authority}" "$E2E_WORK/xauth"
chown "$user:$group" "$E2E_WORK/xauth"

# Starts the installed program as the user with home $1, in a bare environment.
start_as_user() {
    local home=$1
    mkdir -p "$home/run"
    chmod 0700 "$home/run"
    chown -R "$user:$group" "$home"
    E2E_TITLE='^Zifferon$' e2e_start "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" \
        DISPLAY="$DISPLAY" XAUTHORITY="$E2E_WORK/xauth" XDG_RUNTIME_DIR="$home/run" \
        QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 "$installed"
}

# "bewaren", type "puzzel1", Enter: the file appears in folder $1 of home $2, the user's, and
# nowhere else; no error box.
save_bare_name_into() {
    local expected=$1/puzzel1.sdk home=$2
    e2e_command 1
    e2e_file_dialog '^bewaar spel$' puzzel1
    e2e_wait test -f "$expected" || e2e_fail "no $expected; saved: $(find "$home" "$prefix" -name 'puzzel1*')"
    [ "$(stat -c %s "$expected")" -eq 162 ] || e2e_fail "$expected is not 162 bytes"
    [ "$(stat -c %U "$expected")" = "$user" ] || e2e_fail "$expected belongs to $(stat -c %U "$expected")"
    [ -z "$(e2e_windows_named '^Zifferon$' | grep -vx "$E2E_WID")" ] || e2e_fail "an error box came up"
    [ -z "$(find "$home" "$prefix" -name 'puzzel1*' ! -path "$expected")" ] || e2e_fail "a second file was written"
    e2e_quit
}

# A home without a documents folder: the file goes into home.
start_as_user "$E2E_WORK/thuis"
save_bare_name_into "$E2E_WORK/thuis" "$E2E_WORK/thuis"
echo "ok: first save as $user lands in home"

# A home with its documents folder: the file goes there.
mkdir -p "$E2E_WORK/thuis2/Documents"
start_as_user "$E2E_WORK/thuis2"
save_bare_name_into "$E2E_WORK/thuis2/Documents" "$E2E_WORK/thuis2"
echo "ok: first save as $user lands in the documents folder"
