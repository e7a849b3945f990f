#!/usr/bin/env bash
# The big cart offer through the game binary's own automation: from the logo (where the ads start)
# to the offer, a watched rewarded video, and the shopper's cart drawn as the big cart. Ad latency
# counts game time, so the video is ready at the same moment on every machine.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
sed -e "s|@DUMP@|$dir/end.json|" "$(dirname "$0")/scripts/big-cart.txt" >"$dir/script.txt"
"$game" --headless --seed 8 --script "$dir/script.txt" --events "$dir/events.jsonl" --out "$dir" >"$dir/log" 2>&1 \
    || { cat "$dir/log"; fail "the run failed"; }
offers=$(grep '"type":"analytics"' "$dir/events.jsonl" | grep -o '"name":"[a-z_]*bigcar"' | tr '\n' ' ')
[ "$offers" = '"name":"showrewardad_bigcar" "name":"finishrewardad_bigcar" ' ] || fail "offer events: $offers"
tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
grep -q '"chooseCar":3,' "$dir/nodes.txt" || fail "Model.chooseCar 3"
grep '"name":"yellowCar","path":"Canvas/Player/Players/' "$dir/nodes.txt" | grep -q '"sprite":"Sprites/AD/carnei"' \
    || fail "the shopper's cart shows the big cart's inside"
grep '"name":"wai","path":"Canvas/Player/' "$dir/nodes.txt" | grep -q '"sprite":"Sprites/AD/carwai"' \
    || fail "the cart's front shows the big cart's outside"
echo "the watched video turned the cart into the big cart"
