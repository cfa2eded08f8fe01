#!/usr/bin/env bash
# The web page's asset package: the same files, whatever order the folder lists them in, make the
# same bride.data and the same loader, byte for byte; other files make another package id.
set -u
wrapper=$(realpath "$1")
emcc=$(command -v emcc) || { echo "web package test skipped: Emscripten is not installed"; exit 77; }
packager=$(dirname "$(readlink -f "$emcc")")/tools/file_packager.py
[ -f "$packager" ] || { echo "web package test skipped: no file packager beside $emcc"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Two folders of the same files, made in opposite orders.
mkdir -p "$work/one/fonts" "$work/two/fonts"
for name in a.png b.mp3 c.plist d.json e.ttf f.png g.png h.png; do echo "$name bytes" >"$work/one/$name"; done
for name in h.png g.png f.png e.ttf d.json c.plist b.mp3 a.png; do echo "$name bytes" >"$work/two/$name"; done
echo font >"$work/one/fonts/sans.ttf"
echo font >"$work/two/fonts/sans.ttf"
pack() {  # pack FOLDER OUT
  mkdir -p "$2"
  (cd "$2" && python3 "$wrapper" "$packager" bride.data --from-emcc --export-name=Module --no-node \
     --preload "$1@/assets" --js-output=loader.js) || fail "the packager failed on $1"
}
packageId() { grep -o '"package_uuid": *"[^"]*"' "$1/loader.js"; }
pack "$work/one" "$work/out1"
pack "$work/two" "$work/out2"
pack "$work/one" "$work/out3"
for out in out2 out3; do
  cmp "$work/out1/bride.data" "$work/$out/bride.data" || fail "the same files made another bride.data ($out)"
  cmp "$work/out1/loader.js" "$work/$out/loader.js" || fail "the same files made another loader ($out): $(packageId "$work/out1") $(packageId "$work/$out")"
done
echo "other bytes" >"$work/one/d.json"
pack "$work/one" "$work/out4"
[ "$(packageId "$work/out1")" != "$(packageId "$work/out4")" ] || fail "other files kept the package id"
echo "web package test passed"
