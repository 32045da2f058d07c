#!/usr/bin/env bash
# Plays every level of data/levels/ with both players of the playtest and keeps
# the results (data/levels/playtest.jsonl) and the difficulty curve's picture
# (data/levels/curve.png) beside the sources. Run it after changing a level;
# the test levels_playtest_curve fails while they are out of date.
#   scripts/level-curve.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tool="$build/game/velmora-levels"
"$tool" playtest data/levels --json > data/levels/playtest.jsonl
"$tool" plot data/levels/playtest.jsonl -o data/levels/curve.png
