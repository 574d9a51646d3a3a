#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds the project into DIR; with QZ_TARGETS set
# (names separated by blanks) only those targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
cmake --build "$root/$dir" -j"$(nproc)" ${QZ_TARGETS:+--target $QZ_TARGETS}
