#!/usr/bin/env bash
# Runs a page test (page_test.js, app_test.js) with puppeteer-core from the npm registry (installed
# once into the web build folder by scripts/web-puppeteer.sh; the test drives the system's Chromium).
# Usage: page_test.sh TEST_JS WEB_BUILD [ARGUMENTS...]
set -u
test_js=$1
shift
web=$1
[ -f "$web/bride.wasm" ] || { echo "web page test skipped: no $web/bride.wasm (Emscripten missing)"; exit 77; }
command -v chromium >/dev/null || command -v chromium-browser >/dev/null ||
  { echo "web page test skipped: no chromium on PATH (make web installs it)"; exit 77; }
command -v compare >/dev/null || { echo "web page test skipped: no ImageMagick compare"; exit 77; }
why=$(bash "$(dirname "$0")/../../scripts/web-puppeteer.sh" "$web") || { echo "web page test skipped: $why"; exit 77; }
NODE_PATH="$web/npm/node_modules" exec node "$(dirname "$0")/$test_js" "$@"
