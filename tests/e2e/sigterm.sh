#!/usr/bin/env bash
# A system's SIGTERM ends the game cleanly: the exit code is 0, and the world is torn down normally,
# so the destruction steps run. In the shop that is seen in the preferences: on a fresh install the
# hub's SaveControler writes the nine sticker counts only when it is destroyed.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/data"  # a fresh install, away from the user's own preferences
backup="$XDG_DATA_HOME/funshop/supermarket/prefs.db.backup"

fail() { echo "FAIL: $*"; exit 1; }
stickerKeys() { if [ -f "$backup" ]; then grep -c '^isHaveStickers[0-8]	0$' "$backup" || true; else echo 0; fi; }

# Starts the game at scene $1, lets it run a second, then runs $2 and sends SIGTERM.
stopWithSigterm() {
    local scene="$1" beforeStop="$2" log="$dir/log-$1"
    "$game" --headless --scene "$scene" --seconds 100000000 --out "$dir/out" >"$log" 2>&1 &
    local pid=$!
    sleep 1
    "$beforeStop"
    kill -TERM "$pid"
    # A hang guard, not a speed check: a loaded machine may take a while, a stuck loop never ends.
    for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; cat "$log"; fail "scene $scene: still running 20 s after SIGTERM"; fi
    local code=0
    wait "$pid" || code=$?
    cat "$log"
    [ "$code" -eq 0 ] || fail "scene $scene: exit code $code after SIGTERM"
    grep -q "shut down cleanly" "$log" || fail "scene $scene: no clean shutdown"
    echo "scene $scene stopped cleanly"
}

nothing() { :; }
countsNotYetWritten() { [ "$(stickerKeys)" -eq 0 ] || fail "the sticker counts were written before the end"; }

stopWithSigterm 0 nothing
rm -rf "$XDG_DATA_HOME"
stopWithSigterm 2 countsNotYetWritten
[ "$(stickerKeys)" -eq 9 ] || fail "the hub's destruction step did not write the nine sticker counts"
echo "the hub's destruction step wrote the sticker counts"
