#!/usr/bin/env bash
# Configures and builds the game (preset "default" unless another is named).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset" "$@"
