#!/usr/bin/env bash
# A visit from the title to a bought drink, through the game binary's own automation, for three
# seeds whose lists hold a drink: decline the big cart, tap the drinks icon in the list bar, tap the
# wanted drink in the fridge and then the drink in the tray. The event stream must show the right
# choice, the hub's success line and the landing in the cart 1.8 s later; the final dump must show
# the drink's place in the cart at alpha 1 and its icon ticked in the last slot of the strip.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL (seed $seed): $1"; exit 1; }

# seed, the drinks icon's slot before anything is bought, the wanted drink, a wrong one, the list's length
for visit in "4 1 Milk KeLe 5" "8 2 KeLe Milk 7" "12 0 QiShui Milk 6"; do
    read -r seed slot drink wrong entries <<<"$visit"
    sed -e "s|@SLOT@|$slot|; s|@DRINK@|$drink|; s|@WRONG@|$wrong|; s|@DUMP@|$dir/end.json|" \
        "$(dirname "$0")/../../docs/scripts/drink-visit.txt" >"$dir/script.txt"
    "$game" --headless --seed "$seed" --scene 1 --script "$dir/script.txt" --events "$dir/events.jsonl" \
        --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
    events="$dir/events.jsonl"
    wrongAt=$(grep '"name":"AudioAsstes/ChooseError"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    rightAt=$(grep '"name":"AudioAsstes/Chooseright"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$wrongAt" ] || fail "ChooseError for the wrong drink"
    [ -n "$rightAt" ] || fail "Chooseright"
    [ "$(grep -c '"name":"AudioAsstes/ChooseError"' "$events")" -eq 1 ] || fail "exactly one wrong judgement"
    awk -v a="$wrongAt" -v b="$rightAt" 'BEGIN { exit !(a < b) }' || fail "the wrong drink is judged before the right one"
    bought=$(grep '成功购买了<color=green>DrinksPanel</color>' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$bought" ] || fail "the hub's success line for DrinksPanel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$bought" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $bought s"

    # One node per line: a leaf node's line also carries the closing parts of its parents, so the
    # tick's line holds its icon's components and its slot's place.
    tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
    grep '"name":"Drink","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Drink"' "$dir/nodes.txt" \
        | grep '"alpha":1.0,"blocksInput":false,"interactable":true},"type":"FadeGroup"' \
        | grep -q '"sprite":"Sprites/Drinks/'"$drink"'"' || fail "the drink's place in the cart at alpha 1"
    ticked=$(grep '"alpha":1.0,"blocksInput":true,"interactable":false},"type":"FadeGroup"' "$dir/nodes.txt" \
        | grep '"name":"Tick","path":"Canvas/DrrectionUI/' || true)
    [ "$(echo "$ticked" | grep -c .)" -eq 1 ] || fail "exactly one ticked icon"
    echo "$ticked" | grep -q '"sprite":"Sprites/Drinks/'"$drink"'"' || fail "the ticked icon is the drink"
    x=$(echo "$ticked" | grep -Eo '"localPosition":\[[-0-9.e]*,0.0,0.0\],"name":"Item[0-9]"' | grep -Eo '\[[-0-9.e]*' | tr -d '[')
    awk -v x="$x" -v n="$entries" 'BEGIN { d = x - (n - 1) * 250.22; exit !(x != "" && d > -0.01 && d < 0.01) }' \
        || fail "the ticked icon sits in the last slot (x $x for $entries entries)"
    echo "seed $seed: $drink bought at $bought s, in the cart at $landed s, ticked in the last slot"
done
