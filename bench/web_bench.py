#!/usr/bin/env python3
"""The browser build's figures in headless Chromium, beside the native game's.

    bench/web_bench.py [--runs N] [--no-visit]      (after ./play --web or ./test --web has built build-web/)

Prints one line per figure with its goal:
  - the gzipped size of supermarket.wasm + .data + .js + .worker.js (goal: at most 5 MB);
  - the first frame after navigation with a cold cache, a fresh profile each run (goal: at most
    1.0 s), beside the native window's first frame after launch under Xvfb;
  - an offline start: after a first visit the server stops, the page is loaded again and must
    draw and take the shop from its start button;
  - the shop's frames: each turn of the page's frame loop over 20 s of the shop's opening
    (goal: p99 at most 16.7 ms, none over 50 ms), beside the native window's frames (--stats);
  - a won sticker after the browser is killed (SIGKILL) right after the album opens.
"""
import argparse
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path[:0] = [os.path.join(REPO, 'tests', 'web'), os.path.join(REPO, 'tools')]

import web_test  # noqa: E402
from cdp import Browser  # noqa: E402

PAGE = os.path.join(REPO, 'build-web', 'web')
NATIVE = os.path.join(REPO, 'build', 'game', 'supermarket')
SHOP_SECONDS = 20


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))] if ordered else 0.0


def gzipped_size():
    sizes = {}
    for name in ('supermarket.wasm', 'supermarket.data', 'supermarket.js', 'supermarket.worker.js'):
        with open(os.path.join(PAGE, name), 'rb') as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


def web_first_frame(address):
    browser = Browser()
    try:
        if not web_test.open_game(browser, address + '?no-offline'):
            return None
        return browser.evaluate('Module.firstFrameMs')
    finally:
        browser.close()


def native_window(args, seconds):
    """Runs the native game in a window under Xvfb; returns its log."""
    env = dict(os.environ, SDL_AUDIODRIVER='dummy')
    data = tempfile.mkdtemp(prefix='supermarket-bench-')
    env['XDG_DATA_HOME'] = data
    try:
        run = subprocess.run(['xvfb-run', '-a', '-s', '-screen 0 1920x1080x24', NATIVE, '--size', '1920x1080',
                              *args], env=env, capture_output=True, text=True, timeout=seconds + 60)
        return run.stderr
    finally:
        shutil.rmtree(data, ignore_errors=True)


def native_first_frame():
    log = native_window(['--seconds', '1'], 1)
    for line in log.splitlines():
        if 'first frame on screen' in line:
            return float(line.split('first frame on screen ')[1].split(' ms')[0])
    return None


def offline_start(address, server_stop):
    """A first visit with the network, then the server gone: does the page start and take the shop?"""
    browser = Browser()
    try:
        if not web_test.open_game(browser, address):
            return False, 'the first visit did not start'
        ready = browser.wait_for('''navigator.serviceWorker.ready.then(() => caches.keys())
            .then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys()))))
            .then((lists) => lists.flat().length >= 11)''', 60, 0.25)
        if not ready:
            return False, 'the service worker did not cache the build'
        server_stop()
        game = web_test.driven_title(browser, address + '?control&seed=1')
        if game is None:
            return False, 'the title did not load without the network'
        if not web_test.tap_start(browser, game):
            return False, 'the start button did not load the shop offline'
        return True, f'first frame {browser.evaluate("Module.firstFrameMs"):.0f} ms after navigation, offline'
    finally:
        browser.close()


def web_shop_frames(address):
    browser = Browser()
    try:
        game = web_test.driven_title(browser, address + '?control&seed=1&no-offline')
        if game is None or not web_test.tap_start(browser, game):
            raise RuntimeError('the shop did not load')
        browser.evaluate('Module.frameMs = []')
        time.sleep(SHOP_SECONDS)
        return browser.evaluate('Module.frameMs')
    finally:
        browser.close()


def native_shop_frames():
    folder = tempfile.mkdtemp(prefix='supermarket-bench-')
    try:
        script = os.path.join(folder, 'shop.txt')
        stats = os.path.join(folder, 'stats.json')
        with open(script, 'w') as f:
            f.write(f'wait 6\ntap StartButton\nwait {SHOP_SECONDS}\n')
        native_window(['--seed', '1', '--script', script, '--stats', stats], SHOP_SECONDS + 10)
        with open(stats) as f:
            visits = json.load(f)
        return next((v for v in visits if v['scene'] == web_test.SHOP), None)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def sticker_after_kill(address):
    browser = Browser()
    try:
        game = web_test.driven_title(browser, address + '?control&seed=1&list=DrinksPanel&no-offline')
        if game is None:
            return False, 'the title did not load'
        failure = web_test.play_visit(game)
        if failure:
            return False, failure
        browser.kill()
        browser.start()
        web_test.open_game(browser, address + '?no-offline')
        counts = web_test.stored_stickers(browser)
        return sum(counts) == 1, f'stickers after the kill: {counts}'
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--no-visit', action='store_true', help='skip the visit and the killed browser')
    args = parser.parse_args()

    sizes = gzipped_size()
    total = sum(sizes.values()) / 1e6
    print(f'gzipped size: {total:.2f} MB (goal <= 5 MB): ' +
          ', '.join(f'{k} {v / 1e6:.2f}' for k, v in sizes.items()))

    server, address = web_test.start_server(PAGE)

    def stop_server():
        server.terminate()
        server.wait()

    try:
        web = [web_first_frame(address) for _ in range(args.runs)]
        native = [native_first_frame() for _ in range(args.runs)]
        web_ok = [w for w in web if w is not None]
        native_ok = [n for n in native if n is not None]
        print(f'first frame, cold: web median {statistics.median(web_ok) / 1000:.2f} s after navigation '
              f'(goal <= 1.0 s; runs {[round(w) for w in web_ok]} ms), native window median '
              f'{statistics.median(native_ok) / 1000:.2f} s after launch (runs {native_ok} ms)')

        frames = web_shop_frames(address)
        over = [f for f in frames if f > 50]
        shop = native_shop_frames()
        native_text = (f'native window: logic p99 {shop["logicMs"]["p99"]:.2f} ms, draw p99 {shop["drawMs"]["p99"]:.2f} ms, '
                       f'longest frame {shop["longestFrameMs"]:.1f} ms' if shop else 'native window: no shop stats')
        print(f'shop frames over {SHOP_SECONDS} s: web {len(frames)} turns, p50 {percentile(frames, 50):.2f} ms, '
              f'p99 {percentile(frames, 99):.2f} ms (goal <= 16.7), longest {max(frames):.1f} ms, '
              f'{len(over)} over 50 ms (goal 0); {native_text}')

        if not args.no_visit:
            kept, detail = sticker_after_kill(address)
            print(f'sticker after a killed browser: {"kept" if kept else "LOST"} ({detail})')

        started, detail = offline_start(address, stop_server)
        print(f'offline start: {"yes" if started else "NO"} ({detail})')
    finally:
        if server.poll() is None:
            stop_server()


if __name__ == '__main__':
    main()
