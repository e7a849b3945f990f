#!/usr/bin/env bash
# Visits from the title to bought sweets and to a bought burger, through the game binary's own
# automation, for seeds whose lists hold them: decline the big cart, tap the department's icon in
# the list bar, then play with taps only: at the sweets counter a tap on the wanted bin fills the
# spoon and a second pours it, once per spoonful the kind needs; at the burger counter one filling
# the burger does not want (it bounces back as an error), then the three wanted ones. Checks in
# visit_checks.sh, and for the burger its three fillings in the cart, in the entry's order.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the sweets icon's slot, the wanted kind, the spoonfuls it needs, the list's length
for row in "18 0 Sugar 3 5" "22 2 Chocolata 3 5" "39 2 Cake 1 7"; do
    read -r seed slot kind spoonfuls entries <<<"$row"
    bin="Canvas/panelHolder/SugarPanel(Clone)/Counter/$kind"
    play=""
    for _ in $(seq "$spoonfuls"); do play+="tap $bin\nwait 1.3\ntap $bin\nwait 3.6\n"; done
    visit "$seed" "$slot" "$play"
    check_purchase SugarPanel Sugar "SucceedBuy/${kind}D" "$entries" "Sugars/$kind"
done

# seed, the burger icon's slot, a filling it does not want, the three wanted parts, the list's length
for row in "8 0 3 0 7 1 7" "17 1 4 1 7 0 6" "39 1 5 6 2 0 7"; do
    read -r seed slot wrong p0 p1 p2 entries <<<"$row"
    # a wrong filling is back in its button 1.6 s after the tap; a wanted one has landed after 2.2 s;
    # the last one's burger is reported 3.6 s after its tap
    visit "$seed" "$slot" "tap Food$wrong\nwait 1.8\ntap Food$p0\nwait 2.2\ntap Food$p1\nwait 2.2\ntap Food$p2\nwait 1"
    grep -q '"name":"AudioAsstes/ChooseError"' "$dir/events.jsonl" || fail "ChooseError for the wrong filling"
    check_purchase HamburgerPanel Haumber "SucceedBuy/haumgerD" "$entries" "Hamburger"
    i=0
    for part in "$p0" "$p1" "$p2"; do
        grep '"name":"Filling'$i'","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Haumber/Filling'$i'"' "$dir/nodes.txt" \
            | grep -q '"sprite":"Sprites/Hamburger/Filling'"$part"'"' || fail "the cart's filling $i is part $part"
        i=$((i + 1))
    done
    echo "seed $seed: the burger's fillings $p0 $p1 $p2 in the cart"
done
