# Shared by the department visit tests (sourced): one visit from the title through the game binary's
# automation, and the checks that its purchase went through. Needs $game and $dir set.

# visit SEED SLOT PLAY: plays tests/e2e/scripts/department-visit.txt with the department's icon in list
# slot SLOT and PLAY (its own commands, lines separated by "\n"); the events land in $dir/events.jsonl
# and the final dump in $dir/end.json.
visit() {
    seed="$1"
    sed -e "s|@SLOT@|$2|; s|@PLAY@|$3|; s|@DUMP@|$dir/end.json|" \
        "$(dirname "$0")/scripts/department-visit.txt" >"$dir/script.txt"
    "$game" --headless --seed "$seed" --scene 1 --script "$dir/script.txt" --events "$dir/events.jsonl" \
        --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
}

fail() { echo "FAIL (seed $seed): $1"; exit 1; }

# check_purchase PANEL PLACE SPRITE ENTRIES [ICON]: the event stream shows the right choice, the
# hub's success line for PANEL and the landing in the cart 1.8 s later; the dump shows the cart's
# place PLACE at alpha 1 with SPRITE (below "Sprites/") and the list icon ICON (SPRITE when left
# out) alone ticked, in the last of the list's ENTRIES slots.
check_purchase() {
    local panel="$1" place="$2" sprite="$3" entries="$4" icon="${5:-$3}" events="$dir/events.jsonl"
    grep -q '"name":"AudioAsstes/Chooseright"' "$events" || fail "Chooseright"
    bought=$(grep "成功购买了<color=green>$panel</color>" "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$bought" ] || fail "the hub's success line for $panel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$bought" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $bought s"

    # One node per line: a leaf node's line also carries the closing parts of its parents, so the
    # tick's line holds its icon's components and its slot's place.
    tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
    grep '"name":"'"$place"'","path":"Canvas/Player/[^"]*/ItemResult(Clone)/'"$place"'"' "$dir/nodes.txt" \
        | grep '"alpha":1.0,"blocksInput":false,"interactable":true},"type":"FadeGroup"' \
        | grep -q '"sprite":"Sprites/'"$sprite"'"' || fail "$sprite in the cart's $place at alpha 1"
    ticked=$(grep '"alpha":1.0,"blocksInput":true,"interactable":false},"type":"FadeGroup"' "$dir/nodes.txt" \
        | grep '"name":"Tick","path":"Canvas/DrrectionUI/' || true)
    [ "$(echo "$ticked" | grep -c .)" -eq 1 ] || fail "exactly one ticked icon"
    echo "$ticked" | grep -q '"sprite":"Sprites/'"$icon"'"' || fail "the ticked icon is $icon"
    x=$(echo "$ticked" | grep -Eo '"localPosition":\[[-0-9.e]*,0.0,0.0\],"name":"Item[0-9]"' | grep -Eo '\[[-0-9.e]*' | tr -d '[')
    awk -v x="$x" -v n="$entries" 'BEGIN { d = x - (n - 1) * 250.22; exit !(x != "" && d > -0.01 && d < 0.01) }' \
        || fail "the ticked icon sits in the last slot (x $x for $entries entries)"
    echo "seed $seed: $sprite bought at $bought s, in the cart at $landed s, ticked in the last slot"
}
