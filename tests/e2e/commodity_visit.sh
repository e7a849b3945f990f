#!/usr/bin/env bash
# A visit from the title to bought daily goods, through the game binary's own automation, for four
# seeds whose lists hold daily goods: decline the big cart, tap the daily-goods icon in the list bar
# and the wanted item on the shelf (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the daily-goods icon's slot before anything is bought, the wanted item, the list's length
for row in "16 0 towel 6" "14 2 toothMug 5" "24 2 toothpasteA 5" "26 0 papersA 6"; do
    read -r seed slot item entries <<<"$row"
    # the item fades out and its copy flies to the wanted picture in 1.2 s
    visit "$seed" "$slot" "tap $item"
    check_purchase CommodityPanel Commid "Commoditys/$item" "$entries"
done
