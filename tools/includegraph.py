#!/usr/bin/env python3
"""The include graph by folder: which folder of engine/ and game/ includes which.

    tools/includegraph.py            # the folder graph, then any include that runs the wrong way
    tools/includegraph.py --check    # only the wrong-way includes; exit code 1 if there are any

The engine's folders stand in floors (ENGINE_FLOORS, lowest first): a folder may include its own
floor's folders and those below, never one above. The game's folders may include the engine and
each other, but no two game folders include each other, except the pairs in GAME_PAIRS.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Lowest first; folders on one floor do not include each other.
ENGINE_FLOORS = [
    ['base'],
    ['input', 'prefs', 'time'],
    ['scene'],
    ['resources'],
    ['ui', 'physics', 'audio'],
    ['tween', 'render'],
    ['anim', 'particles'],
    ['automation'],
    ['testing', 'platform'],
    ['.'],  # the engine's top: files directly in engine/
]

# Game folders allowed to include each other: the hub mediates between the panels and the floor.
GAME_PAIRS = {frozenset(('hub', 'shopfloor'))}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """'engine/ui/button.h' -> ('engine', 'ui'); 'game/departments/fish/x.h' -> ('game', 'departments/fish')."""
    parts = path.split('/')
    if parts[0] not in ('engine', 'game') or len(parts) < 2:
        return None
    if len(parts) == 2:
        return parts[0], '.'
    if parts[0] == 'game' and parts[1] == 'departments' and len(parts) > 3:
        return parts[0], 'departments/' + parts[2]
    return parts[0], parts[1]


def edges():
    """(from_folder, to_folder) -> [(file, included)] over every source file."""
    found = defaultdict(list)
    for top in ('engine', 'game'):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                here = folder_of(path)
                with open(os.path.join(ROOT, path), encoding='utf-8') as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        there = folder_of(m.group(1))
                        if there and there != here:
                            found[(here, there)].append((path, m.group(1)))
    return found


def floor_of(folder):
    for i, floor in enumerate(ENGINE_FLOORS):
        if folder in floor:
            return i
    return None


def wrong_way(found):
    bad = []
    for (src, dst), uses in sorted(found.items()):
        if src[0] == 'engine' and dst[0] == 'game':
            bad.append((src, dst, uses, 'the engine includes the game'))
        elif src[0] == 'engine':
            a, b = floor_of(src[1]), floor_of(dst[1])
            if a is None or b is None:
                bad.append((src, dst, uses, 'a folder not in ENGINE_FLOORS'))
            elif b > a:
                bad.append((src, dst, uses, 'includes a floor above'))
            elif b == a:
                bad.append((src, dst, uses, 'includes a folder on its own floor'))
        elif dst[0] == 'game' and (dst, src) in found:
            if frozenset((src[1], dst[1])) not in GAME_PAIRS:
                bad.append((src, dst, uses, 'two game folders include each other'))
    return bad


def show(folder):
    return folder[0] if folder[1] == '.' else f'{folder[0]}/{folder[1]}'


def main():
    found = edges()
    if '--check' not in sys.argv:
        for (src, dst), uses in sorted(found.items()):
            print(f'{show(src):28} -> {show(dst):28} {len(uses)}')
    bad = wrong_way(found)
    for src, dst, uses, why in bad:
        print(f'WRONG WAY {show(src)} -> {show(dst)}: {why}')
        for path, included in uses:
            print(f'    {path}: {included}')
    if '--check' in sys.argv:
        print(f'{len(bad)} wrong-way folder pairs')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
