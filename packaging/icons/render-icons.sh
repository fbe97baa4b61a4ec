#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG (needs rsvg-convert from librsvg2-bin), and the Windows
# icon file of all sizes from them (needs convert from imagemagick). Run after changing the SVG and commit
# the PNGs and kelvaron.ico with it, so that a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" example.kelvaron.Kelvaron.svg --output "$size.png"
done
convert 16.png 24.png 32.png 48.png 64.png 128.png 256.png kelvaron.ico
