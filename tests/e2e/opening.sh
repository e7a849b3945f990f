#!/usr/bin/env bash
# The visit's opening through the game binary's own automation: a headless script waits for the
# carts, takes the yellow one and waits for the roll; the event stream and the dumps show the door
# sounds, the shopper's drawing order, the chosen cart, the floor's end position, the switches and
# the shopping list panel.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/script.txt" <<SCRIPT
wait 1
dump $dir/walk-up.json
wait 5.5
tap yellowCar
wait 5
dump $dir/rolled.json
quit
SCRIPT
"$game" --headless --seed 3 --scene 2 --script "$dir/script.txt" --events "$dir/events.jsonl" --out "$dir" >"$dir/log" 2>&1 \
    || { cat "$dir/log"; echo "the run failed"; exit 1; }
flat() { tr -d ' \n' <"$1"; }
fail() { echo "FAIL: $1"; exit 1; }
grep -q '"name":"AudioAsstes/OpenTheDoor","t":2.0,' "$dir/events.jsonl" || fail "door opening sound at 2 s"
grep -q '"name":"AudioAsstes/CloseTheDoor","t":4.5,' "$dir/events.jsonl" || fail "door closing sound at 4.5 s"
players='\},"type":"DrawingLayer"}\],"localPosition":\[[^]]*\],"name":"Players"'
flat "$dir/walk-up.json" | grep -Eq '"sortingOrder":-1'"$players" || fail "shopper behind the shop front while walking up"
flat "$dir/rolled.json" | grep -Eq '"sortingOrder":3'"$players" || fail "shopper in front after the doors"
flat "$dir/rolled.json" | grep -q '"chooseCar":1,' || fail "Model.chooseCar 1"
flat "$dir/rolled.json" | grep -Eq '"localPosition":\[1708.0,0.0,0.0\],"name":"MainBG"' || fail "floor at x 1708"
last=$(grep '"type":"switches"' "$dir/events.jsonl" | tail -1)
echo "$last" | grep -q '"isCanDragTheMap":true' || fail "isCanDragTheMap true"
echo "$last" | grep -q '"isCanInstanceTheGamePanel":true' || fail "isCanInstanceTheGamePanel true"
flat "$dir/rolled.json" | grep -q '"name":"ItemListNeedToBuyPanel(Clone)"' || fail "the shopping list panel"
echo "opening plays as scripted"
