#!/usr/bin/env bash
# A visit from the title to bought produce, through the game binary's own automation, for four
# seeds whose lists hold produce (one of each kind the lists ask for): decline the big cart, tap the
# produce icon in the list bar, tap the wanted piece until three good ones are in the cart, press the
# scale's button, send the ticket onto the bag and the bag into the cart. The event stream must show
# the scale's right choice, the hub's success line and the landing in the cart 1.8 s later; the final
# dump must show the produce's place in the cart at alpha 1 and its icon ticked.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL (seed $seed): $1"; exit 1; }

# seed, the produce icon's slot, the wanted kind, its bag (the scale button), the choices the
# shelf needs (a piece that comes back bad goes into the can and is chosen again)
for visit in "7 0 cabbage daizhuangbaicai 3" "16 1 grape daizhuangputao 3" "21 0 Tomato daizhuangxihongshi 4" \
             "10 1 orange daizhuangchengzi 3"; do
    read -r seed slot kind bag choices <<<"$visit"
    shelf=$(for _ in $(seq "$choices"); do printf 'tap %s\\nwait 1.4\\n' "$kind"; done)
    sed -e "s|@SLOT@|$slot|; s|@BAG@|$bag|; s|@DUMP@|$dir/end.json|; s|@SHELF@|$shelf|" \
        "$(dirname "$0")/../../docs/scripts/produce-visit.txt" >"$dir/script.txt"
    "$game" --headless --seed "$seed" --scene 1 --script "$dir/script.txt" --events "$dir/events.jsonl" \
        --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
    events="$dir/events.jsonl"
    [ "$(grep -c '"name":"AudioAsstes/Chooseright"' "$events")" -eq 2 ] || fail "Chooseright at the shelf and at the scale"
    bought=$(grep '成功购买了<color=green>VegetablesPanel</color>' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$bought" ] || fail "the hub's success line for VegetablesPanel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$bought" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $bought s"

    tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
    grep '"name":"Fruit","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Fruit"' "$dir/nodes.txt" \
        | grep '"alpha":1.0,"blocksInput":false,"interactable":true},"type":"FadeGroup"' \
        | grep -q '"sprite":"Sprites/SucceedBuy/'"$kind"'D"' || fail "the produce's place in the cart at alpha 1"
    ticked=$(grep '"alpha":1.0,"blocksInput":true,"interactable":false},"type":"FadeGroup"' "$dir/nodes.txt" \
        | grep '"name":"Tick","path":"Canvas/DrrectionUI/' || true)
    [ "$(echo "$ticked" | grep -c .)" -eq 1 ] || fail "exactly one ticked icon"
    echo "$ticked" | grep -q '"sprite":"Sprites/Fruits/'"$kind"'"' || fail "the ticked icon is the produce"
    echo "seed $seed: $kind bought at $bought s, in the cart at $landed s, ticked"
done
