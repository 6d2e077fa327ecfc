#!/bin/sh
# Renders the PNG sizes of the program icon from zentrel.svg (ImageMagick
# with its librsvg coder). Each size is drawn at four times its size and
# scaled down, which smooths the edges at 48 pixels.
set -e
cd "$(dirname "$0")"
for size in 48 128 256; do
  density=$((72 * size / 256 * 4))
  convert -background none -density "${density}x${density}" zentrel.svg \
          -resize "${size}x${size}" "PNG32:zentrel-${size}.png"
done
