#!/usr/bin/env bash
# The CPU the program takes while it streams live frames from the imager simulator, as a share of one
# core. Starts a private X server (Xvfb), the simulator and the program with a private settings
# folder, connects through Tools > Connect to Camera by key presses, and measures the program's user
# and system time over the given number of seconds.
# Usage: bench/cpu_streaming.sh [seconds (30)] [build folder (build/default)]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${2:-$top/build/default}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "cpu_streaming: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=
for n in $(seq 90 139); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  if [ -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "cpu_streaming: no X server could be started" >&2; exit 1; }
export DISPLAY=$display

"$build/bin/ketra-imager-sim" --fixture "$work/imager" </dev/null >"$work/sim.log" 2>&1 &
sim=$!
pids+=($sim)
for _ in $(seq 100); do grep -q KETRA_SYSFS_ROOT "$work/sim.log" && break; sleep 0.1; done
sysfs=$(sed -n 's/.*KETRA_SYSFS_ROOT=\([^ ]*\).*/\1/p' "$work/sim.log")
devdir=$(sed -n 's/.*KETRA_DEV_DIR=\([^ ]*\).*/\1/p' "$work/sim.log")

env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" KETRA_SYSFS_ROOT="$sysfs" KETRA_DEV_DIR="$devdir" \
  "$build/bin/ketras-imager" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)
window=$(xdotool search --sync --name '^Halvex Ketra Series Fever Screening$' | head -1)
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
xdotool key --delay 300 Escape alt+t c
sleep 3 # the link starts and the first frames arrive

ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)

xdotool key --delay 300 Escape alt+f x
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill "$sim"
wait "$sim" 2>/dev/null || true
frames=$(sed -n 's/^\([0-9]*\) requests, \([0-9]*\) frames sent$/\2/p' "$work/sim.log")
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v f="${frames:-0}" 'BEGIN {
  printf "ketras-imager while streaming: %.1f %% of one core over %d s (%d frames sent in all)\n", 100 * t / (hz * s), s, f }'
