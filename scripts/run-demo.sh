#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program beside simulated mixers on loopback.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
QZ_TARGETS="qzconsole qzsim" bash "$root/scripts/build.sh" build/demo -DCMAKE_BUILD_TYPE=Release -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=OFF
bin="$root/build/demo"

# Both the program and the simulators take their ports from the environment; the command port
# is moved off 1001 so nothing here needs root.
export QZ_COMMAND_PORT="${QZ_COMMAND_PORT:-41001}"
export QZ_LISTEN_PORT="${QZ_LISTEN_PORT:-41016}"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
if [ -x "$bin/qzsim" ]; then
  "$bin/qzsim" --family 16 --model QZ16A --host 127.0.0.2 --name "QZ16 Demo" & pids+=($!)
  "$bin/qzsim" --family 28 --model QZ28A --host 127.0.0.3 --name "QZ28 Demo" & pids+=($!)
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running offscreen (set DISPLAY to see the window)."
  export QT_QPA_PLATFORM=offscreen
fi
# The program keeps its files (device list, presets, strip order) in the folder it starts in.
mkdir -p "$root/build/demo/run"
cd "$root/build/demo/run"
# The factory preset DEF loads while no mixer is connected: the simulated mixers' own, put in
# unless the folder holds one (an empty file, as earlier versions left behind, holds none).
if [ -x "$bin/qzsim" ]; then
  [ -s FactoryPreset.ini ] || "$bin/qzsim" --write-factory FactoryPreset.ini --family 16
  [ -s FactoryPreset28.ini ] || "$bin/qzsim" --write-factory FactoryPreset28.ini --family 28
fi
"$bin/qzconsole" "$@"
