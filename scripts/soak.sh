#!/usr/bin/env bash
# The long soak: Demo games over 1,000,000 steps across all 100 levels in the
# sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer),
# every invariant checked after every step, peak memory measured after the
# first 10,000 steps and at the end.
#
#   scripts/soak.sh [STEPS]
set -euo pipefail
cd "$(dirname "$0")/.."
steps="${1:-1000000}"
flock /tmp/velmora-build.lock ./scripts/build.sh sanitize --target velmora-soak velmora_levels_file
levels=()
if [ -f build-sanitize/game/VO.lev ]; then
  levels=(--levels build-sanitize/game/VO.lev)
fi
exec ./build-sanitize/tests/velmora-soak --steps "$steps" "${levels[@]}"
