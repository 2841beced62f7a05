#!/usr/bin/env bash
# Renders the game's SVG art to the PNG files the game packages.
#   assets/src/backgrounds/NAME.svg -> assets/images/backgrounds/NAME.png (1280x1600, opaque)
#   assets/src/enemies/NAME.svg     -> assets/images/enemies/NAME.png     (512x512, transparent)
#   assets/src/icon/saikoro.svg     -> assets/images/icon/saikoro_SIZE.png (16..256)
# rsvg-convert is used because the art relies on blur filters, which Qt's SVG
# renderer ignores. ImageMagick then strips metadata (timestamps included) so
# that rendering the same sources twice gives byte-identical files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
src=$root/assets/src
out=$root/assets/images

for tool in rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "render_images: $tool is missing (run scripts/setup)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render SVG PNG WIDTH HEIGHT [extra convert options...]
render() {
  local svg=$1 png=$2 width=$3 height=$4
  shift 4
  mkdir -p "$(dirname "$png")"
  rsvg-convert --width "$width" --height "$height" --output "$tmp/raw.png" "$svg"
  convert "$tmp/raw.png" "$@" -strip -define png:exclude-chunks=date,time \
    -define png:compression-level=9 "$png"
  echo "  $(realpath --relative-to="$root" "$png")  $(numfmt --to=iec-i --suffix=B "$(stat -c %s "$png")")"
}

echo "backgrounds:"
for svg in "$src"/backgrounds/*.svg; do
  name=$(basename "$svg" .svg)
  # Opaque scenes: drop the alpha channel to keep the files small.
  render "$svg" "$out/backgrounds/$name.png" 1280 1600 -background black -alpha remove -alpha off
done

echo "enemies:"
for svg in "$src"/enemies/*.svg; do
  name=$(basename "$svg" .svg)
  render "$svg" "$out/enemies/$name.png" 512 512
done

echo "icon:"
for size in 16 32 48 64 128 256; do
  render "$src/icon/saikoro.svg" "$out/icon/saikoro_$size.png" "$size" "$size"
done
