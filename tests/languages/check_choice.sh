#!/usr/bin/env bash
# The language the program PROGRAM speaks, as the environment chooses it: --help answers in the
# window's language without a display, so each environment below is tried on it. The Swedish
# and the English answers are taken from a C locale and from LANGUAGE=en; they must differ, and
# every other environment must give the one it names.
set -euo pipefail
program=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A sanitizer build keeps its options (ctest's) through the clean environments.
kept=()
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
  [ -z "${!v:-}" ] || kept+=("$v=${!v}")
done
# The --help text in a clean environment of the given variables.
help_in() {
  env -i "${kept[@]}" "$@" timeout 20 "$program" --help
}

swedish=$(help_in LANG=C)
english=$(help_in LANGUAGE=en)
[ "$swedish" != "$english" ] || fail "the C locale and LANGUAGE=en answer alike: $swedish"

cases=(
  "sv|"
  "sv|LANG=POSIX"
  "sv|LANG=sv_SE.UTF-8"
  "sv|LANG=sv_FI.UTF-8"
  "en|LANG=en_US.UTF-8"
  "en|LANG=en_GB.UTF-8"
  "en|LANG=de_DE.UTF-8"
  "en|LANG=sv_SE.UTF-8 LANGUAGE=en"
  "sv|LANG=en_US.UTF-8 LANGUAGE=sv"
  "en|LANG=de_DE.UTF-8 LANGUAGE=de:en"
  "sv|LANG=de_DE.UTF-8 LANGUAGE=de:sv"
  "en|LANG=sv_SE.UTF-8 LC_MESSAGES=en_US.UTF-8"
  "en|LANG=sv_SE.UTF-8 LC_ALL=en_US.UTF-8"
)
for c in "${cases[@]}"; do
  want=${c%%|*}
  read -r -a vars <<<"${c#*|}"
  got=$(help_in "${vars[@]}")
  if [ "$want" = sv ]; then expected=$swedish; else expected=$english; fi
  [ "$got" = "$expected" ] || fail "${c#*|}: not in the expected language ($want): $(head -1 <<<"$got")"
done
echo "${#cases[@]} environments, each in its language"
