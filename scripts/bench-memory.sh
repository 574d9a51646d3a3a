#!/usr/bin/env bash
# bench-memory.sh [RUNS]: resident memory of the program after connecting a mixer of each family
# (16, then 28, on simulators with moving meters) and showing every screen and window it has;
# VmRSS from /proc/PID/status after the screens have been up a few seconds, median of RUNS (3).
set -euo pipefail
source "$(dirname "$0")/bench-lib.sh"
runs=${1:-3}
bench_build qzconsole qzsim
host16=127.0.0.72
host28=127.0.0.73

results=()
for r in $(seq "$runs"); do
  bench_sim 16 "$host16"
  bench_sim 28 "$host28"
  sleep 0.5
  bench_program memory --connect "$host16" --connect "$host28" --open-screens
  bench_wait_line "connected $host16"
  bench_wait_line "connected $host28"
  bench_wait_line ready
  sleep 5
  rss=$(bench_status_kb "$program_pid" VmRSS)
  hwm=$(bench_status_kb "$program_pid" VmHWM)
  echo "run $r: VmRSS $((rss / 1024)) MB, peak $((hwm / 1024)) MB (load $(bench_load))"
  results+=("$rss")
  bench_cleanup; bench_pids=()
done
median=$(printf '%s\n' "${results[@]}" | bench_median)
echo "rss_mb median: $((median / 1024)) (target < 150)"
