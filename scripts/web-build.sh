#!/usr/bin/env bash
# Builds the WebAssembly programs (the simulator under Node and the web page) with Emscripten,
# reusing the assets of a native build. Exits 77 with one line when Emscripten is not installed.
# Usage: web-build.sh NATIVE_BUILD WEB_BUILD [JOBS]
set -euo pipefail
native=$(realpath -m "${1:?usage: web-build.sh NATIVE_BUILD WEB_BUILD [JOBS]}")
web=$(realpath -m "${2:?usage: web-build.sh NATIVE_BUILD WEB_BUILD [JOBS]}")
jobs=${3:-4}
src=$(cd "$(dirname "$0")/.." && pwd)

for tool in emcc emcmake node ninja; do
  command -v "$tool" >/dev/null || { echo "web build skipped: $tool is not installed (make web installs it)"; exit 77; }
done
[ -d "$native/assets" ] && [ -d "$native/icons/web" ] ||
  { echo "web build: no assets or web icons in $native (build natively first)" >&2; exit 1; }

# The third-party libraries depend only on their recipe and the toolchain, not on this checkout, so
# they are built once and kept in the user's cache under a name made of both (BRIDE_WASM_LIBS names
# another folder); where there is no writable cache they go into the build folder.
key=$({ cat "$src/scripts/wasm-libs.sh"; emcc --version | head -n1; . /etc/os-release; echo "${VERSION_ID:-}"; } |
      sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-${HOME:-/nonexistent}/.cache}/indian-bride
libs=${BRIDE_WASM_LIBS:-$cache/wasm-libs-$key}
mkdir -p "$(dirname "$libs")" 2>/dev/null && [ -w "$(dirname "$libs")" ] || libs=$web/wasm-libs
JOBS=$jobs bash "$src/scripts/wasm-libs.sh" "$libs"
# The asset build's lists of each generator group's files, which split the data into packs by stage
# (beside the assets, also when this native build reuses another's).
groups=$(dirname "$(realpath "$native/assets")")/tools/stamps
[ -f "$groups/make_pictures-spa_face.stamp" ] || groups=
# build FOLDER CMAKE_OPTION... [-- TARGET...]
build() {
  local dir=$1 options=() targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=("$@")
  emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIDE_TESTS=OFF -DBRIDE_BENCH=OFF \
    -DBRIDE_PREBUILT_ASSETS="$native/assets" -DBRIDE_ASSET_GROUPS="$groups" -DBRIDE_WASM_LIBS="$libs" "${options[@]}" >/dev/null
  if ! ninja -C "$dir" -j "$jobs" "${targets[@]}" >"$dir/ninja.log" 2>&1; then
    grep -v '^\[' "$dir/ninja.log" | tail -40
    echo "web build failed (the whole output is in $dir/ninja.log)"
    exit 1
  fi
}
build "$web"
# For browsers without SIMD128 the page's program and the simulator (which its test runs) are built
# again without it; the page picks the one the browser can run.
build "$web/nosimd" -DBRIDE_WASM_SIMD=OFF -- bride-web bride-sim
cp "$web/nosimd/bride.js" "$web/bride-nosimd.js"
cp "$web/nosimd/bride.wasm" "$web/bride-nosimd.wasm"
cmp -s "$web/nosimd/bride.data" "$web/bride.data" || { echo "web build: the two builds packaged different data" >&2; exit 1; }
# The installable app around them: the page, the manifest and icons, the service worker.
python3 "$src/cmake/web_app_shell.py" "$web" "$src/app/web" "$native/icons/web"
