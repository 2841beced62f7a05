#!/usr/bin/env bash
# Makes the Debian package from a build into a scratch directory, unpacks it
# into a scratch root, and checks its dependencies, its files, its desktop
# entry and metainfo, and that the unpacked game starts and draws its window.
# Usage: check_package.sh BUILD/CPackConfig.cmake APP_ID
set -euo pipefail
config=$1
app_id=$2

scratch=$(mktemp -d)
game=
cleanup() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

if ! cpack --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

# Control fields: the name, and every package the game needs at run time,
# the ones found in its binary and the ones it only uses by name.
[ "$(dpkg-deb -f "$deb" Package)" = saikoro ] || fail "wrong package name: $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libsdl2-2.0-0 libmpg123-0 qt6-qpa-plugins fonts-noto-cjk \
  fonts-noto-color-emoji; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The game decodes its own MP3 files: no mixer library and its decoders.
! grep -q "libsdl2-mixer" <<<"$depends" || fail "Depends still holds SDL2_mixer: $depends"

# Exactly these files, and nothing else (no tools or tests).
root=$scratch/root
dpkg-deb -x "$deb" "$root"
icons=usr/share/icons/hicolor
expected=(
  usr/bin/saikoro
  usr/lib/saikoro/saikoro-audio.so
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "$icons/scalable/apps/saikoro.svg"
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("$icons/${size}x${size}/apps/saikoro.png")
done
found=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$found" = "$wanted" ] || fail "unexpected files:"$'\n'"$(diff <(echo "$wanted") <(echo "$found"))"
[ -x "$root/usr/bin/saikoro" ] || fail "the game is not executable"
for size in "${sizes[@]}"; do
  png="$root/$icons/${size}x${size}/apps/saikoro.png"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not a ${size}px PNG"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo invalid"
# The metainfo together with the desktop entry and icon it refers to.
appstreamcli validate-tree --no-net "$root" || fail "installed tree invalid"

# The unpacked game starts from anywhere and draws its first frame with its
# pictures found (they are compiled in), then is stopped. Its data folder is
# a scratch one: no player's saved run is read or written.
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
log="$scratch/game.log"
(
  cd /
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$runtime" \
    XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    QT_LOGGING_RULES="saikoro.startup.info=true" exec "$root/usr/bin/saikoro" 2>"$log"
) &
game=$!
for _ in $(seq 600); do
  grep -q "audio ready" "$log" && break
  kill -0 "$game" 2>/dev/null || fail "the game exited early:"$'\n'"$(cat "$log")"
  sleep 0.1
done
grep -q "first frame drawn" "$log" || fail "the game drew no frame:"$'\n'"$(cat "$log")"
! grep -q "cannot load" "$log" || fail "the game misses a picture:"$'\n'"$(cat "$log")"
# Its audio module loads from where the package puts it.
grep -q "audio ready" "$log" || fail "the game set up no audio:"$'\n'"$(cat "$log")"
! grep -q "^audio: " "$log" || fail "the game's audio failed:"$'\n'"$(cat "$log")"
echo "package: $(basename "$deb") checked"
