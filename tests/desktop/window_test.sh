#!/usr/bin/env bash
# Starts the desktop game in a window on a virtual X server, checks that the window shows the
# game's first screen, clicks the play button once it has arrived, checks that the click opened the
# title screen, ends the game with the back key, and replays the recorded session in the simulator:
# both must write the same event log.
set -u
bride=$1 sim=$2 probe=$3
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/log.txt" ] && tail -5 "$work/log.txt"; exit 1; }

# A free display: the server writes the number it took.
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

SDL_AUDIODRIVER=dummy "$bride" --size 384x512 --data "$work/data" --log "$work/log.txt" \
  --record "$work/rec.txt" --seed 7 >"$work/out.txt" 2>&1 &
game_pid=$!

wait_for() {  # wait_for PATTERN SECONDS
  for _ in $(seq $(( $2 * 10 ))); do grep -q "$1" "$work/log.txt" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
game_time() { tail -n1 "$work/log.txt" | cut -d' ' -f1; }

wait_for "scene Loding_Screen_zeltrix" 20 || fail "the game did not start"
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
[ -n "$win" ] || fail "no game window"
sleep 1
import -window "$win" "$work/first.png" || fail "no screenshot"
# The loading screen: a picture of many colours, pink in the middle (not a blank or black window).
read -r w h colours r g b < <("$probe" "$work/first.png" 0.5 0.15)
[ "$w" = 384 ] && [ "$h" = 512 ] || fail "window is ${w}x${h}, not 384x512"
[ "$colours" -gt 200 ] || fail "the window shows only $colours colours"
[ "$r" -gt 200 ] && [ "$r" -gt "$b" ] && [ "$g" -lt "$r" ] || fail "no loading background at the top ($r $g $b)"

# The play button slides in 7.6 s after launch and settles within a second.
for _ in $(seq 200); do
  awk -v t="$(game_time)" 'BEGIN { exit !(t >= 9.0) }' && break
  sleep 0.1
done
# Design point (367, 118.2) in a 384 x 512 window is pixel (183, 453).
xdotool mousemove --window "$win" 183 453 click 1
wait_for "scene MainScreen" 10 || fail "the click on play did not reach the game"

sleep 0.5
xdotool key --window "$win" Escape
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the back key on the title did not end the game"
wait "$game_pid"; rc=$?; game_pid=""
[ "$rc" = 0 ] || fail "the game exited with $rc"
grep -q "app end" "$work/log.txt" || fail "no app end line"

"$sim" --seed 7 --size 384x512 --script "$work/rec.txt" --log "$work/replay.txt" || fail "the replay did not run"
diff -u "$work/log.txt" "$work/replay.txt" || fail "the replay wrote another event log"
echo "desktop window test passed"
