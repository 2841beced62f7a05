#!/bin/sh
# game_command_line.sh GAME VERSION: the game answers --help, -h, --help-all,
# --version and -v on the terminal and exits at once, opening no window; an
# answer that cannot be written, an unknown option and a missing display
# each end it with a status of their own and one clear line; a bad --seed or
# --preset is refused with the usage and exit status 2.
set -u
game=$1
version=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# OPTION EXPECTED: the option's answer must start with EXPECTED and hold the
# text after it.
check() {
  answer=$(timeout 20 "$game" "$1" 2>&1)
  status=$?
  [ "$status" -eq 124 ] && fail "$game $1 was still running after 20 s (a window opened?)"
  [ "$status" -eq 0 ] || fail "$game $1 exited with status $status: $answer"
  case $answer in
    "$2"*"$3"*) ;;
    *) fail "$game $1 answered: $answer" ;;
  esac
}

check --help "Usage: $game [options]" "--version"
check -h "Usage: $game [options]" "--help"
check --help-all "Usage: $game [options]" "--help-all"
check --version "saikoro $version" ""
check -v "saikoro $version" ""
# OPTION: the answer cannot be written (a full disk): the game says so.
for option in --help --version; do
  timeout 20 "$game" "$option" >/dev/full 2>/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "$game $option >/dev/full exited with status $status"
done

# An option the game does not know, or an argument it takes none of: the
# usage on standard error and status 2, no window.
for argument in --bogus stray; do
  answer=$(timeout 20 "$game" "$argument" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$game $argument exited with status $status: $answer"
  case $answer in
    *"${argument#--}"*"Usage: $game [options]"*) ;;
    *) fail "$game $argument answered: $answer" ;;
  esac
done

# No display at all: one line and status 1, where Qt would abort.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$game" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "without a display the game exited with status $status: $answer"
[ "$(printf '%s\n' "$answer" | wc -l)" -eq 1 ] || fail "without a display the game said: $answer"
case $answer in
  "saikoro: cannot open the game's window"*) ;;
  *) fail "without a display the game said: $answer" ;;
esac

# No home: the game says it keeps nothing, and writes nothing at the
# filesystem root.
err=$(mktemp)
env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "$game" 2>"$err" &
game_pid=$!
for _ in $(seq 200); do
  grep -q "no home folder" "$err" && break
  sleep 0.1
done
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
grep -q "no home folder" "$err" || fail "without a home the game said: $(cat "$err")"
rm -f "$err"
[ -e /.local/share/saikoro ] && fail "without a home the game wrote at the filesystem root"
# ARGUMENTS... -- EXPECTED: refused with exit status 2, the reason holding
# EXPECTED, then the usage.
refused() {
  args=""
  while [ "$1" != "--" ]; do
    args="$args $1"
    shift
  done
  # shellcheck disable=SC2086 # the arguments are split on purpose
  answer=$(timeout 20 "$game" $args 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$game$args exited with status $status: $answer"
  case $answer in
    "saikoro: "*"$2"*"Usage: $game [options]"*) ;;
    *) fail "$game$args answered: $answer" ;;
  esac
}

check --help "Usage: $game [options]" "--seed <N>"
refused --seed -- "--seed"
refused --seed 12x -- "is not a whole number"
refused --seed -1 -- "is not a whole number"
refused --seed 9007199254740992 -- "is not a whole number"
refused --seed 1 --seed 2 -- "more than once"
refused --seed 1 --preset 5 -- "neither 0-4 nor a preset id"
refused --seed 1 --preset Normal -- "neither 0-4 nor a preset id"
refused --preset gamble -- "--preset needs --seed"
echo "the game answered --help, -h, --help-all, --version and -v, refused what it does not know and bad seeds and presets, and said why it could not open or keep anything"
