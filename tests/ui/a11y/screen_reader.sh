#!/usr/bin/env bash
# screen_reader.sh GAME: the real game under Xvfb, on a D-Bus session with
# the AT-SPI bus, read through AT-SPI as a screen reader reads it
# (screen_reader_check.py plays a short run by keys and checks it).
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export XDG_RUNTIME_DIR=$scratch/runtime SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
# At instant speed each key's move is made as it is pressed.
mkdir -p "$XDG_CONFIG_HOME/saikoro"
printf '[display]\nanimationSpeed=instant\n' >"$XDG_CONFIG_HOME/saikoro/settings.conf"

xvfb-run -a -s "-screen 0 600x1000x24" dbus-run-session -- bash -s "$game" "$here" <<'READ'
set -eu
game=$1 here=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" 2>"$XDG_RUNTIME_DIR/game.log" &
pid=$!
# The window takes the keyboard (there is no window manager to give it).
xdotool search --sync --onlyvisible --name '^Saikoro$' windowfocus
status=0
# Debian's Python: the accessibility bindings are its packages.
/usr/bin/python3 "$here/screen_reader_check.py" || status=$?
kill $pid $launcher 2>/dev/null || true
exit $status
READ
