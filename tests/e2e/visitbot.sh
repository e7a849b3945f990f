#!/usr/bin/env bash
# tools/visitbot plays whole visits through the control mode: for each seed, once straight and once
# after random taps and drags (--monkey), every department on the list that exists must be bought.
# Even seeds watch the big cart offer, odd ones close it; seeds 2, 3, 6, 7, ... take the rewarded videos
# offered, the others decline them. Each seed is also played with the video offers turned off in the
# grown-ups' corner, taking any video it finds: none may be offered, and once more on a 4:3 tablet's
# screen, where the panels that have one open their tablet variant. Usage: visitbot.sh GAME SEEDS MONKEY_EVENTS
set -euo pipefail
game="$1" seeds="$2" monkey="$3"
bot="$(dirname "$0")/../../tools/visitbot"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/reports"
for seed in $(seq 1 "$seeds"); do
    offer=close
    [ $((seed % 2)) -eq 0 ] && offer=watch
    videos=decline
    [ $((seed % 4)) -ge 2 ] && videos=take
    for events in 0 "$monkey"; do
        code=0
        "$bot" --game "$game" --seed "$seed" --offer "$offer" --videos "$videos" --monkey "$events" >>"$dir/reports" || code=$?
        [ "$code" -eq 0 ] || { tail -1 "$dir/reports"; echo "FAIL: seed $seed, monkey $events, --videos $videos: exit $code"; exit 1; }
    done
    code=0
    "$bot" --game "$game" --seed "$seed" --offers off --videos take >>"$dir/reports" || code=$?
    [ "$code" -eq 0 ] || { tail -1 "$dir/reports"; echo "FAIL: seed $seed, --offers off: exit $code"; exit 1; }
    code=0
    "$bot" --game "$game" --seed "$seed" --size 1440x1080 >>"$dir/reports" || code=$?
    [ "$code" -eq 0 ] || { tail -1 "$dir/reports"; echo "FAIL: seed $seed, --size 1440x1080: exit $code"; exit 1; }
done
python3 - "$dir/reports" "$(dirname "$0")/../../assets/UIPanel" <<'PY'
import json, os, sys
reports = [json.loads(line) for line in open(sys.argv[1])]
built = lambda d: os.path.exists(os.path.join(sys.argv[2], d + '.json'))
playedSomething = 0
for r in reports:
    assert 5 <= len(r['list']) <= 7, f"seed {r['seed']}: the list bar shows 5 to 7 entries: {r['list']}"
    wanted = [e['department'] for e in r['list'] if built(e['department'])]
    missing = [d for d in wanted if d not in r['bought']]
    assert not missing, f"seed {r['seed']}: not bought: {missing} ({r['couldNotPlay']})"
    playedSomething += len(wanted)
    if r.get('offers') == 'off':
        assert r['offer'] == 'not shown', f"seed {r['seed']}: offers off, yet the big cart offer: {r['offer']}"
        shown = [v for v in r['videos'] if v['result'] != 'no video']
        assert not shown, f"seed {r['seed']}: offers off, yet videos: {shown}"
        assert r.get('end', {}).get('egg') == 'blue', f"seed {r['seed']}: offers off, yet egg {r.get('end')}"
    print(f"seed {r['seed']}: bought {r['bought']} in {r['gameSeconds']} s of game time, {r['wallSeconds']} s")
assert playedSomething > 0, "no list held a built department"
PY
