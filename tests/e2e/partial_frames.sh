#!/usr/bin/env bash
# Under Xvfb with OpenGL: a window that redraws only what changed shows exactly
# what a window drawing whole frames shows. Both play the same recorded frame
# times and the same script (the title, the start button, the roll into the
# shop, the list card), and their captures must be byte-identical; the first
# must really have drawn most shop frames in part.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed"; exit 1; }
export SDL_AUDIODRIVER=dummy
# Frame times only (no input): every frame 1/60 s of game time, in a window too.
"$game" --headless --scene 1 --seconds 20 --record "$work/frames.txt" --out "$work" 2>/dev/null
cat > "$work/script.txt" <<'SCRIPT'
wait 1
capture @OUT@-title-sliding.png
wait 2.5
capture @OUT@-title.png
tap StartButton
wait 6.5
tap yellowCar
wait 2
capture @OUT@-roll.png
wait 8
capture @OUT@-list-card.png
SCRIPT
for mode in part whole; do sed "s|@OUT@|$work/$mode|" "$work/script.txt" > "$work/$mode.txt"; done
# Each mode has a screen of its own, and the two play at once: each frame waits out its 60 Hz
# turn, so one after the other they would take twice the wall time for the same work.
cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
unset SDL_VIDEODRIVER
export ASAN_OPTIONS="\${ASAN_OPTIONS:-}:detect_leaks=0"  # the X11 and GL libraries keep a few to the end
"$game" --scene 1 --size 800x600 --replay "$work/frames.txt" --script "$work/\$1.txt" \${2:-} 2>"$work/\$1.log"
INNER
chmod +x "$work/run.sh"
screen=$((100 + RANDOM % 400))
xvfb-run -a -n "$screen" -s "-screen 0 1024x768x24" "$work/run.sh" part &
part_run=$!
xvfb-run -a -n $((screen + 400)) -s "-screen 0 1024x768x24" "$work/run.sh" whole --whole-frames &
whole_run=$!
fail=0
wait "$part_run" || { echo "the window drawing in part failed:"; cat "$work/part.log"; fail=1; }
wait "$whole_run" || { echo "the window drawing whole failed:"; cat "$work/whole.log"; fail=1; }
[ $fail -eq 0 ] || exit 1
for shot in title-sliding title roll list-card; do
  if ! cmp -s "$work/part-$shot.png" "$work/whole-$shot.png"; then
    echo "the $shot capture differs between drawing in part and drawing whole"; fail=1
  fi
done
# "scene stats: scene 2: ... drawn whole W, in part P, unchanged U"
shop=$(grep "scene stats: scene 2:" "$work/part.log" | tail -1)
whole=$(echo "$shop" | sed -n 's/.*drawn whole \([0-9]*\), in part \([0-9]*\).*/\1/p')
part=$(echo "$shop" | sed -n 's/.*drawn whole \([0-9]*\), in part \([0-9]*\).*/\2/p')
if [ -z "$part" ] || [ "$part" -le "$whole" ]; then
  echo "the shop was not drawn mostly in part: $shop"; fail=1
fi
if grep -q "in part [1-9]" "$work/whole.log"; then echo "--whole-frames drew in part"; fail=1; fi
[ $fail -eq 0 ] && echo "captures identical; the shop drew $part frames in part, $whole whole"
exit $fail
