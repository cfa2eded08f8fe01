#!/usr/bin/env bash
# Checks that what the build needs is installed: `deps.sh play` what building and playing the game
# needs; `deps.sh` (or `deps.sh all`) also what the tests and benchmarks need; `deps.sh web` also what
# the web build and its tests need.
# On Debian (dpkg there) it installs the missing packages with apt-get as root or with sudo, else it
# prints the one apt-get line to run and fails. Elsewhere it asks pkg-config for the libraries and
# the PATH for the tools, and names what is missing. SKIP_DEPS=1 skips the check altogether.
set -euo pipefail

mode=${1:-all}
case "$mode" in
  play | all | web) ;;
  *) echo "usage: deps.sh [play|all|web]" >&2; exit 2 ;;
esac
[ "${SKIP_DEPS:-0}" = 1 ] && exit 0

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
# and tools, the picture and sound checks, the packaging checks.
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
  libmpg123-dev
  clang
  libclang-rt-dev
  zlib1g-dev
  appstream
  desktop-file-utils
)

# What the web build and its tests add: Emscripten, Chromium, the tools that unpack Debian's source
# packages. Node's own distribution carries npm; Debian's Node has it as a separate package.
WEB_PACKAGES=(emscripten node-acorn dpkg-dev chromium)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

# The same needs in words every distribution shares: pkg-config modules, programs on the PATH, and
# the font files the asset build copies.
GAME_MODULES=(libpng freetype2 tinyxml2 nlohmann_json cairo cairo-ft lame sdl2 SDL2_mixer)
GAME_PROGRAMS=(cmake ninja pkg-config c++)
GAME_FILES=(/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
            /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)
TEST_MODULES=(gtest gmock benchmark pixman-1 zlib libmpg123)
TEST_PROGRAMS=(javac Xvfb xauth xdotool xprop import sox clang appstreamcli desktop-file-validate)
WEB_PROGRAMS=(emcc node npm chromium)

if ! command -v dpkg-query >/dev/null 2>&1; then
  modules=("${GAME_MODULES[@]}") programs=("${GAME_PROGRAMS[@]}") files=("${GAME_FILES[@]}")
  [ "$mode" = play ] || { modules+=("${TEST_MODULES[@]}"); programs+=("${TEST_PROGRAMS[@]}"); }
  [ "$mode" = web ] && programs+=("${WEB_PROGRAMS[@]}")
  if ! command -v pkg-config >/dev/null 2>&1; then
    echo "Missing pkg-config, which finds the libraries; install it and run again (or SKIP_DEPS=1)" >&2
    exit 1
  fi
  missing_modules=() missing_programs=() missing_files=()
  for m in "${modules[@]}"; do pkg-config --exists "$m" 2>/dev/null || missing_modules+=("$m"); done
  for p in "${programs[@]}"; do command -v "$p" >/dev/null 2>&1 || missing_programs+=("$p"); done
  for f in "${files[@]}"; do [ -e "$f" ] || missing_files+=("$f"); done
  status=0
  if [ ${#missing_modules[@]} -gt 0 ]; then
    echo "Missing libraries (pkg-config modules): ${missing_modules[*]}" >&2
    if command -v dnf >/dev/null 2>&1; then
      echo "  install them with: sudo dnf install $(printf "'pkgconfig(%s)' " "${missing_modules[@]}")" >&2
    fi
    status=1
  fi
  if [ ${#missing_programs[@]} -gt 0 ]; then
    echo "Missing programs: ${missing_programs[*]}" >&2
    status=1
  fi
  if [ ${#missing_files[@]} -gt 0 ]; then
    echo "Missing font files (Comfortaa, Liberation Sans): ${missing_files[*]}" >&2
    status=1
  fi
  if [ "$mode" = web ]; then
    echo "The web build unpacks Debian's source packages of its libraries: it needs dpkg and apt" >&2
    status=1
  fi
  [ $status = 0 ] || echo "(SKIP_DEPS=1 builds without this check)" >&2
  exit $status
fi

case "$mode" in
  play) PACKAGES=("${GAME_PACKAGES[@]}") ;;
  all) PACKAGES=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  web) PACKAGES=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}") ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing packages: ${missing[*]} (SKIP_DEPS=1 builds without this check)" >&2
  exit 1
fi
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
