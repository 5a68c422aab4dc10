#!/bin/sh
# Runs scripts/atspi-dump.py on its own virtual screen and session bus, so that it reads the
# program as a screen reader would without touching the desktop it is started from.
#   scripts/atspi-dump.sh [program] > dump.txt
# The virtual screen is 1024x768 (the 1024 layout); TRINDEL_SCREEN=800x600 or 1280x1024 picks
# the screen of another layout.
set -eu
here=$(dirname "$0")
program=${1:-build/release/trindeln}
shift $(( $# > 0 ? 1 : 0 ))
screen=${TRINDEL_SCREEN:-1024x768}
exec xvfb-run -a -s "-screen 0 ${screen}x24" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi-dump.py" "$program" "$@"
