#!/usr/bin/env bash
# A visit from the title to bought clothes or shoes, through the game binary's own automation, for
# seeds whose lists hold them: the free item of the wanted kind dresses the child, and its bag or box
# lands in the cart (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the icon's slot before anything is bought, the list's length, the free item, the cart picture, the icon
for row in "3 0 5 Shirt Clothes/ClothesBag Clothes/Clothes" "2 2 6 Shirt Clothes/ClothesBag Clothes/Clothes" \
           "10 2 6 Sneakers Clothes/ShoesBox Clothes/Shoes" "14 0 5 Sneakers Clothes/ShoesBox Clothes/Shoes"; do
    read -r seed slot entries item picture icon <<<"$row"
    # the clothes are the far end of the shop: the walk takes up to 6.7 s; then the item flies onto
    # the child and the purchase is reported 3.7 s after the tap
    visit "$seed" "$slot" "wait 1.5\ntap $item\nwait 2"
    check_purchase ClothesPanel Clothes "$picture" "$entries" "$icon"
done
