#!/usr/bin/env bash
# The window under a process limit, as a user meets it: a private X display (xvfb-run) and a
# private session bus (dbus-run-session) with accessibility on, the program run as a user of
# its own so that the limit binds (root's processes are not limited), for every N from 1 to 8.
# usage: threads_x11.sh PROGRAM PALETTE    (as root; otherwise it is skipped, status 77)
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "threads_x11: needs root to run the window as a user of its own"; exit 77; }
program=$(readlink -f "$1") palette=$2
stranger=64999
# The session bus will not serve a user the system does not know: one is made for the test,
# with no home and no shell, the first time it runs.
getent passwd "$stranger" >/dev/null ||
    useradd -K UID_MAX=65000 --uid "$stranger" --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin merlado-prueba
folder=$(mktemp -d) home=$(mktemp -d)
trap 'rm -rf "$folder" "$home"' EXIT
cp "$palette" "$folder/pruebas.pal"
chmod 755 "$folder" && chmod 644 "$folder/pruebas.pal"
chown "$stranger:$stranger" "$home"
# -ac: the stranger may use the display without the server's key, which only root can read.
exec xvfb-run -a -s "-screen 0 1024x768x24 -ac" \
    setpriv --reuid="$stranger" --regid="$(id -g "$stranger")" --clear-groups \
    env HOME="$home" XDG_RUNTIME_DIR="$home" \
    dbus-run-session -- /usr/bin/python3 "$(dirname "$(readlink -f "$0")")/threads_x11.py" "$program" "$folder"
