#!/usr/bin/env bash
# The WebAssembly simulator under Node against the native one: for every script, the same event log
# line for line and the same screenshots byte for byte.
# With --without-simd128 the program must also be one that runs where WebAssembly has no SIMD128:
# Binaryen's validator accepts it with SIMD switched off.
# Usage: sim_match.sh [--without-simd128] NATIVE_SIM WASM_SIM_JS ASSETS SCRIPT...   (ASSETS: the native
# build's asset folder)
set -u
plain=0
[ "$1" = "--without-simd128" ] && plain=1 && shift
native=$1 wasm=$2 assets=$3
shift 3
[ -f "$wasm" ] || { echo "web simulator test skipped: no $wasm (Emscripten missing)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
if [ $plain = 1 ]; then
  command -v wasm-opt >/dev/null || { echo "web simulator test skipped: no wasm-opt (Binaryen)"; exit 77; }
  wasm-opt --all-features --disable-simd --disable-relaxed-simd "${wasm%.js}.wasm" -o /dev/null >/dev/null 2>&1 ||
    fail "${wasm%.js}.wasm uses SIMD128"
fi

for script in "$@"; do
  name=$(basename "$script" .txt)
  for side in native wasm; do mkdir -p "$work/$name/$side"; done
  "$native" --script "$script" --log "$work/$name/native.log" --shots "$work/$name/native" ||
    fail "$name: the native simulator failed"
  BRIDE_ASSETS="$assets" node --no-experimental-fetch "$wasm" --script "$script" --log "$work/$name/wasm.log" --shots "$work/$name/wasm" ||
    fail "$name: the wasm simulator failed"
  [ -s "$work/$name/native.log" ] || fail "$name: empty event log"
  diff -u "$work/$name/native.log" "$work/$name/wasm.log" | head -20
  cmp -s "$work/$name/native.log" "$work/$name/wasm.log" || fail "$name: the event logs differ"
  shots=$(ls "$work/$name/native")
  [ -n "$shots" ] || fail "$name: the script took no screenshots"
  [ "$shots" = "$(ls "$work/$name/wasm")" ] || fail "$name: different screenshots were written"
  for shot in $shots; do
    cmp -s "$work/$name/native/$shot" "$work/$name/wasm/$shot" || fail "$name: $shot differs"
  done
  echo "$name: $(wc -l <"$work/$name/native.log") log lines and $(echo "$shots" | wc -w) screenshots equal"
done
