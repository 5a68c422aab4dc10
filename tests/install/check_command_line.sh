#!/usr/bin/env bash
# Runs the program PROGRAM with --help, --version and an unknown option, where there is no
# display (ctest unsets DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM): the first two answer
# and exit 0, the third is refused by name with 1; none opens a window. The manual page
# MANUAL (compressed) lists both options.
set -euo pipefail
program=$1 version=$2 manual=$3

source "$(dirname "$0")/common.sh"
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ] ||
  fail "run without a display: DISPLAY=${DISPLAY:-} WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-} QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-}"

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# Runs the program with the given arguments; sets status.
call() {
  status=0
  timeout 20 "$program" "$@" >"$out" 2>"$err" || status=$?
}

for option in --help -h; do
  call "$option"
  [ "$status" -eq 0 ] || fail "$option: exit status $status: $(cat "$err")"
  grep -qF -- "--help" "$out" && grep -qF -- "--version" "$out" ||
    fail "$option does not list --help and --version: $(cat "$out")"
done

for option in --version -v; do
  call "$option"
  [ "$status" -eq 0 ] || fail "$option: exit status $status: $(cat "$err")"
  [ "$(cat "$out")" = "trindeln $version" ] || fail "$option printed: $(cat "$out")"
done

for option in --no-such-option -q; do
  call "$option"
  [ "$status" -eq 1 ] || fail "$option: exit status $status, not 1"
  grep -qF -- "$option" "$err" || fail "the refusal does not name $option: $(cat "$err")"
  [ ! -s "$out" ] || fail "$option printed on standard output: $(cat "$out")"
done

page=$(gzip -dc "$manual")
for option in '\-\-help' '\-\-version'; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page does not list $option"
done
echo "command line: ok"
