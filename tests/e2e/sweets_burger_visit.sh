#!/usr/bin/env bash
# Visits from the title to bought sweets and to a bought burger, through the game binary's own
# automation, for seeds whose lists hold them: decline the big cart, tap the department's icon in
# the list bar, then play it with taps only (scoop and pour the wanted sweets; one wrong filling,
# then the three wanted ones). The event stream must show the right choice, the hub's success line
# and the landing in the cart 1.8 s later; the final dump must show the item's place in the cart at
# alpha 1, and for the burger its three fillings in the entry's order.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL ($what, seed $seed): $1"; exit 1; }

# Runs the script in $dir/script.txt for $seed, checks the purchase of $panel and splits the dump.
visit() {
    "$game" --headless --seed "$seed" --scene 1 --script "$dir/script.txt" --events "$dir/events.jsonl" \
        --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
    events="$dir/events.jsonl"
    grep -q '"name":"AudioAsstes/Chooseright"' "$events" || fail "Chooseright"
    bought=$(grep "成功购买了<color=green>$panel</color>" "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$bought" ] || fail "the hub's success line for $panel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$bought" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $bought s"
    tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
    cartPlace() {
        grep '"name":"'"$1"'","path":"Canvas/Player/[^"]*/ItemResult(Clone)/'"$1"'"' "$dir/nodes.txt" \
            | grep '"alpha":1.0,"blocksInput":false,"interactable":true},"type":"FadeGroup"' \
            | grep -q '"sprite":"'"$2"'"' || fail "the $1 place in the cart at alpha 1 showing $2"
    }
}

what=sweets panel=SugarPanel
# seed, the sweets icon's slot, the wanted kind, spoonfuls it needs
for run in "18 0 Sugar 3" "22 2 Chocolata 3" "39 2 Cake 1"; do
    read -r seed slot kind spoonfuls <<<"$run"
    bin="Canvas/panelHolder/SugarPanel(Clone)/Counter/$kind" pours=""
    for _ in $(seq "$spoonfuls"); do pours+="tap $bin\nwait 1.3\ntap $bin\nwait 3.6\n"; done
    sed -e "s|@SLOT@|$slot|; s|@DUMP@|$dir/end.json|; s|@SPOONFULS@|$pours|" \
        "$(dirname "$0")/../../docs/scripts/sweets-visit.txt" >"$dir/script.txt"
    visit
    cartPlace Sugar "Sprites/SucceedBuy/${kind}D"
    echo "seed $seed: $kind bought at $bought s in $spoonfuls spoonfuls, in the cart at $landed s"
done

what=burger panel=HamburgerPanel
# seed, the burger icon's slot, a filling it does not want, the three wanted parts
for run in "8 0 3 0 7 1" "17 1 4 1 7 0" "39 1 5 6 2 0"; do
    read -r seed slot wrong p0 p1 p2 <<<"$run"
    sed -e "s|@SLOT@|$slot|; s|@DUMP@|$dir/end.json|; s|@WRONG@|Food$wrong|; s|@PART0@|Food$p0|; s|@PART1@|Food$p1|; s|@PART2@|Food$p2|" \
        "$(dirname "$0")/../../docs/scripts/burger-visit.txt" >"$dir/script.txt"
    visit
    grep -q '"name":"AudioAsstes/ChooseError"' "$events" || fail "ChooseError for the wrong filling"
    cartPlace Haumber "Sprites/SucceedBuy/haumgerD"
    i=0
    for part in "$p0" "$p1" "$p2"; do
        grep '"name":"Filling'$i'","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Haumber/Filling'$i'"' "$dir/nodes.txt" \
            | grep -q '"sprite":"Sprites/Hamburger/Filling'"$part"'"' || fail "the cart's filling $i is part $part"
        i=$((i + 1))
    done
    echo "seed $seed: burger of parts $p0 $p1 $p2 bought at $bought s, in the cart at $landed s with its fillings"
done
