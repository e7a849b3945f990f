#!/usr/bin/env bash
# tools/visitbot takes the rewarded videos a visit offers (--videos take) and falls back to the free
# choices when none is to be had: lists forced to hold the clothes, the cake and the fish, for seeds
# with a garment, a pair of shoes, the yellow and the green egg. Each visit must be bought whole
# (the hub's success line and OnComplete 1.8 s later per department) and end with one more sticker
# in the store; the visits share one preference folder, so each starts where the last ended.
# Watched: the locked garment or shoes, a locked cake option and the big net come through their
# videos' finish events before the purchase, and the yellow or green egg through its video. No
# video to be had (fill=0), or every loaded one failing to show (outcome=showfail): asked for, never
# finished, the blue egg, and each panel plays on. Declined: nothing asked for, the big-net offer
# closed. Usage: visitbot_videos.sh GAME
set -euo pipefail
game="$1"
bot="$(dirname "$0")/../../tools/visitbot"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
list=ClothesPanel,CakePanel,FishPanel

run=0
# seed, --ads, --videos, what the videos do (watched, none, declined)
for visit in "1 outcome=watched take watched" "5 outcome=watched take watched" "7 fill=0 take none" \
             "6 outcome=showfail take unshown" "4 outcome=watched decline declined"; do
    read -r seed ads videos expect <<<"$visit"
    events="$dir/events-$run.jsonl"
    code=0
    "$bot" --game "$game" --seed "$seed" --ads "$ads" --videos "$videos" --list "$list" --prefs "$dir/prefs" \
        --events "$events" >"$dir/report-$run.json" || code=$?
    [ "$code" -eq 0 ] || { cat "$dir/report-$run.json"; echo "FAIL: seed $seed, $ads, --videos $videos: exit $code"; exit 1; }
    python3 - "$events" "$dir/report-$run.json" "$expect" "$run" "$dir/prefs" <<'PY'
import glob, json, sqlite3, sys
events_file, report_file, expect, runs_before, prefs = sys.argv[1:]
events = [json.loads(line) for line in open(events_file)]
report = json.load(open(report_file))
seed = report['seed']


def check(holds, what):
    if not holds:
        sys.exit(f'FAIL (seed {seed}, {expect}): {what}\nreport: {json.dumps(report)}')


def times(kind, **fields):
    return [e['t'] for e in events if e['type'] == kind and all(e.get(k) == v for k, v in fields.items())]


analytics = [e['name'] for e in events if e['type'] == 'analytics']
landings = times('sound', name='AudioAsstes/OnComplete')
bought = {}
for panel in ('ClothesPanel', 'CakePanel', 'FishPanel'):
    lines = [e['t'] for e in events if e['type'] == 'log' and f'成功购买了<color=green>{panel}</color>' in e['text']]
    check(len(lines) == 1, f"one success line for {panel}, not {len(lines)}")
    bought[panel] = lines[0]
    check(any(1.79 < t - lines[0] < 1.85 for t in landings), f'OnComplete 1.8 s after the {panel} purchase at {lines[0]}')

# What each video-locked choice came to: its start and finish events against the purchase.
offers = {'ClothesPanel': ('showrewardad_clothe', 'finishrewardad_clothe'),
          'CakePanel': ('showrewardad_cakead', 'finish_cakead'),
          'FishPanel': ('showrewardad_catchfish', 'finishrewardad_catchfish')}
for panel, (start, finish) in offers.items():
    started, finished = times('analytics', name=start), times('analytics', name=finish)
    if expect == 'watched':
        check(finished and started and started[0] <= finished[0] < bought[panel], f'{finish} before the {panel} purchase')
    elif expect in ('none', 'unshown'):
        check(started and not finished, f'{start} asked for, and no {finish}')
    else:
        check(not started and not finished, f'no {start} and no {finish}')
if expect == 'watched':
    check(times('log', text='看广告成功！'), 'the big net after its video')
    dressed = times('analytics', name='finishrewardad_clothe')[0]
    check(bought['ClothesPanel'] - dressed < 4, 'the garment or shoes bought through the video, not a later free choice')
fish = [v['result'] for v in report['videos'] if v['where'] == 'FishPanel']
check(fish and fish[-1] == {'watched': 'watched', 'none': 'no video', 'unshown': 'no video', 'declined': 'declined'}[expect],
      f'the big-net offer: {fish}')
if expect == 'none':
    check(not times('ad', format='rewarded', event='loaded'), 'no video loaded with fill=0')
if expect == 'unshown':
    check(times('ad', format='rewarded', event='failed_to_show'), 'a loaded video failed to show')
    check(not times('ad', format='rewarded', event='opening'), 'no video shown')

# The egg: yellow (medals 3-5) or green (6-8) through its video, otherwise the blue one (0-2).
egg = report['end']['egg']
egg_events = []  # in order, a repeat of the last left out (a tap while no video was loaded asks again)
for name in analytics:
    if name in ('showrewardad_egg', 'finishrewardad_egg', 'finsh_game', 'smagg_egg') and egg_events[-1:] != [name]:
        egg_events.append(name)
if expect == 'watched':
    check(egg in ('yellow', 'green'), f'the yellow or green egg, not {egg}')
    check(egg_events == ['showrewardad_egg', 'finishrewardad_egg', 'finsh_game', 'smagg_egg'], f'egg events {egg_events}')
elif expect in ('none', 'unshown'):
    check(egg == 'blue' and egg_events == ['showrewardad_egg', 'finsh_game', 'smagg_egg'], f'{egg} egg, {egg_events}')
else:
    check(egg == 'blue' and egg_events == ['finsh_game', 'smagg_egg'], f'{egg} egg, {egg_events}')
medals = {'blue': range(0, 3), 'yellow': range(3, 6), 'green': range(6, 9)}[egg]

# One more sticker than before, of that egg's three; the store itself agrees.
stickers = report['stickers']
check(stickers['before'] == int(runs_before) and stickers['after'] == stickers['before'] + 1,
      f"stickers {stickers['before']} -> {stickers['after']} after {runs_before} visits")
check(len(stickers['won']) == 1 and stickers['won'][0] in medals, f"sticker {stickers['won']} from the {egg} egg")
store = sqlite3.connect(f"file:{glob.glob(prefs + '/**/prefs.db', recursive=True)[0]}?mode=ro", uri=True)
total = store.execute("SELECT SUM(value) FROM prefs WHERE key LIKE 'isHaveStickers%'").fetchone()[0]
check(total == int(runs_before) + 1, f'the store holds {total} stickers after {int(runs_before) + 1} visits')
print(f"seed {seed} ({expect}): clothes, cake and fish bought, the {egg} egg, sticker {stickers['won'][0]}; "
      f"{report['gameSeconds']} s of game time, {report['wallSeconds']} s")
PY
    run=$((run + 1))
done
