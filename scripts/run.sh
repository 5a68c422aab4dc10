#!/usr/bin/env bash
# Builds Trindeln (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target trindeln -j "$(nproc)"
exec build/release/trindeln "$@"
