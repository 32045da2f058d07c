#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the game and runs
# every test (window tests offscreen, end-to-end tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh default
ctest --preset default -j2 "$@"
