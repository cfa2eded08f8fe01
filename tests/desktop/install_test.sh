#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree elsewhere, and plays the
# moved copy: the programs find their assets beside themselves, not in the build tree; the menu
# entry, icons, metainfo, manual page, licence and README are in place, and nothing installed names
# the prefix; the moved menu entry starts the game from the moved bin on the PATH; without its
# assets a program says so in one line that names every place it looked.
set -u
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "install failed"; }
prefix=$work/first
entry=$prefix/share/applications/indian-bride.desktop
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
[ -n "$metainfo" ] || fail "no metainfo in share/metainfo"
for f in bin/bride bin/bride-sim share/indian-bride/Indian_Bg_Music.mp3 share/indian-bride/icon.png \
         share/man/man6/bride.6 share/applications/indian-bride.desktop share/doc/indian-bride/LICENSE \
         share/doc/indian-bride/README.md share/indian-bride/GROBOLD.LICENSE.txt; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done
grep -q "MIT License" "$prefix/share/doc/indian-bride/LICENSE" || fail "the licence is not the MIT licence"
# One icon in each size of the theme, each as large as its folder says (a PNG's width and height are
# the big-endian words at bytes 16 and 20).
for size in 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/indian-bride.png
  [ -e "$icon" ] || fail "no ${size} px icon"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$w $h" = "$size $size" ] || fail "the ${size} px icon is ${w}x${h}"
done
grep -qx "Exec=bride" "$entry" || fail "the menu entry does not run bride from the PATH: $(grep '^Exec=' "$entry")"
grep -qx "Icon=indian-bride" "$entry" || fail "the menu entry has no icon"
! grep -rqF "$prefix" "$prefix/share/applications" "$prefix/share/metainfo" "$prefix/share/man" \
  || fail "an installed text names the prefix $prefix"
grep -qF "version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for p in bride bride-sim; do
  [ "$("$prefix/bin/$p" --version)" = "$p $version" ] || fail "$p --version says $("$prefix/bin/$p" --version)"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 || { cat "$work/appstream.txt"; fail "appstreamcli rejects the metainfo"; }
fi
# The build tree's asset folder is compiled into neither program.
for p in bride bride-sim; do
  for assets in "$(cd "$build" && pwd)/assets" "$(realpath "$build/assets")"; do
    ! grep -qF "$assets" "$prefix/bin/$p" || fail "$p holds the path $assets"
  done
done

mv "$work/first" "$work/moved"
prefix=$work/moved
mkdir -p "$work/shots"
printf 'wait 1\nshot first.png\n' >"$work/script.txt"
(cd "$work" && env -u BRIDE_ASSETS "$prefix/bin/bride-sim" --script script.txt --shots shots --log log.txt) \
  || fail "the moved simulator did not run"
grep -q "scene Loding_Screen_zeltrix" "$work/log.txt" || fail "the moved simulator did not start the game"
! grep -q " missing " "$work/log.txt" || fail "the moved simulator misses assets: $(grep ' missing ' "$work/log.txt" | head -3)"
[ -s "$work/shots/first.png" ] || fail "no screenshot from the moved simulator"
"$prefix/bin/bride" --help | grep -q -- "--fullscreen" || fail "bride --help names no --fullscreen"
# The menu entry's command, as a desktop starts it: found on the PATH, here the moved tree's bin. No
# display is needed for that: SDL's offscreen driver, allowed for this, stands for one.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/indian-bride.desktop")
(cd "$work" && env -u BRIDE_ASSETS PATH="$prefix/bin:$PATH" BRIDE_ALLOW_OFFSCREEN=1 SDL_VIDEODRIVER=offscreen \
   SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" $command --data "$work/data" --log "$work/menu.txt" \
   >"$work/menu-out.txt" 2>&1) &
game=$!
for _ in $(seq 200); do grep -q "scene Loding_Screen_zeltrix" "$work/menu.txt" 2>/dev/null && break; sleep 0.1; done
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
grep -q "scene Loding_Screen_zeltrix" "$work/menu.txt" 2>/dev/null \
  || fail "the menu entry's command did not start the game: $(cat "$work/menu-out.txt")"
! grep -q " missing " "$work/menu.txt" || fail "the game started from the menu misses assets"

rm -rf "$prefix/share/indian-bride"
env -u BRIDE_ASSETS "$prefix/bin/bride-sim" 2>"$work/err.txt"; rc=$?
[ "$rc" = 2 ] || fail "without its assets the simulator exited $rc"
[ "$(wc -l <"$work/err.txt")" = 1 ] && grep -q "cannot find the game's pictures and sounds" "$work/err.txt" \
  || fail "without its assets the simulator said: $(cat "$work/err.txt")"
for place in "$prefix/share/indian-bride" "$prefix/assets" BRIDE_ASSETS; do
  grep -qF "$place" "$work/err.txt" || fail "the missing-assets error does not name $place: $(cat "$work/err.txt")"
done
BRIDE_ASSETS=$work/elsewhere "$prefix/bin/bride-sim" 2>"$work/err.txt"
grep -qF "$work/elsewhere" "$work/err.txt" && grep -qF BRIDE_ASSETS "$work/err.txt" \
  || fail "with BRIDE_ASSETS the missing-assets error said: $(cat "$work/err.txt")"
env -u BRIDE_ASSETS "$prefix/bin/bride" 2>"$work/err.txt"; rc=$?
[ "$rc" = 2 ] && grep -q "cannot find the game's pictures and sounds" "$work/err.txt" \
  || fail "without its assets the game exited $rc: $(cat "$work/err.txt")"
echo "install test passed"
