#!/usr/bin/env python3
"""The browser build in headless Chromium, driven over the DevTools protocol.

    tests/web/web_test.py PAGE_FOLDER NATIVE_GAME

Serves PAGE_FOLDER (build-web/web) on 127.0.0.1 and checks, in one fresh profile:
the page loads and the title draws; a finger's tap on the start button loads the
shop; a visit played through the page's control bridge (visitbot's own play)
ends with one sticker in the store, already in IndexedDB when its medal shows (with
IndexedDB made slow); the sticker is still there after a reload
and after the browser is killed; a capture of the title matches the native
game's capture of the same moment. Ends with the line "N passed, N failed"."""
import base64
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [HERE, os.path.join(REPO, 'tools')]

from cdp import Browser  # noqa: E402
from gamecontrol import CommandFailed, Game, GameEnded  # noqa: E402
from pngread import read_png, mean_difference  # noqa: E402
from stickers import STICKERS, sticker_counts  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
TITLE, SHOP = 1, 2
PREFS = '/libsdl/funshop/supermarket/prefs.db'


class PageGame(Game):
    """The control mode of the game in a page: each line goes through Module.control, each
    answer comes back in Module.answers. The game runs in real time while commands come."""

    def __init__(self, browser):  # noqa: super().__init__ would start a native game
        self.browser = browser
        self.answered = browser.evaluate('Module.answers.length')
        self.prefs = None
        self.data_home = None

    def send(self, line):
        import json
        self.browser.evaluate(f'Module.control({json.dumps(line)})')
        number = self.answered
        answer = self.browser.wait_for(f'Module.answers.length > {number} && Module.answers[{number}]', 120, 0.02)
        if answer is None:
            raise GameEnded(f'{line}: no answer from the page; its log ends: {self.ending()}')
        self.answered += 1
        return json.loads(answer)

    def quit(self):
        pass

    def stop(self):
        pass

    def close(self):
        pass

    def ending(self):
        return '\n'.join(self.browser.evaluate('Module.log.slice(-15)') or [])


class Results:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, name, ok, detail=''):
        if ok:
            self.passed += 1
            print(f'PASS {name}')
        else:
            self.failed += 1
            print(f'FAIL {name}: {detail}')
        sys.stdout.flush()
        return ok


def start_server(folder):
    server = subprocess.Popen([os.path.join(REPO, 'scripts', 'serve-web'), folder, '--port', '0'],
                              stdout=subprocess.PIPE, text=True, env=dict(os.environ, SERVE_WEB_QUIET='1'))
    line = server.stdout.readline()
    if ' at ' not in line:  # the server refused to start (say, no page built): its reason is on stderr
        server.wait(10)
        raise SystemExit(f'web test: the page server did not start (exit {server.returncode}, said {line!r})')
    address = line.split(' at ', 1)[1].split(' ', 1)[0]
    return server, address


def open_game(browser, url):
    """A page on the game at the window's size; True once the game has drawn its first frame."""
    browser.open_page()
    browser.send('Emulation.setDeviceMetricsOverride', {'width': WIDTH, 'height': HEIGHT,
                                                       'deviceScaleFactor': 1, 'mobile': False})
    browser.send('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    browser.navigate(url)
    return browser.wait_for('window.Module && Module.log && Module.log.some((l) => l.includes("first frame"))', 60)


def driven_title(browser, url):
    """A page on the game in the control mode, at the title; the PageGame, or None."""
    if not open_game(browser, url):
        return None
    game = PageGame(browser)
    return game if wait_scene(game, TITLE, 20) else None


def tap_start(browser, game):
    """A finger on the start button (screen y is up, the page's y is down); True once the shop loads."""
    x, y = game.find_one('StartButton')['screen']
    browser.tap(x, HEIGHT - y)
    return wait_scene(game, SHOP, 10)


def screen_size(game):
    """The game's screen in pixels, as its canvas node's tap area spans it."""
    x, y, w, h = game.find_one('Canvas')['rect']
    return [round(x + w), round(y + h)]


def wait_for_screen(game, size, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if screen_size(game) == size:
            return True
        time.sleep(0.1)
    return False


def page_file(browser, path):
    """The bytes of a file in the page's file system, or None when there is none."""
    data = browser.evaluate(f'''(() => {{ try {{ const b = FS.readFile("{path}"); let s = "";
        for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
        return btoa(s); }} catch (e) {{ return null; }} }})()''')
    return None if data is None else base64.b64decode(data)


def indexeddb_file(browser, path):
    """The bytes of a file as IndexedDB holds it under the page's store folder, or None."""
    data = browser.evaluate(f'''new Promise((resolve, reject) => {{
        const open = indexedDB.open("/libsdl");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {{
            const db = open.result;
            const get = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get("{path}");
            get.onerror = () => {{ db.close(); reject(get.error); }};
            get.onsuccess = () => {{
                db.close();
                const b = get.result && get.result.contents;
                if (!b) return resolve(null);
                let s = "";
                for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
                resolve(btoa(s));
            }};
        }};
    }})''')
    return None if data is None else base64.b64decode(data)


# Each copy of the store to IndexedDB starts 0.1 s late, as on a slow device: a medal shown before
# its sticker is kept is then shown with the sticker not yet in IndexedDB.
SLOW_INDEXEDDB = '''(() => {
    const syncfs = FS.syncfs.bind(FS);
    FS.syncfs = (populate, done) => populate ? syncfs(populate, done) : setTimeout(() => syncfs(populate, done), 100);
    return true;
})()'''


def watch_the_medal(game, browser):
    """Makes a tap on the blue egg wait for its medal to show and note the sticker counts IndexedDB
    holds at that moment; returns where they are noted (None while no medal was seen)."""
    from visit_end import EGGS
    seen = {'kept': None}
    tap = game.tap

    def tap_and_watch(path, *args, **kwargs):
        answer = tap(path, *args, **kwargs)
        if path == f'{EGGS}/bg/blue' and seen['kept'] is None:
            if game.wait_for(5, 'node', f'{path}/ShowItem/medal') is not None:
                seen['kept'] = stored_stickers(browser, indexeddb_file)
        return answer
    game.tap = tap_and_watch
    return seen


def stored_stickers(browser, read=page_file):
    """The sticker counts in the page's store (the database and its write-ahead log) as the page has
    it, or as IndexedDB has it with `read` = indexeddb_file."""
    with tempfile.TemporaryDirectory() as folder:
        for suffix in ('', '-wal'):
            data = read(browser, PREFS + suffix)
            if data is not None:
                with open(os.path.join(folder, 'prefs.db' + suffix), 'wb') as f:
                    f.write(data)
        if os.path.exists(os.path.join(folder, 'prefs.db')):
            sqlite3.connect(os.path.join(folder, 'prefs.db')).close()  # takes the log into the database
        return sticker_counts(folder)


def wait_scene(game, scene, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game.state()['scene'] == scene:
            return True
        time.sleep(0.1)
    return False


def page_capture(browser, game, path):
    game.ok(f'capture {path}')
    return page_file(browser, path)


def native_title_capture(game_binary, seconds, folder):
    path = os.path.join(folder, 'native-title.png')
    script = os.path.join(folder, 'title.txt')
    with open(script, 'w') as f:
        f.write(f'wait {seconds:.3f}\ncapture {path}\n')
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy', XDG_DATA_HOME=folder)
    subprocess.run([game_binary, '--headless', '--size', f'{WIDTH}x{HEIGHT}', '--seed', '1', '--script', script],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path, 'rb') as f:
        return f.read()


def play_visit(game):
    """visitbot's visit and end, through the page's bridge. Returns what went wrong, or None."""
    from videos import Videos
    from visit_end import EndFailed, play_end
    import importlib.machinery
    import importlib.util
    loader = importlib.machinery.SourceFileLoader('visitbot', os.path.join(REPO, 'tools', 'visitbot'))
    spec = importlib.util.spec_from_loader('visitbot', loader)
    visitbot = importlib.util.module_from_spec(spec)
    loader.exec_module(visitbot)
    visit = visitbot.Visit(game, 'close', Videos(False, 1))
    while game.state()['scene'] != SHOP:
        visit.enter_shop()
    visit.play_visit()
    report = visit.report()
    if len(report['bought']) != len(report['list']):
        return f'not everything was bought: {report}'
    try:
        play_end(game, visit.videos)
    except EndFailed as e:
        return str(e)
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, native = sys.argv[1], sys.argv[2]
    results = Results()
    server, address = start_server(folder)
    browser = Browser(WIDTH, HEIGHT)
    work = tempfile.mkdtemp(prefix='supermarket-web-test-')
    try:
        url = f'{address}?control&seed=1&list=DrinksPanel'
        results.check('the page loads and draws its first frame', open_game(browser, url),
                      'no "first frame" log line within 60 s')
        results.check('the page is cross-origin isolated (threads)', browser.evaluate('crossOriginIsolated'))
        game = PageGame(browser)
        results.check('the title loads after the logo', wait_scene(game, TITLE, 20), game.ending())

        # The title at 6 s of game time, in the page and natively.
        while game.time() < 6:
            time.sleep(0.05)
        seconds = game.time()
        web = read_png(page_capture(browser, game, '/out/title.png'))
        ours = read_png(native_title_capture(native, seconds, work))
        difference = mean_difference(web, ours)
        results.check('the title drawn in the page matches the native capture',
                      web[:2] == ours[:2] and difference < 6.0,
                      f'sizes {web[:2]} and {ours[:2]}, mean difference {difference:.2f} of 255')

        # A resize lays the title out again at once, and a 2x screen gets twice the pixels.
        for width, height, ratio in ((1440, 1080, 1), (960, 540, 2), (WIDTH, HEIGHT, 1)):
            browser.send('Emulation.setDeviceMetricsOverride', {'width': width, 'height': height,
                                                               'deviceScaleFactor': ratio, 'mobile': False})
            wanted = [width * ratio, height * ratio]
            laid_out = wait_for_screen(game, wanted)
            canvas = browser.evaluate('[Module.canvas.width, Module.canvas.height]')
            results.check(f'a {width} x {height} page at pixel ratio {ratio} draws {wanted[0]} x {wanted[1]} pixels',
                          laid_out and canvas == wanted, f'canvas {canvas}, the game\'s screen {screen_size(game)}')

        results.check('a tap on the start button loads the shop', tap_start(browser, game),
                      f'scene {game.state()["scene"]} after a tap on StartButton')

        browser.evaluate(SLOW_INDEXEDDB)
        medal = watch_the_medal(game, browser)
        try:
            failure = play_visit(game)
        except (GameEnded, CommandFailed) as e:
            failure = str(e)
        results.check('a visit through the control bridge reaches the album', failure is None, failure)
        results.check('the visit won one sticker', sum(stored_stickers(browser)) == 1, stored_stickers(browser))
        results.check('the sticker is in IndexedDB when its medal shows',
                      medal['kept'] is not None and sum(medal['kept']) == 1, medal['kept'])
        waited_out = [line for line in browser.evaluate('Module.log') if 'not confirmed kept' in line]
        results.check('the medal waited for IndexedDB, not for its time limit', not waited_out, waited_out)

        # Reloaded, the page reads the store from IndexedDB again.
        results.check('after a reload the page starts', open_game(browser, address), 'no first frame')
        after_reload = stored_stickers(browser)
        results.check('after a reload the store holds the sticker', sum(after_reload) == 1, after_reload)

        # Killed (SIGKILL) and started again on the same profile.
        browser.kill()
        browser.start()
        results.check('after the browser is killed the page starts again', open_game(browser, address),
                      'no first frame')
        after_kill = stored_stickers(browser)
        results.check('after the browser is killed the store holds the sticker', sum(after_kill) == 1, after_kill)
    except Exception as e:  # a broken page or browser ends the run as a failure, with its reason
        results.check('the web test ran to its end', False, f'{type(e).__name__}: {e}')
    finally:
        browser.close()
        server.terminate()
        server.wait()
    print(f'{results.passed} passed, {results.failed} failed')
    return 1 if results.failed else 0


if __name__ == '__main__':
    sys.exit(main())
