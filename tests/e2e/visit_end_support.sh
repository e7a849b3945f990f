# Shared by the end-of-visit shell tests: a one-drink visit from the logo to the sticker album
# through tests/e2e/scripts/visit-end.txt, in a preference folder of its own.
# Needs: $game (the binary) and $dir (a scratch folder).

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
visit_script="$script_dir/scripts/visit-end.txt"

# The drink a seed's one-drink list wants, read from the fridge's wanted picture.
wanted_drink() {
    local seed="$1"
    head -n "$(grep -n '^tap @DRINK@' "$visit_script" | cut -d: -f1)" "$visit_script" | sed '$d' >"$dir/to-fridge.txt"
    echo "dump $dir/fridge.json" >>"$dir/to-fridge.txt"
    echo "quit" >>"$dir/to-fridge.txt"
    XDG_DATA_HOME="$dir/scratch-prefs" "$game" --headless --seed "$seed" --list DrinksPanel --script "$dir/to-fridge.txt" \
        --out "$dir" >"$dir/fridge.log" 2>&1 || { cat "$dir/fridge.log"; return 1; }
    tr -d ' \n' <"$dir/fridge.json" \
        | grep -o '"sprite":"Sprites/Drinks/[A-Za-z]*","takesTaps":false},"type":"Image"},{"fields":{"pivot":\[[0-9.,]*\],"size":\[[0-9.,]*\]},"type":"RectSize"}\],"localPosition":\[[-0-9.e,]*\],"name":"needBuyImage"' \
        | grep -o 'Drinks/[A-Za-z]*' | cut -d/ -f2
}

# The script of a whole visit for `drink` and `egg` ("blue", "yellow", "green"), dumping the album to $dir/album.json.
visit_end_script() {
    sed -e "s|@DRINK@|$1|; s|@EGG@|$2|; s|@DUMP@|$dir/album.json|" "$visit_script"
}

# The nine sticker counts in the preference folder $1, as "c0 c1 ... c8" (a missing key reads 0).
sticker_counts() {
    local db
    db=$(find "$1" -name prefs.db 2>/dev/null | head -1)
    local out=""
    for i in 0 1 2 3 4 5 6 7 8; do
        local v=""
        [ -n "$db" ] && v=$(sqlite3 "$db" "select value from prefs where key = 'isHaveStickers$i'" 2>/dev/null)
        out="$out ${v:-0}"
    done
    echo "${out# }"
}

# The album's stickers drawn in full colour in dump $1, as "Sticker2 Sticker5 " (in order).
white_stickers() {
    jq -r '[.. | objects | select((.name? // "") | test("^Sticker[0-8]$"))
            | select(any(.components[]; .type == "Image" and .fields.color == [1, 1, 1, 1])) | .name] | map(. + " ") | add // ""' "$1"
}

# The local x of the album's strip of pages in dump $1.
strip_x() {
    jq -r '[.. | objects | select(.name? == "Strip") | .localPosition[0]][0]' "$1"
}
