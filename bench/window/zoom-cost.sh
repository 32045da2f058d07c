#!/usr/bin/env bash
# zoom-cost.sh GAME_DIR [SECONDS]
# What the zoom costs a player: Demo mode's CPU (percent of one core) at 1x,
# 2x and 3x, in one run and interleaved (a busy machine moves absolute figures
# a lot, so compare the ratios), under Xvfb on a screen large enough for 3x.
# Needs: Xvfb, xdotool. Prints one line per zoom with the median of 3 runs.
set -euo pipefail
game=$(cd "$1" && pwd)
seconds=${2:-8}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
disp=:$((300 + RANDOM % 300))
Xvfb "$disp" -screen 0 2600x1800x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$disp
sleep 1
ticks=$(getconf CLK_TCK)
cpu_of() {  # PID -> utime+stime in ticks
  awk '{print $14 + $15}' "/proc/$1/stat"
}
one_run() {  # ZOOM -> CPU percent
  local dir="$work/game" pid win a b
  rm -rf "$dir"; cp -r "$game" "$dir"; rm -f "$dir/score.vo2" "$dir/settings.ini"
  "$dir/velmora" --zoom "$1" --mute >/dev/null 2>&1 & pid=$!
  for _ in $(seq 100); do win=$(xdotool search --pid "$pid" --name '^Name$' 2>/dev/null | head -1) && [ -n "$win" ] && break; sleep 0.1; done
  xdotool windowfocus --sync "$win" key Return
  sleep 0.5
  win=$(xdotool search --pid "$pid" --name 'Velmora Ostrany' | head -1)
  xdotool windowfocus --sync "$win" key F4
  sleep 1
  a=$(cpu_of "$pid"); sleep "$seconds"; b=$(cpu_of "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v t="$ticks" -v s="$seconds" 'BEGIN{printf "%.1f", 100 * (b - a) / t / s}'
}
declare -A runs
for r in 1 2 3; do
  for k in 1 2 3; do runs[$k]+="$(one_run "$k") "; done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
base=$(median <<<"${runs[1]}")
for k in 1 2 3; do
  m=$(median <<<"${runs[$k]}")
  echo "zoom $k: Demo CPU median ${m}% of a core (runs: ${runs[$k]}) = $(awk -v a="$m" -v b="$base" 'BEGIN{printf "%.2f", (b > 0) ? a / b : 0}')x zoom 1"
done
