#!/bin/sh
# one_game_per_data.sh GAME: two copies of the game on one data folder. The
# second says so in one line and keeps nothing; the lock of a copy that was
# killed is taken over by the next one.
set -u
game=$1
work=$(mktemp -d)
trap 'kill -9 $first $second $third 2>/dev/null; rm -rf "$work"' EXIT
first= second= third=
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
lock="$XDG_DATA_HOME/saikoro/saikoro.lock"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to 30 s for the command to succeed.
await() {
  for _ in $(seq 300); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

"$game" 2>"$work/first.err" &
first=$!
await '[ "$(head -n 1 "$lock" 2>/dev/null)" = "$first" ]' || fail "the first copy took no lock"

"$game" 2>"$work/second.err" &
second=$!
await 'grep -q "another copy of the game (process $first)" "$work/second.err"' ||
  fail "the second copy did not say that another holds the data: $(cat "$work/second.err")"
[ "$(grep -c 'another copy' "$work/second.err")" -eq 1 ] || fail "said more than once"
[ "$(head -n 1 "$lock")" = "$first" ] || fail "the second copy took the lock"
kill -0 "$second" || fail "the second copy did not stay open"
kill "$second"
wait "$second" 2>/dev/null
second=

# A copy that is killed leaves its lock behind: the next copy takes it over.
kill -9 "$first"
wait "$first" 2>/dev/null
[ -e "$lock" ] || fail "the killed copy's lock is gone: nothing to take over"
"$game" 2>"$work/third.err" &
third=$!
await '[ "$(head -n 1 "$lock" 2>/dev/null)" = "$third" ]' || fail "the stale lock was not taken over"
grep -q "another copy" "$work/third.err" && fail "the third copy thought the data held"
echo "one copy of the game keeps the data; a second says so; a stale lock is taken over"
