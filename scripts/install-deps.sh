#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need, when it is missing.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Another package manager may hold its locks for a while (a machine that has just booted runs
# its own updates): apt-get waits for the dpkg lock itself, and is run again while it fails on
# a lock it does not wait for (the package lists'), up to the same limit.
lock_wait_seconds=600
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
apt_get() {
  local deadline=$((SECONDS + lock_wait_seconds)) status
  while :; do
    status=0
    "${sudo_cmd[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    [ "$status" -eq 0 ] && return 0
    if [ "$SECONDS" -lt "$deadline" ] && grep -q -e 'Could not get lock' -e 'Unable to lock' "$errors"; then
      echo "Waiting for another package manager to finish..." >&2
      sleep 5
      continue
    fi
    return "$status"
  done
}

echo "Installing: ${missing[*]}"
apt_get update
apt_get install -y "${missing[@]}"
