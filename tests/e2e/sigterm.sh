#!/usr/bin/env bash
# A system's SIGTERM ends the game cleanly: the world is torn
# down normally (every component's destruction step runs) and the exit code is 0.
set -euo pipefail
game="$1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$game" --headless --seconds 100000000 >"$log" 2>&1 &
pid=$!
sleep 1
kill -TERM "$pid"
# A hang guard, not a speed check: a loaded machine may take a while, a stuck loop never ends.
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; cat "$log"; echo "still running 20 s after SIGTERM"; exit 1; }
code=0
wait "$pid" || code=$?
cat "$log"
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
grep -q "shut down cleanly" "$log" || { echo "no clean shutdown"; exit 1; }
echo "stopped cleanly"
