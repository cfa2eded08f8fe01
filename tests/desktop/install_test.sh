#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree elsewhere, and plays the
# moved copy: the programs find their assets beside themselves, not in the build tree; the menu
# entry, icon and manual page are in place; without its assets a program says so in one line.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "install failed"; }
prefix=$work/first
for f in bin/bride bin/bride-sim share/indian-bride/Indian_Bg_Music.mp3 share/indian-bride/icon.png \
         share/icons/hicolor/256x256/apps/indian-bride.png share/man/man6/bride.6 \
         share/applications/indian-bride.desktop; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done
grep -qx "Exec=$prefix/bin/bride" "$prefix/share/applications/indian-bride.desktop" || fail "the menu entry runs another program"
grep -qx "Icon=indian-bride" "$prefix/share/applications/indian-bride.desktop" || fail "the menu entry has no icon"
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

rm -rf "$prefix/share/indian-bride"
env -u BRIDE_ASSETS "$prefix/bin/bride-sim" 2>"$work/err.txt"; rc=$?
[ "$rc" = 2 ] || fail "without its assets the simulator exited $rc"
[ "$(wc -l <"$work/err.txt")" = 1 ] && grep -q "cannot find the game's pictures and sounds" "$work/err.txt" \
  || fail "without its assets the simulator said: $(cat "$work/err.txt")"
env -u BRIDE_ASSETS "$prefix/bin/bride" 2>"$work/err.txt"; rc=$?
[ "$rc" = 2 ] && grep -q "cannot find the game's pictures and sounds" "$work/err.txt" \
  || fail "without its assets the game exited $rc: $(cat "$work/err.txt")"
echo "install test passed"
