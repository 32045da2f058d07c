#!/usr/bin/env bash
# Builds the libFuzzer programs (preset "fuzz", clang-14) and runs each for a
# bounded time. Any crash, leak, sanitizer report, or input that runs longer
# than one second fails the run; the input is left in
# build-fuzz/fuzz/artifacts/<target>/ to be kept under tests/fuzz/regressions/<target>/.
#
#   scripts/fuzz.sh [-t SECONDS] [TARGET...]     (default: 60 s each, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
if [ "${1:-}" = "-t" ]; then
  seconds="$2"
  shift 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(level_record score_load jpeg_load png_load level_source input_script playtest_curve recording score_links settings_load
           command_lines locale_environment)
fi

flock /tmp/velmora-build.lock ./scripts/build.sh fuzz

out=build-fuzz/fuzz
rm -rf "$out/seeds"
"$out/fuzz_seeds" "$out/seeds"

# Seeds beyond the generated ones and those committed with the tests.
extra_seeds() {
  case "$1" in
    level_source) echo data/levels ;;
  esac
}

failed=()
summary=""
for t in "${targets[@]}"; do
  work="$out/corpus/$t"
  artifacts="$out/artifacts/$t/"
  # A target without generated seeds starts from its committed corpus alone.
  mkdir -p "$work" "$artifacts" "tests/fuzz/corpus/$t" "$out/seeds/$t"
  log="$out/$t.log"
  echo "== $t: ${seconds} s"
  # shellcheck disable=SC2046
  if "$out/${t}_fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$artifacts" \
       "$work" "$out/seeds/$t" "tests/fuzz/corpus/$t" $(extra_seeds "$t") >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    failed+=("$t")
    grep -E "ERROR|SUMMARY|Test unit written|fuzz check failed" "$log" | head -20 || true
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  summary+=$(printf '%-14s %-7s %12s execs %8s /s  cov %s' "$t" "$status" "${execs:-?}" "${rate:-?}" "${cov:-?}")$'\n'
done

echo
echo "$summary"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (logs in $out/<target>.log, inputs in $out/artifacts/)" >&2
  exit 1
fi
