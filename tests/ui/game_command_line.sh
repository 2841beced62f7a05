#!/bin/sh
# game_command_line.sh GAME VERSION: the game answers --help, -h, --help-all,
# --version and -v on the terminal and exits at once, opening no window.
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
echo "the game answered --help, -h, --help-all, --version and -v"
