"""A client for the game's control mode (standard library only).

    from gamecontrol import Game
    with Game(['--seed', '4']) as game:
        game.wait(6)
        game.tap('StartButton')
        cars = game.find('yellowCar')

Each method sends one command line and reads its one JSON answer. Commands that fail
answer {"ok": false, "error": ...}: `send` returns that answer, `ok` raises CommandFailed.
"""
import json
import os
import subprocess
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(REPO, 'build', 'game', 'supermarket')


class GameEnded(Exception):
    """The game stopped answering: it quit or crashed."""


class CommandFailed(Exception):
    """A command answered "ok": false."""


class Game:
    def __init__(self, args=(), binary=GAME, data_home=None):
        # The game's log goes to a file, so a crash can be explained.
        self.log = tempfile.TemporaryFile(mode='w+', prefix='game-log-')
        # Its preferences (the saved stickers) go to a folder of its own, a new one unless data_home
        # names one: a driven game never touches a child's album, nor waits for another game's hold
        # on the same store.
        self.prefs = None if data_home else tempfile.TemporaryDirectory(prefix='game-prefs-')
        self.data_home = data_home or self.prefs.name
        env = dict(os.environ, XDG_DATA_HOME=self.data_home)
        self.proc = subprocess.Popen([binary, '--headless', '--control', *args], env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                     text=True, encoding='utf-8', errors='replace', bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the commands
    def send(self, line):
        """Sends one command and returns its answer as a dict."""
        try:
            self.proc.stdin.write(line + '\n')
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameEnded(self.ending())
        answer = self.proc.stdout.readline()
        if not answer:
            raise GameEnded(self.ending())
        return json.loads(answer)

    def ok(self, line):
        answer = self.send(line)
        if not answer['ok']:
            raise CommandFailed(f'{line}: {answer["error"]}')
        return answer

    def wait(self, seconds):
        self.ok(f'wait {seconds:.3f}')

    def tap(self, node):
        """Taps a node by path or name; False when there is no such active node."""
        return self.send(f'tap {node}')['ok']

    def tap_at(self, x, y):
        self.ok(f'tap-at {x:.1f} {y:.1f}')

    def drag_at(self, x, y, dx, dy, seconds):
        self.ok(f'drag-at {x:.1f} {y:.1f} {dx:.1f} {dy:.1f} {seconds:.3f}')

    def drag_onto(self, node, target, seconds=0.3):
        """Drags a node by path from its place onto the centre of `target` and lets go there, as a
        child moves a thing to where it goes; False when either is not there."""
        what, where = self.find_one(node), self.find_one(target)
        if not what or not where:
            return False
        (x, y), (tx, ty) = what['screen'], where['screen']
        self.drag_at(x, y, tx - x, ty - y, seconds)
        return True

    def find(self, node='', component='', **fields):
        """The active nodes that match, each a dict (path, screen, rect, components...)."""
        words = [node] if node else []
        if component:
            words.append(f'component={component}')
        words += [f'{key}={value}' for key, value in fields.items()]
        return self.ok('find ' + ' '.join(words))['nodes']

    def wait_for(self, seconds, what, target, **fields):
        """Waits for `node NAME`, `component TYPE` or `event TYPE` (with FIELD=VALUE for events);
        the answer when it held, None after `seconds` of game time."""
        words = [f'wait-for {seconds:.3f} {what} {target}'] + [f'{k}={v}' for k, v in fields.items()]
        answer = self.send(' '.join(words))
        return answer if answer['ok'] else None

    def events(self):
        return self.ok('events')['events']

    def state(self):
        return self.ok('state')

    def quit(self):
        if self.proc.poll() is None:
            try:
                self.send('quit')
            except GameEnded:
                pass

    def stop(self):
        """Ends the game and waits for it to exit; its preference folder stays until close()."""
        self.quit()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()

    def close(self):
        self.stop()
        for stream in (self.proc.stdin, self.proc.stdout):
            try:
                stream.close()
            except OSError:
                pass
        self.log.close()
        if self.prefs:
            self.prefs.cleanup()

    # ---- reading what is on screen
    def find_one(self, node='', component='', **fields):
        """The first matching node, or None."""
        nodes = self.find(node, component, **fields)
        return nodes[0] if nodes else None

    def time(self):
        return self.state()['time']

    def switches(self):
        return self.state()['switches']

    def wait_until(self, holds, seconds, step=0.25):
        """Lets game time pass in steps until holds() is true; False after `seconds`."""
        waited = 0.0
        while not holds():
            if waited >= seconds:
                return False
            self.wait(step)
            waited += step
        return True

    def ending(self):
        """Why the game stopped answering, with the end of its log."""
        code = self.proc.wait(timeout=30)
        self.log.seek(0)
        tail = self.log.read().splitlines()[-15:]
        return f'the game ended with exit code {code}; its log ends:\n' + '\n'.join(tail)


def component(node, type_name):
    """The fields of the node's first component of that type, or None."""
    for c in node['components']:
        if c['type'] == type_name:
            return c['fields']
    return None


def sprite_name(node):
    """The last part of the node's sprite path ("Sprites/Drinks/KeLe" -> "KeLe"), or None."""
    return node['sprite'].rsplit('/', 1)[-1] if node and node.get('sprite') else None
