#!/usr/bin/env bash
# Windows started many at once under Xvfb each hear their first clips: every launch plays the
# logo's first sounds on SDL's dummy audio device, decoded and converted for it, and none logs a
# clip that could not be decoded. (A start-up race in SDL's processor-feature check once left a
# few launches in a hundred with no sample converter, mute for the whole run.)
#   window_launches.sh GAME [LAUNCHES [AT_ONCE [WxH]]]     (default 300 launches, 8 at once, 640x360)
set -euo pipefail
game="$1"
launches="${2:-300}"
atOnce="${3:-8}"
size="${4:-640x360}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed"; exit 1; }

# One launch: the logo plays its first clips at 0.05 s and 0.5 s of game time.
cat > "$work/launch.sh" <<'INNER'
#!/usr/bin/env bash
n="$1" game="$2" work="$3" size="$4"
code=0
XDG_DATA_HOME="$work/data-$n" "$game" --size "$size" --seconds 0.7 --events "$work/events-$n.jsonl" \
    >"$work/log-$n" 2>&1 || code=$?
echo "$code" >"$work/code-$n"
INNER
cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy  # a device on every machine, so each launch converts its clips for one
# The X11, D-Bus and GL libraries keep a few allocations to the end of the process.
export ASAN_OPTIONS="\${ASAN_OPTIONS:-}:detect_leaks=0"
seq 1 "$launches" | xargs -P "$atOnce" -I{} "$work/launch.sh" {} "$game" "$work" "$size"
INNER
chmod +x "$work/launch.sh" "$work/run.sh"
# A server number of its own, so another Xvfb starting at the same moment cannot take it.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 640x360x24" "$work/run.sh"

mute=0
for n in $(seq 1 "$launches"); do
  why=""
  [ "$(cat "$work/code-$n" 2>/dev/null)" = 0 ] || why="exit code $(cat "$work/code-$n" 2>/dev/null)"
  grep -q '"name":"Audio/Logo3"' "$work/events-$n.jsonl" 2>/dev/null || why="$why; the first clip was not heard"
  grep -q 'could not be decoded' "$work/log-$n" && why="$why; a clip could not be decoded"
  if [ -n "$why" ]; then
    mute=$((mute + 1))
    echo "launch $n: $why"; grep -m 3 'could not be decoded' "$work/log-$n" || tail -5 "$work/log-$n"
  fi
done
echo "$((launches - mute)) of $launches launches ($atOnce at once) heard their first clips"
[ "$mute" -eq 0 ]
