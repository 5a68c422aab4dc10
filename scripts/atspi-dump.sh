#!/bin/sh
# Runs scripts/atspi-dump.py on its own virtual screen and session bus, so that it reads the
# program as a screen reader would without touching the desktop it is started from.
#   scripts/atspi-dump.sh [program] > dump.txt
set -eu
here=$(dirname "$0")
program=${1:-build/release/trindeln}
shift $(( $# > 0 ? 1 : 0 ))
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi-dump.py" "$program" "$@"
