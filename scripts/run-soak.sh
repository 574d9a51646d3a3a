#!/usr/bin/env bash
# run-soak.sh MINUTES: builds the soak (RelWithDebInfo, no sanitizer, so the RSS and CPU figures
# are the program's own) and runs it that long against two simulated mixers on loopback. Writes
# only under build/: the build in build/soak, the report in build/soak/soak-report.txt.
# SOAK_JOBS sets the build's parallel jobs (all cores by default); extra arguments go to the soak.
set -euo pipefail
minutes=${1:?usage: run-soak.sh MINUTES [soak options...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
dir="$root/build/soak"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_SANITIZE=OFF -DQZ_BUILD_TESTS=OFF \
      -DQZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"${SOAK_JOBS:-$(nproc)}" --target soak
cd "$dir"
QT_QPA_PLATFORM=offscreen ./soak --seconds $((minutes * 60)) --max-rss-growth 5 "$@" | tee "$dir/soak-report.txt"
