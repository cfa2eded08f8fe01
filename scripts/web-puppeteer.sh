#!/usr/bin/env bash
# Installs puppeteer-core from the npm registry into WEB_BUILD/npm once, for the page's test and
# benchmark; its own browser download is not used (they drive the system's Chromium). Exits 77 with
# one line when it cannot be installed.
# Usage: web-puppeteer.sh WEB_BUILD   (then NODE_PATH=WEB_BUILD/npm/node_modules)
set -u
web=${1:?usage: web-puppeteer.sh WEB_BUILD}
[ -f "$web/npm/node_modules/puppeteer-core/package.json" ] && exit 0
mkdir -p "$web/npm"
PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$web/npm" --no-audit --no-fund --loglevel=error \
  puppeteer-core@24.9.0 >/dev/null 2>&1 ||
  { echo "puppeteer-core could not be installed from the npm registry"; exit 77; }
