#!/bin/sh
# Runs a command as on a desktop with a screen reader: on a virtual display, with a session bus
# whose accessibility bus is up, so that Qt hands the program's accessibility events on.
#   tests/with_reader_bus.sh command [arguments...]
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null
    exec "$@"' sh "$@"
