#!/usr/bin/env bash
# Builds the libFuzzer programs (target "fuzzers" of the sanitizer build,
# preset "sanitize", clang-14, in build-sanitize/) and runs each for a bounded
# time, JOBS of them at once (each on a processor of its own: give no more jobs
# than the machine has processors free). Any crash, leak, sanitizer report, or
# input that runs longer than one second fails the run; the input is left in
# build-sanitize/fuzz/artifacts/<target>/ to be kept under tests/fuzz/regressions/<target>/.
#
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [TARGET...]   (default: 60 s each, 1 job, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    -*) echo "usage: scripts/fuzz.sh [-t SECONDS] [-j JOBS] [TARGET...]" >&2; exit 2 ;;
    *) break ;;
  esac
done
targets=("$@")

flock /tmp/velmora-build.lock ./scripts/build.sh sanitize --target fuzzers

out=build-sanitize/fuzz
# All targets: every fuzz program the build made (the list is kept once, in
# tests/fuzz/CMakeLists.txt).
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$out"/*_fuzzer; do
    name=${program##*/}
    targets+=("${name%_fuzzer}")
  done
fi
rm -rf "$out/seeds"
"$out/fuzz_seeds" "$out/seeds"

# Seeds beyond the generated ones and those committed with the tests.
extra_seeds() {
  case "$1" in
    level_source) echo data/levels ;;
  esac
}

# fuzz_one TARGET: runs one target for its time; its output goes to
# $out/TARGET.log, and its line of the summary to $out/TARGET.summary.
fuzz_one() {
  local t=$1 status
  local work="$out/corpus/$t"
  local artifacts="$out/artifacts/$t/"
  # A target without generated seeds starts from its committed corpus alone.
  mkdir -p "$work" "$artifacts" "tests/fuzz/corpus/$t" "$out/seeds/$t"
  local log="$out/$t.log"
  # shellcheck disable=SC2046
  if "$out/${t}_fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$artifacts" \
       "$work" "$out/seeds/$t" "tests/fuzz/corpus/$t" $(extra_seeds "$t") >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
  fi
  local execs rate cov
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  printf '%-18s %-7s %12s execs %8s /s  cov %s\n' "$t" "$status" "${execs:-?}" "${rate:-?}" "${cov:-?}" \
    >"$out/$t.summary"
  echo "== $t: $status"
}

running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  rm -f "$out/$t.summary"
  echo "== $t: ${seconds} s"
  fuzz_one "$t" &
  running=$((running + 1))
done
wait || true

failed=()
echo
for t in "${targets[@]}"; do
  if [ -f "$out/$t.summary" ]; then cat "$out/$t.summary"; else echo "$t: no result"; fi
  if ! grep -qE "^$t +ok " "$out/$t.summary" 2>/dev/null; then
    failed+=("$t")
  fi
done
for t in "${failed[@]}"; do
  echo "== $t"
  grep -E "ERROR|SUMMARY|Test unit written|fuzz check failed" "$out/$t.log" | head -20 || true
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (logs in $out/<target>.log, inputs in $out/artifacts/)" >&2
  exit 1
fi
