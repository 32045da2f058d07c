#!/usr/bin/env bash
# For developers sharing one machine: builds targets of the default preset while
# holding a lock, so that two builds never run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
exec flock /tmp/velmora-build.lock ./scripts/build.sh default "$@"
