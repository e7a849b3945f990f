#!/usr/bin/env bash
# A visit from the title to a bought sea creature, through the game binary's own automation, for two
# seeds whose lists hold one: three casts break the small net, the big-net offer's video is watched,
# and the big net's next cast buys the creature. The event stream must show the offer's two events,
# the big net, the hub's success line and the landing in the cart 1.8 s later.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL (seed $seed): $1"; exit 1; }

# seed, the fish icon's slot, a creature of the wanted kind
for visit in "3 2 BlueFish0" "6 0 LittleFish1"; do
    read -r seed slot fish <<<"$visit"
    sed -e "s|@SLOT@|$slot|; s|@FISH@|$fish|; s|@DUMP@|$dir/end.json|" \
        "$(dirname "$0")/scripts/fish-visit.txt" >"$dir/script.txt"
    "$game" --headless --seed "$seed" --ads outcome=watched,fill=1 --script "$dir/script.txt" \
        --events "$dir/events.jsonl" --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
    events="$dir/events.jsonl"
    [ "$(grep -c '"name":"AudioAsstes/CatchFish"' "$events")" -eq 4 ] || fail "four casts"
    grep -q '"showrewardad_catchfish"' "$events" || fail "showrewardad_catchfish"
    grep -q '"finishrewardad_catchfish"' "$events" || fail "finishrewardad_catchfish"
    grep -q '看广告成功！' "$events" || fail "the big net"
    bought=$(grep '成功购买了<color=green>FishPanel</color>' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$bought" ] || fail "the hub's success line for FishPanel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$bought" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $bought s"
    grep -q 'FishPanel(Clone)' "$dir/end.json" && fail "the tank is still open"
    echo "seed $seed: $fish bought at $bought s through the big net, in the cart at $landed s"
done
