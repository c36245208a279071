#!/usr/bin/env bash
# The CPU the program takes while it streams live frames from the imager simulator, beside a minimal Qt
# viewer (ketra-bench-viewer: a new 376 x 376 picture scaled into its window with a temperature every
# 250 ms) measured over the same seconds, each on a private X server (Xvfb) of 1920 x 1080 of its own.
# First the program alone while it is not connected; then it connects through Tools > Connect to
# Camera by key presses, and both windows are measured at 960 x 768 and maximised at 1920 x 1080.
# Prints each one's share of one core (user and system time of all its threads) and their ratio.
# Usage: bench/cpu_streaming.sh [seconds per phase (30)] [build folder (build/default)]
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

# An Xvfb of 1920 x 1080 on the first free display from :90 on; sets x_display to it. Called
# directly, not in $(...), so that its pid reaches pids and the cleanup stops the server.
start_x() {
  local n
  for n in $(seq 90 139); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb$n.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    if [ -e "/tmp/.X11-unix/X$n" ]; then x_display=":$n"; return; fi
  done
  echo "cpu_streaming: no X server could be started" >&2
  exit 1
}
start_x
program_display=$x_display
start_x
viewer_display=$x_display

"$build/bin/ketra-imager-sim" --fixture "$work/imager" </dev/null >"$work/sim.log" 2>&1 &
sim=$!
pids+=($sim)
for _ in $(seq 100); do grep -q KETRA_SYSFS_ROOT "$work/sim.log" && break; sleep 0.1; done
sysfs=$(sed -n 's/.*KETRA_SYSFS_ROOT=\([^ ]*\).*/\1/p' "$work/sim.log")
devdir=$(sed -n 's/.*KETRA_DEV_DIR=\([^ ]*\).*/\1/p' "$work/sim.log")

DISPLAY=$program_display env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" KETRA_SYSFS_ROOT="$sysfs" \
  KETRA_DEV_DIR="$devdir" "$build/bin/ketras-imager" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)
DISPLAY=$viewer_display env -u QT_QPA_PLATFORM "$build/bin/ketra-bench-viewer" >"$work/viewer.log" 2>&1 &
viewer=$!
pids+=($viewer)
program_window=$(DISPLAY=$program_display xdotool search --sync --name '^Halvex Ketra Series Fever Screening$' | head -1)
viewer_window=$(DISPLAY=$viewer_display xdotool search --sync --name '^Minimal thermal viewer$' | head -1)
DISPLAY=$program_display xdotool mousemove 5 5
DISPLAY=$viewer_display xdotool mousemove 5 5

ticks() {
  if [ ! -e "/proc/$1/stat" ]; then
    echo "cpu_streaming: process $1 ended early; its output:" >&2
    cat "$work/program.log" "$work/viewer.log" >&2
    exit 1
  fi
  awk '{print $14 + $15}' "/proc/$1/stat"
}
hz=$(getconf CLK_TCK)
share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / (hz * s) }'; }

# Both windows at the size, then both measured over the same seconds.
measure() {
  local width=$1 height=$2 label=$3 p0 v0 p1 v1
  DISPLAY=$program_display xdotool windowmove "$program_window" 0 0 windowsize "$program_window" "$width" "$height"
  DISPLAY=$viewer_display xdotool windowmove "$viewer_window" 0 0 windowsize "$viewer_window" "$width" "$height"
  sleep 3 # the new size is laid out and a few frames are drawn
  p0=$(ticks "$program")
  v0=$(ticks "$viewer")
  sleep "$seconds"
  p1=$(ticks "$program")
  v1=$(ticks "$viewer")
  awk -v l="$label" -v p="$(share $((p1 - p0)))" -v v="$(share $((v1 - v0)))" 'BEGIN {
    printf "%-26s ketras-imager %5.2f %%  minimal viewer %5.2f %%  ratio %s\n", l, p, v, (v > 0 ? sprintf("%.2f", p / v) : "-") }'
}

sleep 2
i0=$(ticks "$program")
sleep "$seconds"
i1=$(ticks "$program")
echo "not connected              ketras-imager $(share $((i1 - i0))) % of one core over $seconds s"

DISPLAY=$program_display xdotool windowfocus --sync "$program_window"
DISPLAY=$program_display xdotool key --delay 300 Escape alt+t c
sleep 3 # the link starts and the first frames arrive
measure 960 768 "streaming at 960 x 768"
measure 1920 1080 "streaming at 1920 x 1080"

DISPLAY=$program_display xdotool key --delay 300 Escape alt+f x
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill "$sim"
wait "$sim" 2>/dev/null || true
frames=$(sed -n 's/^\([0-9]*\) requests, \([0-9]*\) frames sent$/\2/p' "$work/sim.log")
echo "(shares of one core over $seconds s each; ${frames:-0} frames sent in all)"
