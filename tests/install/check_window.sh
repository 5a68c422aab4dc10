#!/usr/bin/env bash
# Starts PROGRAM on a virtual X screen of 1366 x 768 whose top 40 pixels a panel takes (the work
# area that the window manager announces), and checks the window it opens: its class is the
# desktop entry DESKTOP's StartupWMClass, and it lies in the free area, in the layout that fits
# there. Exits 77 (skipped) when the X tools are missing.
set -euo pipefail
program=$1 desktop=$2

source "$(dirname "$0")/common.sh"
need_tools xvfb-run xprop xdotool

if [ -z "${TRINDEL_ON_XVFB:-}" ]; then
  # The server keeps the root window's properties only with -noreset: by default it resets
  # when its last client, here xprop, leaves.
  TRINDEL_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
free_top=40 free_height=690
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0,$free_top,1366,$free_height"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wanted" ] || fail "$desktop has no StartupWMClass"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trindeln' | head -1) ||
  fail "no window of the program appeared"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wanted" ] || fail "the window's class is '$class', the desktop entry's '$wanted'"

eval "$(xdotool getwindowgeometry --shell "$window")"
# The largest window that fits the free 690 pixels is the smallest layout's.
(( Y >= free_top && Y + HEIGHT <= free_top + free_height )) ||
  fail "the window ${WIDTH}x${HEIGHT} at $X,$Y leaves the free area 1366x$free_height at 0,$free_top"
echo "window: ok (class $class, ${WIDTH}x${HEIGHT} at $X,$Y)"
