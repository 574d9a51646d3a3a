#!/usr/bin/env bash
# bench-startup.sh [RUNS]: start-up to the shown main window, offscreen: the program (both
# families' screens created) and an empty Qt main window, each from process start to its
# "shown" line, taken in turn in one run. The program's time leaves out the splash's designed
# hold, which it reports. Medians of RUNS (5) and their ratio (target <= 3).
set -euo pipefail
source "$(dirname "$0")/bench-lib.sh"
runs=${1:-5}
bench_build qzconsole bench_empty_window

# ms from starting the command to its "shown" line, less the hold the line reports.
time_to_shown() {
  local dir="$run_dir/startup"
  rm -rf "$dir"; mkdir -p "$dir"
  local t0=$EPOCHREALTIME line
  exec 4< <(cd "$dir" && exec "$@" 2>/dev/null)
  local pid=$!
  IFS= read -r -t 60 line <&4
  local t1=$EPOCHREALTIME
  wait "$pid" 2>/dev/null || true
  exec 4<&-
  local held=${line##*held_ms=}
  awk -v a="$t0" -v b="$t1" -v h="$held" 'BEGIN { printf "%.1f", (b - a) * 1000 - h }'
}

empty=(); program=()
for r in $(seq "$runs"); do
  e=$(time_to_shown "$build/bench/bench_empty_window")
  p=$(time_to_shown "$build/qzconsole" --quit-when-shown)
  echo "run $r: empty window ${e} ms, program ${p} ms (load $(bench_load))"
  empty+=("$e"); program+=("$p")
done
me=$(printf '%s\n' "${empty[@]}" | bench_median)
mp=$(printf '%s\n' "${program[@]}" | bench_median)
echo "startup median: empty ${me} ms, program ${mp} ms, ratio $(awk -v a="$mp" -v b="$me" 'BEGIN { printf "%.2f", a / b }') (target <= 3)"
