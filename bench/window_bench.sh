#!/usr/bin/env bash
# Runs build/bench/window_bench under Xvfb (1920 x 1080, Mesa's software GL):
# the game against a minimal SDL2 program, launch, idle CPU, a windowed visit
# and a headless visit with captures. Extra arguments go to window_bench
# (--runs N, --only launch|idle|visit|drag|capture, --before ANOTHER_GAME_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/window_bench" "$build/game/supermarket" \
  "$build/bench/minimal_window" tests/e2e/scripts/department-visit.txt "$@"
