#!/usr/bin/env bash
# The long soak: Demo games over 1,000,000 steps across all 100 levels, every
# invariant checked after every step, peak memory measured after the first
# 10,000 steps and at the end.
#
# 1. In the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer,
#    LeakSanitizer). Freed memory waits in AddressSanitizer's quarantine before
#    it is used again (256 MiB by default), so the quarantine is made small
#    here and the sanitizer's own allocator is given 8 MiB of slack.
# 2. In the plain build, where the memory of the game alone must stay flat
#    (1 MiB of slack).
#
#   scripts/soak.sh [STEPS]
set -euo pipefail
cd "$(dirname "$0")/.."
steps="${1:-1000000}"

flock /tmp/velmora-build.lock ./scripts/build.sh sanitize --target velmora-soak velmora_levels_file
flock /tmp/velmora-build.lock ./scripts/build.sh default --target velmora-soak velmora_levels_file

levels_of() {
  if [ -f "$1/game/VO.lev" ]; then echo "--levels $1/game/VO.lev"; fi
}

echo "== sanitizer build"
# shellcheck disable=SC2046
ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=1:detect_leaks=1}" \
  ./build-sanitize/tests/velmora-soak --steps "$steps" --slack-kib 8192 $(levels_of build-sanitize)
echo "== plain build"
# shellcheck disable=SC2046
./build/tests/velmora-soak --steps "$steps" --slack-kib 1024 $(levels_of build)
