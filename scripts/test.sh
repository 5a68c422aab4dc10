#!/usr/bin/env bash
# Builds Trindeln with its tests and benchmarks (release) and runs the test suite.
# With --sanitize it builds and runs the suite under the address and undefined-behaviour
# sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset=release
[ "${1:-}" = "--sanitize" ] && preset=sanitize
cmake --preset "$preset" -DTRINDEL_BUILD_TESTS=ON >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc)" --no-tests=error
