#!/usr/bin/env bash
# The control mode through the game binary: the example from the README answers one JSON line per
# command; a bad command, a tap on a missing node and a wait-for that times out each answer
# "ok":false with a clear error and the game answers the next command; the end of input quits
# cleanly. --stats writes one object per scene visited.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir"  # preferences of its own: other games running now keep theirs
fail() { echo "FAIL: $1"; exit 1; }
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])$2)" "$1"; }

printf 'wait 14\ntap StartButton\nwait-for 10 node yellowCar\nfind yellowCar\nquit\n' \
    | "$game" --headless --control >"$dir/answers" 2>"$dir/log" || { cat "$dir/log"; fail "the example run failed"; }
[ "$(wc -l <"$dir/answers")" -eq 5 ] || { cat "$dir/answers"; fail "five answers"; }
[ "$(field "$(tail -1 "$dir/answers")" "['ok']")" = True ] || fail "quit answers ok"
found=$(sed -n 4p "$dir/answers")
[ "$(field "$found" "['nodes'][0]['name']")" = yellowCar ] || fail "find yellowCar names the cart"
for key in path world screen rect components; do
    field "$found" "['nodes'][0]['$key']" "" >/dev/null || fail "a found node has $key"
done
# What the answers say, not only that they say it: the tap's place on the 1920 x 1080 screen, the
# wait-for's cart the one found, and the found cart's path, look, rect and the centre of that rect.
python3 - "$dir/answers" <<'PY' || { cat "$dir/answers"; fail "the answers' values"; }
import json, sys
answers = [json.loads(line) for line in open(sys.argv[1])]
tap, waited, found = answers[1], answers[2], answers[3]
def on_screen(x, y):
    return 0 <= x <= 1920 and 0 <= y <= 1080
assert on_screen(*tap['screen']), tap
assert 0 <= waited['after'] <= 10, waited
cart = found['nodes'][0]
assert len(found['nodes']) == 1, found
assert waited['nodes'][0]['path'] == cart['path'] == 'Canvas/MainBG/yellowCar', (waited, cart)
assert cart['sprite'] == 'Sprites/AD/yellownei' and cart['childNames'] == ['wai'], cart
images = [c for c in cart['components'] if c['type'] == 'Image']
assert images and images[0]['fields']['sprite'] == cart['sprite'], cart['components']
x, y, w, h = cart['rect']
assert w > 0 and h > 0 and on_screen(x, y) and on_screen(x + w, y + h), cart['rect']
assert cart['screen'] == [x + w / 2, y + h / 2], (cart['screen'], cart['rect'])
assert cart['world'] == cart['worldPosition'] and len(cart['world']) == 3, cart
PY

# Failures answer ok:false and the game goes on; no quit: the end of input ends the run.
printf 'jump 3\ntap Nowhere\nwait-for 0.5 node Nowhere\nstate\n' \
    | "$game" --headless --control --stats "$dir/stats.json" >"$dir/answers" 2>"$dir/log" \
    || { cat "$dir/log"; fail "a run with failing commands must still end cleanly"; }
grep -q "shut down cleanly" "$dir/log" || fail "the end of input quits cleanly"
expect() {  # line, expected error
    [ "$(field "$(sed -n "$1p" "$dir/answers")" ".get('error')")" = "$2" ] \
        || { cat "$dir/answers"; fail "answer $1 should be the error: $2"; }
}
expect 1 "unknown command 'jump'"
expect 2 "no active node 'Nowhere' to tap"
expect 3 "wait-for node Nowhere: not there after 0.5 s"
state=$(sed -n 4p "$dir/answers")
[ "$(field "$state" "['time']")" = 0.5 ] || fail "state after the timed-out wait-for: game time 0.5 (got $state)"
[ "$(field "$state" "['switches']['isCanHandle']")" = True ] || fail "state carries the switches"
[ "$(field "$state" "['scene']")" = 0 ] || fail "state names the logo scene (got $state)"

# Every line gets one answer: blank lines, spaces and comments an ok with nothing to do.
printf 'state\n\n   \n# c\nstate\nquit\n' | "$game" --headless --control --scene 2 >"$dir/answers" 2>"$dir/log" \
    || { cat "$dir/log"; fail "a run with blank and comment lines must end cleanly"; }
[ "$(wc -l <"$dir/answers")" -eq 6 ] || { cat "$dir/answers"; fail "six lines, six answers"; }
for n in 2 3 4 6; do
    [ "$(sed -n "${n}p" "$dir/answers")" = '{"ok":true}' ] || { cat "$dir/answers"; fail "answer $n is a bare ok"; }
done
[ "$(field "$(sed -n 5p "$dir/answers")" "['scene']")" = 2 ] || fail "the state after the comment is answered in its place"

# A client that stops reading ends the run as quit does: no death by SIGPIPE, and in the shop the
# hub's destruction step writes the sticker counts of a fresh install.
python3 - "$game" "$dir/pipe-data" "$dir/pipe-log" <<'PY' || { cat "$dir/pipe-log"; fail "closing the answers' pipe"; }
import os, subprocess, sys
game, data, log = sys.argv[1:]
env = dict(os.environ, XDG_DATA_HOME=data)
p = subprocess.Popen([game, "--headless", "--control", "--scene", "2"], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=open(log, "w"), env=env)
p.stdout.close()  # the client stops reading; its input end stays open
p.stdin.write(b"wait 1\nstate\n")
p.stdin.flush()
code = p.wait(timeout=120)
p.stdin.close()
assert code == 0, f"exit code {code}"
assert "shut down cleanly" in open(log).read(), "no clean shutdown"
backup = os.path.join(data, "funshop/supermarket/prefs.db.backup")
counts = [l for l in open(backup) if l.startswith("isHaveStickers")]
assert len(counts) == 9, f"the store was not closed as at quit: {counts}"
PY

# Stats: the logo for 0.5 s headless at 60 frames a second.
python3 - "$dir/stats.json" <<'PY' || fail "stats"
import json, sys
visits = json.load(open(sys.argv[1]))
assert [v['scene'] for v in visits] == [0], visits
v = visits[0]
assert v['frames'] == 30, v
assert 0 <= v['logicMs']['p50'] <= v['logicMs']['p99'] <= v['logicMs']['max'] and v['logicMs']['max'] > 0, v
assert v['longestFrameMs'] >= v['logicMs']['max'] and 0 < v['longestAt'] <= 0.5, v
assert v['peakRssMb'] > 10, v
PY
echo "the control mode answers every command"
