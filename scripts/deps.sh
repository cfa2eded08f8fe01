#!/usr/bin/env bash
# Installs the Debian packages that are missing: `deps.sh play` what building and playing the game
# needs; `deps.sh` (or `deps.sh all`) also what the tests and benchmarks need; `deps.sh web` also what
# the web build and its tests need.
# Without root or sudo it prints the one apt-get line to run and fails.
set -euo pipefail

# Building the game and its assets, and playing it in a window.
GAME_PACKAGES=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libpng-dev
  libfreetype-dev
  libtinyxml2-dev
  nlohmann-json3-dev
  libcairo2-dev
  libmp3lame-dev
  libsdl2-dev
  libsdl2-mixer-dev
  fonts-dejavu-core
  fonts-comfortaa
  fonts-liberation
)
# Only the tests and benchmarks: unit tests, the host bridge test's JDK, the window test's X server
# and tools, the picture and sound checks.
TEST_PACKAGES=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libpixman-1-dev
  openjdk-17-jdk-headless
  xvfb
  xauth
  xfonts-base
  xdotool
  x11-utils
  imagemagick
  sox
  libsox-fmt-mp3
  clang
  libclang-rt-dev
  zlib1g-dev
)

# What the web build and its tests add: Emscripten, Chromium, the tools that unpack Debian's source
# packages. Node's own distribution carries npm; Debian's Node has it as a separate package.
WEB_PACKAGES=(emscripten node-acorn dpkg-dev chromium)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

case "${1:-all}" in
  play) PACKAGES=("${GAME_PACKAGES[@]}") ;;
  all) PACKAGES=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  web) PACKAGES=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}") ;;
  *) echo "usage: deps.sh [play|all|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  echo "Missing packages; install them with: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
