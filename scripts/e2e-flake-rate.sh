#!/usr/bin/env bash
# How often each end-to-end test fails on this machine: runs the tests of
# ctest label e2e N times as CI runs them (ctest -L '^e2e$' -j2, with no other
# test beside them), one round at a time under the machine's build lock, and
# prints for each test its runs, failures and skips. The output of every
# failed run is kept in OUTDIR/<round>-<test>.log.
#
#   scripts/e2e-flake-rate.sh [-n ROUNDS] [-o OUTDIR] [PRESET]
#       (default: 10 rounds, build/e2e-flakes/, the default preset's build;
#        PRESET sanitize takes the leak suppressions CI takes)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=10
out=build/e2e-flakes
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds=$2; shift 2 ;;
    -o) out=$2; shift 2 ;;
    -*) echo "usage: scripts/e2e-flake-rate.sh [-n ROUNDS] [-o OUTDIR] [PRESET]" >&2; exit 2 ;;
    *) break ;;
  esac
done
preset=${1:-default}
# The sanitizer build's leak check ignores what CI's run ignores.
if [ "$preset" = sanitize ] && [ -z "${LSAN_OPTIONS:-}" ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt"
fi
out=$(realpath -m "$out")
mkdir -p "$out"
rm -f "$out"/round-*.xml "$out"/*.log

for ((r = 1; r <= rounds; ++r)); do
  # A failing round is what is measured here: ctest's status is not the script's.
  flock /tmp/velmora-build.lock ctest --preset "$preset" -L '^e2e$' -j2 \
    --output-junit "$out/round-$r.xml" >/dev/null 2>&1 || true
  echo "round $r of $rounds done"
done

python3 - "$out" "$rounds" <<'EOF'
import glob, os, sys
import xml.etree.ElementTree as ET

out, rounds = sys.argv[1], int(sys.argv[2])
tally = {}
for r in range(1, rounds + 1):
    path = os.path.join(out, "round-%d.xml" % r)
    if not os.path.exists(path):
        print("round %d left no results" % r)
        continue
    for case in ET.parse(path).getroot().iter("testcase"):
        name = case.get("name")
        t = tally.setdefault(name, {"runs": 0, "failed": 0, "skipped": 0, "seconds": 0.0})
        t["runs"] += 1
        t["seconds"] += float(case.get("time", "0"))
        if case.find("failure") is not None or case.find("error") is not None:
            t["failed"] += 1
            text = case.findtext("system-out") or ""
            with open(os.path.join(out, "%d-%s.log" % (r, name)), "w") as f:
                f.write(text)
        elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
            t["skipped"] += 1
print("%-32s %5s %7s %8s %9s" % ("test", "runs", "failed", "skipped", "mean s"))
for name in sorted(tally):
    t = tally[name]
    print("%-32s %5d %7d %8d %9.1f" % (name, t["runs"], t["failed"], t["skipped"], t["seconds"] / max(t["runs"], 1)))
EOF
