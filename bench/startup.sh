#!/usr/bin/env bash
# The program's start-up: the time from its start until its main window is shown on the X server
# of DISPLAY (an Xvfb of your own: Xvfb :N &), and the shared libraries it has mapped then; the
# median, least and most of the given number of starts, each with a private settings folder.
# Usage: DISPLAY=:N bench/startup.sh [starts (21)] [build folder (build/default)]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-21}
build=${2:-$top/build/default}
command -v xdotool >/dev/null || { echo "startup: xdotool is missing (scripts/setup installs it)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "startup: DISPLAY names no X server" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in $(seq "$starts"); do
  begin=$(date +%s%N)
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config-$i" "$build/bin/ketras-imager" >"$work/program.log" 2>&1 &
  program=$!
  until xdotool search --onlyvisible --name '^Halvex Ketra Series Fever Screening$' >/dev/null 2>&1; do
    kill -0 "$program" 2>/dev/null || { echo "startup: the program ended:" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.02
  done
  shown=$(date +%s%N)
  sleep 0.3
  libraries=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$program/maps" | sort -u | wc -l)
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "$(((shown - begin) / 1000000)) $libraries"
done | sort -n | awk '{ms[NR] = $1; libs = $2}
  END {printf "main window shown after %d ms (median of %d; %d to %d), %d shared libraries mapped\n",
       ms[int((NR + 1) / 2)], NR, ms[1], ms[NR], libs}'
