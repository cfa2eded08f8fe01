#!/usr/bin/env bash
# Starts the desktop game; without a display (or before the desktop build exists) points to the simulator.
set -u
build=${1:-build}
if [ ! -x "$build/bin/bride" ]; then
  echo "The desktop window is not built yet; play headless with: $build/bin/bride-sim --script examples/first_look.txt --shots shots"
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; play headless with: $build/bin/bride-sim --script examples/first_look.txt --shots shots"
  exit 0
fi
exec "$build/bin/bride" "${@:2}"
