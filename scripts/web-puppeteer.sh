#!/usr/bin/env bash
# Installs puppeteer-core from the npm registry into WEB_BUILD/npm once, for the page's test and
# benchmark; its own browser download is not used (they drive the system's Chromium). Exits 77 with
# one line when it cannot be installed.
# Usage: web-puppeteer.sh WEB_BUILD   (then NODE_PATH=WEB_BUILD/npm/node_modules)
set -u
web=${1:?usage: web-puppeteer.sh WEB_BUILD}
mkdir -p "$web/npm"
# Tests that run at once share one install: the first installs, the others wait for it under the
# lock, and the stamp is written only once the install is whole.
exec 9>"$web/npm/.install-lock"
flock 9
[ -f "$web/npm/.installed" ] && exit 0
PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$web/npm" --no-audit --no-fund --loglevel=error \
  puppeteer-core@24.9.0 >/dev/null 2>&1 ||
  { echo "puppeteer-core could not be installed from the npm registry"; exit 77; }
touch "$web/npm/.installed"
