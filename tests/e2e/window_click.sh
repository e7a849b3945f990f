#!/usr/bin/env bash
# Under Xvfb: a real mouse click on the title's start button, after the logo,
# runs its tap action: the button's click sound and the load of the shop (scene 2).
# The click waits for the title's load in the event stream, not for a set time.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run and xdotool are needed"; exit 1; }
cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
unset SDL_VIDEODRIVER
# The click is seen by its sound: SDL's dummy audio device opens on every machine, so the
# sound never depends on whether this machine has an audio device.
export SDL_AUDIODRIVER=dummy
# The X11, D-Bus and GL libraries keep a few allocations to the end of the
# process; leak checking stays on for every headless test, off for this window.
export ASAN_OPTIONS="\${ASAN_OPTIONS:-}:detect_leaks=0"
"$game" --size 1280x720 --seconds 60 --events "$work/events.jsonl" &
pid=\$!
seen() { grep -q "\$1" "$work/events.jsonl" 2>/dev/null; }
# The title (scene 1) comes after the logo; on a busy machine game time runs behind the clock.
for i in \$(seq 1 300); do seen '"index":1,.*"type":"scene"' && break; sleep 0.1; done
sleep 1
# The start button sits at layout (0, -170) on a 1080-tall canvas: 473 px from the top of 720.
# A click that lands before the button takes taps is simply tried again.
for try in \$(seq 1 20); do
  xdotool mousemove 640 473 click 1
  for i in \$(seq 1 10); do seen '"index":2,.*"type":"scene"' && break 2; sleep 0.1; done
done
kill -TERM \$pid 2>/dev/null
wait \$pid || true
INNER
chmod +x "$work/run.sh"
# A server number of its own, so another Xvfb starting at the same moment cannot take it.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x720x24" "$work/run.sh"
if grep -q '"name":"AudioAsstes/ButtonClick"' "$work/events.jsonl" && grep -q '"index":2,.*"type":"scene"' "$work/events.jsonl"; then
  echo "click reached the button"
else
  echo "the click did not reach the button; events were:"; cat "$work/events.jsonl"; exit 1
fi
