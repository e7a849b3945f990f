#!/usr/bin/env bash
# A visit from the title to bought produce, through the game binary's control mode, on lists that
# hold produce first, seed after seed until each kind the lists ask for has been bought once:
# decline the big cart, tap the produce icon in the list bar, tap the wanted piece until the
# weighing station opens (a piece that comes back bad goes into the can and is chosen again),
# press the scale's button, send the ticket onto the bag and the bag into the cart. What to tap is
# found on screen, so the number of random draws a visit makes does not matter. The event stream
# must show the scale's right choice, the hub's success line and the landing in the cart 1.8 s
# later; the final dump must show the produce's place in the cart at alpha 1 and its icon ticked.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL (seed $seed): $1"; exit 1; }

# Plays one visit; prints the produce it bought.
visit() {
    python3 - "$game" "$1" "$dir" "$here/../../tools" <<'PY'
import sys
game, seed, out, tools = sys.argv[1:]
sys.path.insert(0, tools)
from gamecontrol import Game

BAGS = {'cabbage': 'daizhuangbaicai', 'orange': 'daizhuangchengzi', 'grape': 'daizhuangputao',
        'Tomato': 'daizhuangxihongshi'}
args = ['--seed', seed, '--scene', '1', '--list', 'VegetablesPanel', '--events', out + '/events.jsonl']
with Game(args, binary=game) as g:
    g.wait(1)
    g.ok('tap StartButton')
    g.wait(6.5)  # the carts wobble from 6 s: take the yellow one
    g.ok('tap yellowCar')
    g.wait(17)  # the floor rolls, the list card comes and goes, the big cart offer's close shows
    g.ok('tap CloseButton')
    g.wait(1)
    icon = g.find_one('Canvas/DrrectionUI/ItemView/ItemOffset/ItemHolder/Item0/Icon')
    if not icon or not icon['sprite'].startswith('Sprites/Fruits/'):
        sys.exit(f'no produce icon first on the list bar: {icon}')
    kind = icon['sprite'].rsplit('/', 1)[1]
    g.ok('tap ' + icon['path'])
    stand = g.wait_for(5, 'node', 'VegetablesPanel(Clone)')
    if not stand:
        sys.exit('the produce stand did not open')
    g.wait(0.5)
    for _ in range(12):
        piece = g.find_one(kind, component='FruitButtonTool')
        if not piece:
            sys.exit(f'no {kind} on the stand')
        g.ok('tap ' + piece['path'])
        if g.wait_for(2.5, 'node', 'TakeWeightPanel(Clone)'):
            break
    else:
        sys.exit('the weighing station never opened')
    g.wait(0.5)
    g.ok('tap ' + BAGS[kind])
    g.wait(0.5)  # the ticket prints in 0.3 s
    g.ok('tap Ticket')
    g.wait(1.2)  # onto the bag in 1 s
    g.ok('tap Bag')
    g.wait(4)  # reported 1 s later, landing in the cart 1.8 s after that
    g.ok(f'dump {out}/end.json')
    print(kind)
PY
}

bought=" "
for seed in $(seq 1 40); do
    kind=$(visit "$seed") || fail "the visit did not go through"
    events="$dir/events.jsonl"
    [ "$(grep -c '"name":"AudioAsstes/Chooseright"' "$events")" -eq 2 ] || fail "Chooseright at the shelf and at the scale"
    at=$(grep '成功购买了<color=green>VegetablesPanel</color>' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$at" ] || fail "the hub's success line for VegetablesPanel"
    landed=$(grep '"name":"AudioAsstes/OnComplete"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$landed" ] || fail "OnComplete"
    awk -v a="$at" -v b="$landed" 'BEGIN { d = b - a; exit !(d > 1.79 && d < 1.85) }' \
        || fail "OnComplete $landed s is not 1.8 s after the purchase at $at s"

    tr -d ' \n' <"$dir/end.json" | sed 's/{"active"/\n{"active"/g' >"$dir/nodes.txt"
    grep '"name":"Fruit","path":"Canvas/Player/[^"]*/ItemResult(Clone)/Fruit"' "$dir/nodes.txt" \
        | grep '"alpha":1.0,"blocksInput":false,"interactable":true},"type":"FadeGroup"' \
        | grep -q '"sprite":"Sprites/SucceedBuy/'"$kind"'D"' || fail "the produce's place in the cart at alpha 1"
    ticked=$(grep '"alpha":1.0,"blocksInput":true,"interactable":false},"type":"FadeGroup"' "$dir/nodes.txt" \
        | grep '"name":"Tick","path":"Canvas/DrrectionUI/' || true)
    [ "$(echo "$ticked" | grep -c .)" -eq 1 ] || fail "exactly one ticked icon"
    echo "$ticked" | grep -q '"sprite":"Sprites/Fruits/'"$kind"'"' || fail "the ticked icon is the produce"
    echo "seed $seed: $kind bought at $at s, in the cart at $landed s, ticked"
    case "$bought" in *" $kind "*) ;; *) bought="$bought$kind " ;; esac
    [ "$(echo $bought | wc -w)" -lt 4 ] || exit 0
done
echo "FAIL: forty seeds did not bring every kind of produce:$bought"
exit 1
