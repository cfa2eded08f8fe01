#!/usr/bin/env bash
# Runs page_test.js with puppeteer-core from the npm registry (installed once into the web build
# folder; its own browser download is not used: the test drives the system's Chromium).
# Usage: page_test.sh WEB_BUILD NATIVE_SIM SCRIPT
set -u
web=$1
[ -f "$web/bride.wasm" ] || { echo "web page test skipped: no $web/bride.wasm (Emscripten missing)"; exit 77; }
command -v chromium >/dev/null || command -v chromium-browser >/dev/null ||
  { echo "web page test skipped: no chromium on PATH (make web installs it)"; exit 77; }
command -v compare >/dev/null || { echo "web page test skipped: no ImageMagick compare"; exit 77; }
modules="$web/npm/node_modules"
if [ ! -f "$modules/puppeteer-core/package.json" ]; then
  mkdir -p "$web/npm"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$web/npm" --no-audit --no-fund --loglevel=error \
    puppeteer-core@24.9.0 >/dev/null 2>&1 ||
    { echo "web page test skipped: puppeteer-core could not be installed from the npm registry"; exit 77; }
fi
NODE_PATH="$modules" exec node "$(dirname "$0")/page_test.js" "$@"
