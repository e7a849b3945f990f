#!/usr/bin/env bash
# The end of a visit through the game binary's own automation, from the logo to the sticker album,
# with a one-drink list (--list DrinksPanel) for three seeds and the blue egg, and once with the
# yellow egg through a watched rewarded video: the drink bought, the checkout (a 10 paid for 5, a 5
# back, the ticket), the egg machine, the egg struck with "finsh_game" then "smagg_egg", the medal
# from that egg's three, the album on its page with that sticker in colour, and the store holding
# exactly one more win of it than before.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/visit_end_support.sh"
fail() { echo "FAIL (seed $seed, $egg egg): $1"; exit 1; }

# seed, egg, the medals that egg holds
for visit in "4 blue 0-2" "5 blue 0-2" "7 blue 0-2" "6 yellow 3-5"; do
    read -r seed egg medals <<<"$visit"
    drink=$(wanted_drink "$seed") || fail "no wanted drink"
    [ -n "$drink" ] || fail "no wanted drink"
    prefs="$dir/prefs-$seed"
    rm -rf "$prefs"
    visit_end_script "$drink" "$egg" >"$dir/visit.txt"
    # a video needs its 5 s: the yellow and green eggs wait longer before the dump
    [ "$egg" = blue ] || sed -i 's/^wait 6$/wait 12/' "$dir/visit.txt"
    before=$(sticker_counts "$prefs")
    XDG_DATA_HOME="$prefs" "$game" --headless --seed "$seed" --list DrinksPanel --script "$dir/visit.txt" \
        --events "$dir/events.jsonl" --out "$dir" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the run failed"; }
    events="$dir/events.jsonl"
    grep -q '成功购买了<color=green>DrinksPanel</color>' "$events" || fail "the drink was not bought"
    grep -q '"text":"找钱：5"' "$events" || fail "no 5 given back for a 10"
    grep -q '准备实例化结算面板' "$events" || fail "the ticket was not taken"
    order=$(grep -o '"name":"\(showrewardad_egg\|finishrewardad_egg\|finsh_game\|smagg_egg\)"' "$events" | cut -d'"' -f4 | tr '\n' ' ')
    if [ "$egg" = blue ]; then expected="finsh_game smagg_egg "; else expected="showrewardad_egg finishrewardad_egg finsh_game smagg_egg "; fi
    [ "$order" = "$expected" ] || fail "analytics '$order', wanted '$expected'"
    grep -q '"name":"smagg_egg","params":\[\["taketime",[0-9.]*\]\]' "$events" || fail "smagg_egg without taketime"
    medal=$(grep -o '"text":"这次彩蛋的奖励是：[0-9]"' "$events" | grep -o '[0-9]"$' | tr -d '"')
    [ -n "$medal" ] || fail "no medal drawn"
    [[ "$medal" =~ ^[$medals]$ ]] || fail "medal $medal is not one of the $egg egg's ($medals)"
    grep -q "\"text\":\"mdi:$medal\"" "$events" || fail "the album did not open on medal $medal"
    # the album: the strip on the medal's page, the won sticker in full colour
    page=$((medal / 3))
    x=$(strip_x "$dir/album.json")
    awk -v x="$x" -v p="$page" 'BEGIN { d = x + p * 1112; exit !(d > -0.01 && d < 0.01) }' || fail "the album's strip is at $x, not on page $page"
    [ "$(white_stickers "$dir/album.json")" = "Sticker$medal " ] || fail "the stickers in colour are '$(white_stickers "$dir/album.json")', wanted Sticker$medal"
    after=$(sticker_counts "$prefs")
    read -ra b <<<"$before"; read -ra a <<<"$after"
    for i in 0 1 2 3 4 5 6 7 8; do
        want=${b[$i]}; [ "$i" = "$medal" ] && want=$((want + 1))
        [ "${a[$i]}" = "$want" ] || fail "sticker $i stored ${a[$i]}, wanted $want (before: $before, after: $after)"
    done
    echo "seed $seed: $drink bought, paid, ticket, egg machine, $egg egg, medal $medal, album page $page; stickers $after"
done
