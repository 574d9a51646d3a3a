# Shared by the bench-*.sh scripts: an optimised build of the few targets they run, simulated
# mixers and the program on loopback, and readings from /proc. Everything is written under build/.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QZ_BENCH_BUILD:-$root/build/bench}"
run_dir="$build/bench-run"
export QT_QPA_PLATFORM=offscreen
# Ports of this run only, off the program's defaults, so runs beside other work do not collide.
export QZ_COMMAND_PORT=$((42000 + $$ % 1000))
export QZ_LISTEN_PORT=$((43000 + $$ % 1000))

bench_build() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j"${QZ_JOBS:-2}" --target "$@" >/dev/null
}

bench_pids=()
bench_cleanup() { for p in "${bench_pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap bench_cleanup EXIT

# bench_sim FAMILY HOST [qzsim options...]: a simulated mixer answering on HOST.
bench_sim() {
  local family=$1 host=$2; shift 2
  local model=QZ16A; [ "$family" = 28 ] && model=QZ28A
  "$build/qzsim" --family "$family" --model "$model" --host "$host" --port "$QZ_COMMAND_PORT" \
    --no-announce "$@" >/dev/null 2>&1 &
  bench_pids+=($!)
}

# bench_program NAME [options...]: starts the program in a fresh folder under build/, its lines
# on fd 3; sets program_pid.
bench_program() {
  local name=$1; shift
  local dir="$run_dir/$name"
  rm -rf "$dir"; mkdir -p "$dir"
  exec 3< <(cd "$dir" && exec "$build/qzconsole" "$@" 2>/dev/null)
  program_pid=$!
  bench_pids+=("$program_pid")
}

# bench_wait_line TEXT [SECONDS]: reads the program's lines until one contains TEXT.
bench_wait_line() {
  local line
  while IFS= read -r -t "${2:-60}" line <&3; do
    echo "  $line" >&2
    [[ "$line" == *"$1"* ]] && return 0
  done
  echo "the program did not say '$1'" >&2
  return 1
}

# CPU ticks (user + system) of a process so far.
bench_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# A status field in kB (VmRSS, VmHWM).
bench_status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
# The median of the numbers on stdin.
bench_median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bench_load() { cut -d' ' -f1-3 /proc/loadavg; }
