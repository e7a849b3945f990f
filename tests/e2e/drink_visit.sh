#!/usr/bin/env bash
# A visit from the title to a bought drink, through the game binary's own automation, for three
# seeds whose lists hold a drink: decline the big cart, tap the drinks icon in the list bar, send a
# wrong drink up first (judged wrong, it stays in the tray), then the wanted drink and the drink in
# the tray (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the drinks icon's slot before anything is bought, the wanted drink, a wrong one, the list's length
for row in "4 1 Milk KeLe 5" "8 2 KeLe Milk 7" "12 0 QiShui Milk 6"; do
    read -r seed slot drink wrong entries <<<"$row"
    # the fridge rocks, a drink drops into the tray 2 s after the tap, then flies up to be judged
    visit "$seed" "$slot" "tap $wrong\nwait 2.3\ntap LyingDrink\nwait 1.5\ntap $drink\nwait 2.3\ntap LyingDrink"
    check_purchase DrinksPanel Drink "Drinks/$drink" "$entries"
    events="$dir/events.jsonl"
    wrongAt=$(grep '"name":"AudioAsstes/ChooseError"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    rightAt=$(grep '"name":"AudioAsstes/Chooseright"' "$events" | head -1 | grep -o '"t":[0-9.]*' | cut -d: -f2)
    [ -n "$wrongAt" ] || fail "ChooseError for the wrong drink $wrong"
    [ "$(grep -c '"name":"AudioAsstes/ChooseError"' "$events")" -eq 1 ] || fail "exactly one wrong judgement"
    awk -v a="$wrongAt" -v b="$rightAt" 'BEGIN { exit !(a < b) }' || fail "the wrong drink is judged before the right one"
done
