#!/usr/bin/env bash
# Without a display bride stops at once with status 1 and one line, rather than running unseen on
# SDL's offscreen or dummy video driver until killed; it runs on them only when asked to.
set -u
bride=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The wayland client library complains on stderr when this is unset, as it never is in a session.
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY BRIDE_ALLOW_OFFSCREEN

# The driver SDL is left to choose with no display, and the two that show nothing, asked for by name.
for driver in "" offscreen dummy; do
  for args in "" "--size 300x400"; do
    SDL_VIDEODRIVER=$driver timeout 20 "$bride" --data "$work/data" $args >/dev/null 2>"$work/err.txt"; rc=$?
    [ "$rc" = 1 ] || fail "with the video driver '${driver}' and '$args' bride exited $rc"
    [ "$(wc -l <"$work/err.txt")" = 1 ] && grep -qx "bride: no display to open a window on; play headless with bride-sim" "$work/err.txt" \
      || fail "with the video driver '${driver}' bride said: $(cat "$work/err.txt")"
  done
done

# Asked for, the offscreen driver plays the game.
BRIDE_ALLOW_OFFSCREEN=1 SDL_VIDEODRIVER=offscreen "$bride" --data "$work/data" --log "$work/log.txt" 2>"$work/err.txt" &
game=$!
for _ in $(seq 200); do grep -q "scene Loding_Screen_zeltrix" "$work/log.txt" 2>/dev/null && break; sleep 0.1; done
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
grep -q "scene Loding_Screen_zeltrix" "$work/log.txt" 2>/dev/null \
  || fail "with BRIDE_ALLOW_OFFSCREEN=1 the game did not start: $(cat "$work/err.txt")"
echo "no-display test passed"
