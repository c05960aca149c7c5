#!/usr/bin/env bash
# The quiz over the AT-SPI bus: a private X display (xvfb-run) and a private session bus
# (dbus-run-session), in which the accessibility bus starts on demand.
# usage: atspi_quiz.sh PROGRAM PALETTE
set -euo pipefail
program=$(readlink -f "$1") palette=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$palette" "$folder/pruebas.pal"
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_quiz.py" "$program" "$folder"
