#!/usr/bin/env bash
# A visit from the title to a bought toy, through the game binary's own automation, for four seeds
# whose lists hold a toy: decline the big cart, tap the toys icon in the list bar, the wanted toy in
# the claw machine and then the toy in the prize door (checks in visit_checks.sh).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_checks.sh"

# seed, the toys icon's slot before anything is bought, the wanted toy, the list's length
for row in "1 0 Monkey 6" "7 1 Rabbit 5" "29 2 Duck 7" "26 1 Penguin 6"; do
    read -r seed slot toy entries <<<"$row"
    # the catch takes 2.6 s and the travel (up to 4.2 s) before the prize door opens
    visit "$seed" "$slot" "tap $toy\nwait 11\ntap cashedToy"
    check_purchase ToysPanel Toy "Toys/$toy" "$entries"
done
