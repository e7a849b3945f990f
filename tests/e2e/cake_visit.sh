#!/usr/bin/env bash
# A visit from the title to a boxed cake, through the game binary's own automation, for seeds whose
# lists hold the cake: five free options, one per step, then the cake in its chosen box and ribbon in
# the cart (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# each step: 1 s to the table, 0.35 s into place, the tray out and back with the next row (1.6 s)
steps="tap Bottom0\nwait 3.2\ntap Outside2\nwait 3.2\ntap Top1\nwait 3.2\ntap Box2\nwait 3.3\ntap Ribbon3"
# seed, the cake icon's slot before anything is bought, the list's length
for row in "4 2 5" "10 0 6" "14 1 5" "22 1 5"; do
    read -r seed slot entries <<<"$row"
    visit "$seed" "$slot" "$steps"
    check_purchase CakePanel Cake SucceedBuy/CakeBox3 "$entries" Cakes/Cake0
    # the ribbon chosen last sits on the box in the cart
    grep '"name":"Cake","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Cake"' "$dir/nodes.txt" \
        | grep -q '"sprite":"Sprites/SucceedBuy/aCakeDai4"' || fail "the cart's cake wears ribbon 4"
    if grep -q '"name":"showrewardad_cakead"' "$dir/events.jsonl"; then fail "a free cake asked for a video"; fi
done
