#!/bin/sh
# Runs a command as on a desktop with a screen reader: on a virtual display, with a session bus
# whose accessibility bus is up, so that Qt hands the program's accessibility events on.
#   tests/with_reader_bus.sh command [arguments...]
# The display server picks a free display number itself (-displayfd), so that runs side by
# side, or beside someone's own virtual display, never take the same one.
set -eu
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
i=0
until [ -s "$dir/display" ]; do
    i=$((i + 1))
    if [ "$i" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "with_reader_bus.sh: the virtual display did not start" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
status=0
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null
    exec "$@"' sh "$@" || status=$?
exit "$status"
