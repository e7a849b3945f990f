#!/usr/bin/env bash
# A system's SIGTERM ends the game promptly and cleanly: the world is torn
# down normally (every component's destruction step runs) and the exit code is 0.
set -euo pipefail
game="$1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$game" --headless --seconds 100000000 >"$log" 2>&1 &
pid=$!
sleep 1
start=$(date +%s%N)
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
cat "$log"
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
grep -q "shut down cleanly" "$log" || { echo "no clean shutdown"; exit 1; }
[ "$ms" -lt 2000 ] || { echo "took $ms ms to stop"; exit 1; }
echo "stopped cleanly in $ms ms"
