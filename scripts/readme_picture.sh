#!/usr/bin/env bash
# The README's picture: the simulator plays examples/first_look.txt and the screens it shoots are
# set side by side, small, in one PNG.
#   scripts/readme_picture.sh BUILD OUT.png
set -euo pipefail
build=$1 out=$2
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$build/bin/bride-sim" --script examples/first_look.txt --shots "$shots" --log "$shots/events.log"
mkdir -p "$(dirname "$out")"
# Each screen 240 x 320 with a thin gap, on the bars' maroon; 128 colours keep the file small.
montage "$shots"/[0-9]-*.png -geometry 240x320+6+6 -tile x1 -background '#6e1a1a' -strip "$shots/row.png"
convert "$shots/row.png" -colors 128 -define png:compression-level=9 -strip "PNG8:$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
