#!/usr/bin/env bash
# Builds the libraries the engine links (zlib, libpng, FreeType, tinyxml2) for WebAssembly from
# Debian's own source packages, with Debian's Emscripten, into one prefix folder. Emscripten's
# ports would download their sources instead, which a closed network does not allow.
# Usage: wasm-libs.sh PREFIX   (a finished prefix is kept: delete it to build again)
# The libraries are built in a folder of their own beside PREFIX and moved there when complete, so
# two builds sharing one PREFIX (a cache) never see half of one.
set -euo pipefail

final=$(realpath -m "${1:?usage: wasm-libs.sh PREFIX}")
if [ -f "$final/.complete" ]; then exit 0; fi
mkdir -p "$(dirname "$final")"
prefix=$(mktemp -d "$final.building.XXXXXX")
trap 'rm -rf "$prefix" "$prefix.src"' EXIT
for tool in emcc emcmake emmake emar; do
  command -v "$tool" >/dev/null || { echo "wasm-libs: $tool not found (install Debian's emscripten)" >&2; exit 1; }
done
command -v dpkg-source >/dev/null || { echo "wasm-libs: dpkg-source not found (install dpkg-dev)" >&2; exit 1; }

work="$prefix.src"
mkdir -p "$prefix/include" "$prefix/lib" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"

# A private apt setup that knows only the release's source packages, so the system's own lists and
# sources stay untouched. The release suite is pinned: its security suite carries no sources here.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$work/apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian $codename main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=-"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
          -o "Debug::NoLocking=1")
# As root apt would download as its own user, who cannot write into this folder.
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update -qq
cd "$work"
fetch() {  # fetch SOURCE-PACKAGE: unpacks it and prints its folder
  apt-get "${apt_opts[@]}" source -qq --download-only "$1" >/dev/null
  dpkg-source --no-check -x "$(ls "$1"_*.dsc | head -n1)" "src-$1" >/dev/null
  echo "$work/src-$1"
}
jobs=${JOBS:-4}

# zlib: its own configure script understands emconfigure's compiler.
zlib=$(fetch zlib)
(cd "$zlib" && CHOST=wasm32 emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
  emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)

# libpng: static, no hardware-specific code, against that zlib.
png=$(fetch libpng1.6)
emcmake cmake -S "$png" -B "$work/build-png" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_FILES=ON >/dev/null
cmake --build "$work/build-png" -j"$jobs" >/dev/null
cmake --install "$work/build-png" >/dev/null

# FreeType: against the same zlib (its bundled gzip copy would clash with it), nothing else.
ft=$(fetch freetype)
emcmake cmake -S "$ft" -B "$work/build-ft" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
cmake --build "$work/build-ft" -j"$jobs" >/dev/null
cmake --install "$work/build-ft" >/dev/null

# tinyxml2: one source file.
xml=$(fetch tinyxml2)
em++ -O2 -c "$xml/tinyxml2.cpp" -o "$work/tinyxml2.o"
emar rcs "$prefix/lib/libtinyxml2.a" "$work/tinyxml2.o"
cp "$xml/tinyxml2.h" "$prefix/include/"

# nlohmann-json is header-only: the system's headers are copied beside the others.
cp -r /usr/include/nlohmann "$prefix/include/"
rm -rf "$work"
touch "$prefix/.complete"
chmod 755 "$prefix"
# Another build may have finished the same libraries meanwhile: theirs are as good as these.
if ! mv -T "$prefix" "$final" 2>/dev/null && [ ! -f "$final/.complete" ]; then
  echo "wasm-libs: cannot move the libraries into $final (delete it to build again)" >&2
  exit 1
fi
echo "wasm libraries ready in $final"
