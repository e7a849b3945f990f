#!/usr/bin/env bash
# A won sticker survives the game being killed: a one-drink visit is played to the egg, and the
# game is killed (SIGKILL) at a moment between the egg's tap and the album, for many runs spread
# over that time (the frames keep pace with the wall clock from just before the tap, so the kill
# can land at any moment). Each run then checks: the store holds the sticker exactly when the
# medal had been drawn (one more win of that sticker, nothing else changed), and nothing before
# the blow; a restart opens the album from the shop floor with that sticker in colour and, after a
# clean stop, the store still holds exactly the same counts (the win is never counted twice).
set -euo pipefail
game="$1"
runs="${2:-12}"
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_end_support.sh"
fail() { echo "FAIL (run $run, kill ${delay:-?} s after the tap): $1"; exit 1; }

seed=4
drink=$(wanted_drink "$seed")
[ -n "$drink" ] || { echo "FAIL: no wanted drink for seed $seed"; exit 1; }
visit_end_script "$drink" blue >"$dir/visit.txt"

# One run to the end: when the egg is tapped and when the blow draws the medal, in game time.
XDG_DATA_HOME="$dir/calibration" "$game" --headless --seed "$seed" --list DrinksPanel --script "$dir/visit.txt" \
    --events "$dir/calibration.jsonl" --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; exit 1; }
tap_t=$(grep '"name":"finsh_game"' "$dir/calibration.jsonl" | grep -o '"t":[0-9.]*' | cut -d: -f2)
blow_t=$(grep '这次彩蛋的奖励是' "$dir/calibration.jsonl" | grep -o '"t":[0-9.]*' | cut -d: -f2)
[ -n "$tap_t" ] && [ -n "$blow_t" ] || { echo "FAIL: the calibration run struck no egg"; exit 1; }
pace_from=$(awk -v t="$tap_t" 'BEGIN { print t - 0.2 }')

cat >"$dir/album.txt" <<END
wait 0.5
tap StickersButton
wait 1
dump $dir/restart.json
quit
END

# When each run is killed after the tap: 0 to 5 s (the blow comes 1.5 s after the tap, the album
# 4.5 s), cut into one equal slice per run with the kill at a seeded place inside its slice, so the
# kills always fall on both sides of the blow and near it, and every run of the test kills at the
# same moments. (Drawn in one awk, not from $RANDOM: bash reseeds it inside each $(...).)
mapfile -t delays < <(awk -v n="$runs" 'BEGIN { srand(20); for (i = 0; i < n; i++) printf "%.3f\n", (i + rand()) / n * 5.0 }')
drawn_runs=0
undrawn_runs=0
for run in $(seq 1 "$runs"); do
    prefs="$dir/prefs-$run"
    events="$dir/events-$run.jsonl"
    delay="${delays[$((run - 1))]}"
    XDG_DATA_HOME="$prefs" "$game" --headless --seed "$seed" --list DrinksPanel --script "$dir/visit.txt" \
        --events "$events" --realtime-from "$pace_from" --out "$dir" >"$dir/run.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 4000); do grep -q '"name":"finsh_game"' "$events" 2>/dev/null && break; sleep 0.005; done
    grep -q '"name":"finsh_game"' "$events" || fail "the egg was never tapped"
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    last_t=$(tail -n 1 "$events" | grep -o '"t":[0-9.]*' | cut -d: -f2)
    medal=$(grep -o '"text":"这次彩蛋的奖励是：[0-9]"' "$events" | grep -o '[0-9]"$' | tr -d '"' || true)
    read -ra counts <<<"$(sticker_counts "$prefs")"
    total=0; for c in "${counts[@]}"; do total=$((total + c)); done
    if [ -n "$medal" ]; then
        drawn_runs=$((drawn_runs + 1))
        [ "${counts[$medal]}" = 1 ] && [ "$total" = 1 ] || fail "medal $medal drawn, store holds ${counts[*]}"
    else
        undrawn_runs=$((undrawn_runs + 1))
        # killed before the blow's frame: nothing may be counted (the frame of the blow itself may go either way)
        if awk -v l="$last_t" -v b="$blow_t" 'BEGIN { exit !(l < b - 0.02) }'; then
            [ "$total" = 0 ] || fail "killed at $last_t s, before the blow at $blow_t s, yet the store holds ${counts[*]}"
        fi
        [ "$total" -le 1 ] || fail "the store holds ${counts[*]}"
        for i in 0 1 2 3 4 5 6 7 8; do [ "${counts[$i]}" = 1 ] && medal=$i; done
    fi
    # the restart: the album from the shop floor shows what the store holds, and a clean stop keeps it
    XDG_DATA_HOME="$prefs" "$game" --headless --scene 2 --script "$dir/album.txt" --out "$dir" >"$dir/restart.log" 2>&1 \
        || { cat "$dir/restart.log"; fail "the restart failed"; }
    white=$(white_stickers "$dir/restart.json")
    if [ -n "$medal" ]; then [ "$white" = "Sticker$medal " ] || fail "the album after a restart shows '$white' in colour, wanted Sticker$medal"
    else [ -z "$white" ] || fail "the album after a restart shows '$white' in colour, wanted none"; fi
    read -ra again <<<"$(sticker_counts "$prefs")"
    [ "${again[*]}" = "${counts[*]}" ] || fail "after a restart the store holds ${again[*]}, before it ${counts[*]}"
    echo "run $run: killed ${delay} s after the tap (game time $last_t, blow at $blow_t): medal ${medal:-none}, store ${counts[*]}"
done
[ "$drawn_runs" -gt 0 ] && [ "$undrawn_runs" -gt 0 ] \
    || { echo "FAIL: the kills all fell on one side of the blow ($drawn_runs after, $undrawn_runs before)"; exit 1; }
echo "$runs kills: $drawn_runs after the medal was drawn, $undrawn_runs before; every win kept once"
