#!/usr/bin/env bash
# Bad command-line values, bad script lines and bad recordings given to the game binary, and
# files it cannot write: each ends the run with its exit code and a message that says what was
# wrong, never an abort.
set -uo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$dir/folder"
script() { printf "$2" >"$dir/$1"; echo "$dir/$1"; }
header='{"seed": 1, "size": [640, 480]}\n'

# exit code | expected text in the output | arguments
cases=(
  "2|--size \"1920x1080junk\" is not WxH|--size 1920x1080junk"
  "2|usage: supermarket|--size abc"
  "2|each side from 1 to 8192|--size 100000x100000"
  "2|--seed \"abc\" is not a number from 0 to 4294967295|--seed abc"
  "2|--seed \"-1\" is not a number|--seed -1"
  "2|--seed \"99999999999\" is not a number|--seed 99999999999"
  "2|--seconds \"-5\" is not a number from 0|--seconds -5"
  "2|--seconds \"nan\" is not a number|--seconds nan"
  "2|--scene \"abc\" is not a number from 0 to 2|--scene abc"
  "2|--scene \"7\" is not a number from 0 to 2|--scene 7"
  "2|usage: supermarket|--seed"
  "2|usage: supermarket|--wobble"
  "2|is a folder, not a file|--script $dir/folder"
  "2|is a folder, not a file|--replay $dir/folder"
  "2|missing.txt: cannot be opened|--script $dir/missing.txt"
  "2|nan.txt:2: wait needs SECONDS from 0 to 1000000|--script $(script nan.txt 'wait 0.1\nwait nan\n')"
  "2|drag.txt:1: drag needs NODE DX DY SECONDS|--script $(script drag.txt 'drag a 1 2 1e30\n')"
  "2|tap.txt:1: tap-at needs X Y|--script $(script tap.txt 'tap-at inf 0\n')"
  "2|no active node 'Pl|--script $(script bytes.txt 'wait 0.1\ntap Pl\xff\xfeay\n')"
  "2|back.jsonl:3: frame 4 does not come after frame 9|--replay $(script back.jsonl "$header"'{"f": 9, "dt": 0.1}\n{"f": 4, "dt": 0.1}\n')"
  "2|jump.jsonl:2: frame 999999999 jumps more than|--replay $(script jump.jsonl "$header"'{"f": 999999999, "dt": 0.1}\n')"
  "2|utf.jsonl:2: |--events $dir/events.jsonl --replay $(script utf.jsonl "$header"'{"f": 1, "dt": 0.1, "in": [["\xff", 0, 0]]}\n')"
  "2|size.jsonl:1: the width is not from 1 to 8192|--replay $(script size.jsonl '{"seed": 1, "size": [99999, 480]}\n')"
  "0|--ads: \"fill=nan\" is not a valid setting|--seconds 0.1 --ads fill=nan,seed=1e300"
  "0|--ads: \"seed=1e300\" is not a valid setting|--seconds 0.1 --ads fill=nan,seed=1e300"
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r code expected args <<<"$entry"
  # shellcheck disable=SC2086
  "$game" --headless --out "$dir/out" $args >"$dir/log" 2>&1
  got=$?
  if [ "$got" -ne "$code" ] || ! grep -aqF -- "$expected" "$dir/log"; then
    echo "FAILED: $args -> exit $got (wanted $code), output:"; cat "$dir/log"; echo "(wanted: $expected)"
    failed=$((failed + 1))
  fi
done

# A file that cannot be written (a full disk: /dev/full takes nothing) ends the run with exit
# code 2 and one message that names it, whatever the file; so does an empty path, with the usage.
full="No space left on device"
mkdir -p "$dir/full-out"
ln -sf /dev/full "$dir/full-out/last-frame.png"
# expected message | arguments
writes=(
  "cannot write the frame statistics to /dev/full: $full|--seconds 0.1 --stats /dev/full"
  "cannot write the event stream to /dev/full: $full|--seconds 0.1 --events /dev/full"
  "cannot write the recording to /dev/full: $full|--seconds 0.1 --record /dev/full"
  "cannot write the capture to /dev/full: $full|--script $(script capture.txt 'wait 0.1\ncapture /dev/full\nwait 0.1\n')"
  "cannot write the scene dump to /dev/full: $full|--script $(script dump.txt 'wait 0.1\ndump /dev/full\n')"
  "cannot write the capture to $dir/full-out/last-frame.png: $full|--seconds 0.1 --out $dir/full-out"
)
for entry in "${writes[@]}"; do
  IFS='|' read -r expected args <<<"$entry"
  cases+=("$entry")
  # shellcheck disable=SC2086
  "$game" --headless --out "$dir/out" $args >"$dir/log" 2>&1
  got=$?
  errors=$(grep -c '^\[error\]' "$dir/log")
  if [ "$got" -ne 2 ] || ! grep -aqF -- "$expected" "$dir/log" || [ "$errors" -ne 1 ]; then
    echo "FAILED: $args -> exit $got (wanted 2), $errors error lines (wanted 1), output:"; cat "$dir/log"
    echo "(wanted: $expected)"
    failed=$((failed + 1))
  fi
done
for option in --script --stats --events --record --replay --assets --out; do
  cases+=("$option")
  "$game" --headless --seconds 0.1 "$option" "" >"$dir/log" 2>&1
  got=$?
  if [ "$got" -ne 2 ] || ! grep -qF -- "$option needs a path, not an empty one" "$dir/log" || ! grep -q '^usage: ' "$dir/log"; then
    echo "FAILED: $option \"\" -> exit $got (wanted 2), output:"; cat "$dir/log"
    failed=$((failed + 1))
  fi
done

passed=$(( ${#cases[@]} - failed ))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
