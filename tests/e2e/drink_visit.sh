#!/usr/bin/env bash
# A visit from the title to a bought drink, through the game binary's own automation, for three
# seeds whose lists hold a drink: decline the big cart, tap the drinks icon in the list bar, tap the
# wanted drink in the fridge and then the drink in the tray (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the drinks icon's slot before anything is bought, the wanted drink, the list's length
for row in "4 1 Milk 5" "8 2 KeLe 7" "12 0 QiShui 6"; do
    read -r seed slot drink entries <<<"$row"
    # the fridge rocks, the drink drops into the tray 2 s after the tap, then flies up
    visit "$seed" "$slot" "tap $drink\nwait 2.3\ntap LyingDrink"
    check_purchase DrinksPanel Drink "Drinks/$drink" "$entries"
done
