#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop game need, when any is missing.
# Without root or sudo it prints the one apt-get line to run and fails.
# With --web it also installs what the web build and its tests need (Emscripten, Chromium, the
# tools that unpack Debian's source packages).
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libpng-dev
  libfreetype-dev
  libtinyxml2-dev
  nlohmann-json3-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libpixman-1-dev
  libcairo2-dev
  libmp3lame-dev
  libsdl2-dev
  libsdl2-mixer-dev
  openjdk-17-jdk-headless
  fonts-dejavu-core
  fonts-comfortaa
  fonts-liberation
  xvfb
  xauth
  xfonts-base
  xdotool
  imagemagick
  sox
  libsox-fmt-mp3
)

if [ "${1:-}" = "--web" ]; then
  PACKAGES+=(emscripten node-acorn dpkg-dev chromium)
  # Node's own distribution carries npm; Debian's Node has it as a separate package.
  command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
fi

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
