#!/usr/bin/env bash
# Under Xvfb: a real mouse click at the demo's play button runs its tap action,
# which plays its chime (seen in the event stream).
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run and xdotool are needed"; exit 1; }
cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
unset SDL_VIDEODRIVER
# The X11, D-Bus and GL libraries keep a few allocations to the end of the
# process; leak checking stays on for every headless test, off for this window.
export ASAN_OPTIONS="\${ASAN_OPTIONS:-}:detect_leaks=0"
"$game" --size 1280x720 --seconds 6 --events "$work/events.jsonl" &
pid=\$!
for i in \$(seq 1 100); do
  xdotool search --name Supermarket >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
# The play button sits at layout (0, -320) on a 1080-tall canvas: 573 px from the top of 720.
xdotool mousemove 640 573 click 1
wait \$pid
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh"
if grep -q '"name":"AudioAsstes/Chooseright"' "$work/events.jsonl"; then
  echo "click reached the button"
else
  echo "the click did not reach the button; events were:"; cat "$work/events.jsonl"; exit 1
fi
