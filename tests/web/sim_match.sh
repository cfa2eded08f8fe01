#!/usr/bin/env bash
# The WebAssembly simulator under Node against the native one: for every script, the same event log
# line for line and the same screenshots byte for byte.
# Usage: sim_match.sh NATIVE_SIM WASM_SIM_JS ASSETS SCRIPT...   (ASSETS: the native build's asset folder)
set -u
native=$1 wasm=$2 assets=$3
shift 3
[ -f "$wasm" ] || { echo "web simulator test skipped: no $wasm (Emscripten missing)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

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
