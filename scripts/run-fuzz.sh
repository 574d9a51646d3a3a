#!/usr/bin/env bash
# run-fuzz.sh SECONDS [TARGET...]: builds the fuzz targets with clang, libFuzzer and ASan/UBSan
# in build/fuzz and runs each (default: every target in fuzz/CMakeLists.txt, names without the
# fuzz_ prefix) for SECONDS on a corpus kept in build/fuzz/corpus/<target>, seeded from the
# target's own seeds. QZ_FUZZ_JOBS targets run at a time (default 3). Crash, leak, time-out and
# out-of-memory inputs land in build/fuzz/findings/<target>/, logs in build/fuzz/logs/; the
# script fails when any target found one (a slow input, kept there too, is none).
# QZ_FUZZ_NO_BUILD=1 runs the targets as last built.
# Everything it writes stays under build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: run-fuzz.sh SECONDS [TARGET...]}
shift
jobs=${QZ_FUZZ_JOBS:-3}
out=$root/build/fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n 's/^qz_fuzz_target(\([a-z0-9_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
fi

if [ "${QZ_FUZZ_NO_BUILD:-0}" != 1 ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQZ_FUZZ=ON -DQZ_SANITIZE=ON -DQZ_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build "$out" -j"${QZ_FUZZ_BUILD_JOBS:-2}" --target "${targets[@]/#/fuzz_}"
fi

# The targets' scratch files, Qt's caches and temporary files stay under build/ as well.
mkdir -p "$out/home" "$out/tmp" "$out/scratch" "$out/logs"
export HOME=$out/home TMPDIR=$out/tmp XDG_RUNTIME_DIR=$out/tmp QZ_FUZZ_SCRATCH=$out/scratch
export XDG_CACHE_HOME=$out/home/.cache XDG_CONFIG_HOME=$out/home/.config
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}

# Whole memory images and preset files need room; the other parsers' inputs are short.
max_len() {
  case $1 in
    memory_image|preset_files|memory_block) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

run_one() {
  local t=$1 exe=$out/fuzz/fuzz_$1 corpus=$out/corpus/$1 findings=$out/findings/$1
  mkdir -p "$corpus" "$findings"
  if [ -z "$(ls -A "$corpus")" ]; then
    QZ_FUZZ_WRITE_SEEDS=$corpus "$exe"
  fi
  local start=$SECONDS rc=0
  "$exe" "$corpus" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=60 \
         -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
         >"$out/logs/$t.log" 2>&1 || rc=$?
  echo "$t $((SECONDS - start)) $rc" >"$out/logs/$t.result"
  echo "fuzz_$t: ran $((SECONDS - start)) s, exit $rc"
}

for t in "${targets[@]}"; do rm -f "$out/logs/$t.result"; done
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_one "$t" &
done
wait

failed=0
echo "target seconds exit"
for t in "${targets[@]}"; do
  read -r _ ran rc <"$out/logs/$t.result"
  echo "fuzz_$t $ran $rc"
  if [ "$rc" -ne 0 ] || ls "$out/findings/$t" | grep -qv '^slow-unit-'; then
    echo "  finding: see $out/logs/$t.log and $out/findings/$t/" >&2
    failed=1
  fi
done
exit $failed
