#!/usr/bin/env bash
# bench-cpu.sh [SECONDS] [RUNS]: CPU of the running program, offscreen, connected to a simulated
# 28-channel mixer answering the meter poll with a steady (silent) scene, sampled from
# /proc/PID/stat over SECONDS (30) once it is connected; percent of one core, median of RUNS (3).
set -euo pipefail
source "$(dirname "$0")/bench-lib.sh"
seconds=${1:-30}
runs=${2:-3}
bench_build qzconsole qzsim
hz=$(getconf CLK_TCK)
host=127.0.0.71

results=()
for r in $(seq "$runs"); do
  bench_sim 28 "$host" --quiet-meters
  sleep 0.5
  bench_program cpu --connect "$host"
  bench_wait_line "connected $host"
  bench_wait_line ready
  sleep 2
  before=$(bench_cpu_ticks "$program_pid")
  sleep "$seconds"
  after=$(bench_cpu_ticks "$program_pid")
  pct=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
  echo "run $r: ${pct} % of one core over ${seconds} s (load $(bench_load))"
  results+=("$pct")
  bench_cleanup; bench_pids=()
done
echo "cpu_pct median: $(printf '%s\n' "${results[@]}" | bench_median) (target < 1)"
