#!/usr/bin/env bash
# Builds Trindeln with its tests and benchmarks (release) and runs the test suite.
# With --sanitize it builds and runs the suite under the address and undefined-behaviour
# sanitizers instead. With --tsan it builds the program and the controller's tests under the
# thread sanitizer and runs those tests: the controller is where the worker threads live.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset=release
[ "${1:-}" = "--sanitize" ] && preset=sanitize
[ "${1:-}" = "--tsan" ] && preset=tsan
cmake --preset "$preset" -DTRINDEL_BUILD_TESTS=ON >/dev/null
export QT_QPA_PLATFORM=offscreen
if [ "$preset" = tsan ]; then
  cmake --build --preset tsan -j "$(nproc)" --target trindeln test_app
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp ${TSAN_OPTIONS:-}" \
    build/tsan/test_app
  exit
fi
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)" --no-tests=error
