#!/usr/bin/env bash
# Installs what is missing, builds optimised and runs every benchmark (or those matching $1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" build/bench -DCMAKE_BUILD_TYPE=Release -DQZ_BUILD_TESTS=OFF
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in "$root"/build/bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  "$b" --benchmark_filter="${1:-.}"
done
