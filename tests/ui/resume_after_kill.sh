#!/usr/bin/env bash
# resume_after_kill.sh GAME: the real game, played by keys under Xvfb with a
# data folder of its own, is killed (SIGKILL) in the middle of a run; started
# again, it continues that run from its last completed action: the record it
# saves then is the first session's record with the new actions after it.
set -euo pipefail
game=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export XDG_RUNTIME_DIR=$scratch/runtime SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
save=$XDG_DATA_HOME/saikoro/run.json

# At instant speed a ROLL is made as its key is pressed: with the battle's
# pauses a slow machine could still be in one when the next key came, and
# the key would be ignored.
mkdir -p "$XDG_CONFIG_HOME/saikoro"
printf '[display]\nanimationSpeed=instant\n' >"$XDG_CONFIG_HOME/saikoro/settings.conf"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# One launch of the game in a fresh X server: the keys are pressed one at a
# time; after each, the save must come to hold the number of actions written
# after it, within 30 s ("-" for a key that takes no action); then the game
# is killed. A save with no action yet holds the run's start.
# Usage: session LOG KEY COUNT KEY COUNT ...
session() {
  local log=$1
  shift
  xvfb-run -a -s "-screen 0 600x1000x24" bash -s "$game" "$save" "$log" "$@" <<'PLAY'
set -eu
game=$1 save=$2 log=$3
shift 3
"$game" 2>"$log" &
pid=$!
xdotool search --sync --onlyvisible --name '^Saikoro$' >/dev/null
sleep 2  # the first frame, and the window taking the keyboard
actions() { if [ -f "$save" ]; then grep -c '^    "' "$save" || true; else echo none; fi; }
while [ $# -gt 0 ]; do
  key=$1 count=$2
  shift 2
  xdotool key "$key"
  if [ "$count" = - ]; then
    sleep 1
    continue
  fi
  for _ in $(seq 300); do
    [ "$(actions)" = "$count" ] && break
    sleep 0.1
  done
  [ "$(actions)" = "$count" ] || { echo "after $key the save holds $(actions) actions, not $count" >&2; kill -9 $pid; exit 1; }
done
kill -9 $pid
PLAY
}

# The first preset and skill, start, then three ROLLs: killed after the
# third. Only ROLLs: the run's seed is drawn anew at each start, and a STOP
# is not offered while the bank is empty (after a bust).
session "$scratch/first.log" 1 - 1 - Return 0 space 1 space 2 space 3 ||
  fail "the first session: $(cat "$scratch/first.log")"
first=$(cat "$save")
grep -q '"skills": \["' <<<"$first" || fail "no starting skill saved: $first"

# Continue (C), then one ROLL: the record grows from where it stood.
session "$scratch/second.log" c - space 4 || fail "the second session: $(cat "$scratch/second.log")"
! grep -q "could not be restored" "$scratch/second.log" || fail "$(cat "$scratch/second.log")"
second=$(cat "$save")
# The first record up to its last action: its closing lines (the check of
# the state it ended in) differ.
expected=$(head -n -3 <<<"$first")
[ "${second#"$expected"}" != "$second" ] ||
  fail "the second record does not continue the first:"$'\n'"$first"$'\n'"---"$'\n'"$second"
echo "resumed: $(grep -c '^    "' <<<"$second") actions"
