#!/usr/bin/env bash
# The desktop game fullscreen on a landscape virtual X screen, worked by a synthetic pointer and
# keyboard: the whole portrait game shows between bars, letter keys and clicks on the bars reach
# nothing, F12 saves a picture, and the recorded session (touches, a drag, the back key, leaving and
# regaining the screen) replays in the simulator with the same event log, line for line.
set -u
bride=$(realpath "$1") sim=$(realpath "$2") probe=$(realpath "$3")
source "$(dirname "$0")/../../scripts/xvfb_session.sh"
source "$(dirname "$0")/desktop_session.sh"
fail() { echo "FAIL: $*"; [ -f "$work/log.txt" ] && tail -5 "$work/log.txt"; cat "$work/out.txt" 2>/dev/null; exit 1; }
startXvfb 1280x1024 || fail "Xvfb did not start"
# Saved pictures go to the pictures folder that the user-dirs file names.
picturesFolder Bilder

# Bad command lines stop before any window, with one line saying why.
refuses() {  # refuses MESSAGE ARGS...
  local want=$1; shift
  SDL_AUDIODRIVER=dummy "$bride" "$@" >/dev/null 2>"$work/err.txt"; local rc=$?
  [ "$rc" = 2 ] || fail "bride $* exited $rc"
  [ "$(wc -l <"$work/err.txt")" = 1 ] && grep -qF -- "$want" "$work/err.txt" || fail "bride $* said: $(cat "$work/err.txt")"
}
touch "$work/a-file"
refuses "--size 1281x1024 is too large: at most 1280x1024" --size 1281x1024
refuses "--size 200x300 is too small: at least 240x320" --size 200x300
refuses "cannot use the data folder $work/a-file: it is a file, not a folder; choose another with --data DIR" --data "$work/a-file"
refuses "cannot write the recording $work/none/rec.txt: no such folder" --data "$work/data" --record "$work/none/rec.txt"
refuses "cannot write the log $work: it is a folder" --data "$work/data" --log "$work"
"$bride" --help >"$work/help.txt" || fail "bride --help failed"
for flag in --fullscreen --size --data --record --seed --log --banner --icon-ad --help; do
  grep -q -- "^  $flag " "$work/help.txt" || fail "bride --help does not explain $flag"
done

SDL_AUDIODRIVER=dummy "$bride" --fullscreen --data "$work/data" --log "$work/log.txt" \
  --record "$work/rec.txt" --seed 7 >"$work/out.txt" 2>&1 &
game_pid=$!


wait_for "scene Loding_Screen_zeltrix" 20 || fail "the game did not start"
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
[ -n "$win" ] || fail "no game window"
# The window carries the bride's icon for the task bar.
icon=$(xprop -id "$win" -notype -f _NET_WM_ICON 32c ' $0 $1' _NET_WM_ICON)
[ "$icon" = "_NET_WM_ICON 256 256" ] || fail "the window has no 256 x 256 icon: $icon"
sleep 1
import -window "$win" "$work/first.png" || fail "no screenshot"
# The loading screen's pink in the middle of the top, the bars' maroon at the sides.
read -r w h colours r g b < <("$probe" "$work/first.png" 0.5 0.15)
[ "$w" = 1280 ] && [ "$h" = 1024 ] || fail "the fullscreen window is ${w}x${h}, not 1280x1024"
[ "$r" -gt 200 ] && [ "$r" -gt "$b" ] && [ "$g" -lt "$r" ] || fail "no loading background at the top ($r $g $b)"
for fx in 0.02 0.19 0.81 0.98; do
  read -r _ _ _ r g b < <("$probe" "$work/first.png" "$fx" 0.5)
  [ "$r $g $b" = "110 26 26" ] || fail "no bar at $fx of the width ($r $g $b)"
done
read -r _ _ _ r g b < <("$probe" "$work/first.png" 0.21 0.5)
[ "$r $g $b" != "110 26 26" ] || fail "the game does not reach the left edge of its portrait frame"

# Any key the game receives on the first loading screen ends it: letters must not reach it.
xdotool key --window "$win" q a Return space
sleep 1
running || fail "a letter key ended the game"

xdotool key --window "$win" F12
checkSavedPicture F12 "saved a picture" "saved a picture of the game to"

# Play, once the button has slid in; a click on the bars first, which nothing may see.
wait_until 9.0 || fail "the game clock stopped"
xdotool mousemove --window "$win" 100 900 click 1
click 367 118
wait_for "scene MainScreen" 10 || fail "the click on play did not reach the game"
sleep 0.5
click 125 384   # sound off
sleep 0.3
click 125 384   # and on again
sleep 0.3
xdotool mousemove --window "$win" 856 500 mousedown 1
for x in 846 836 826 816; do sleep 0.05; xdotool mousemove --window "$win" "$x" 520; done
xdotool mouseup 1
sleep 0.5
xdotool windowunmap --sync "$win"
wait_for "app background" 5 || fail "hiding the window did not send the game to the background"
# Hidden, the game neither runs nor draws: it sleeps (well under a tenth of a core).
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
t0=$(ticks); sleep 1; t1=$(ticks)
[ $((t1 - t0)) -lt "$(( $(getconf CLK_TCK) / 10 ))" ] || fail "the hidden game used $((t1 - t0)) ticks in a second"
xdotool windowmap --sync "$win"
wait_for "app foreground" 5 || fail "showing the window did not bring the game back"
sleep 0.5
click 148 588   # play
wait_for "scene LevelScreen" 10 || fail "play on the title did not open the level screen"
sleep 0.5
xdotool key --window "$win" Escape
for _ in $(seq 50); do [ "$(grep -c 'scene MainScreen' "$work/log.txt")" -ge 2 ] && break; sleep 0.1; done
sleep 0.5
endFromTitle

# Only the clicks on the game were recorded, and the recording names its flags.
head -n1 "$work/rec.txt" | grep -qx "# recorded: --seed 7 --size 768x1024 --hide-outbound-buttons" || fail "header: $(head -n1 "$work/rec.txt")"
[ "$(grep -c '^down' "$work/rec.txt")" = 5 ] || fail "expected 5 touches in the recording: $(grep '^down' "$work/rec.txt")"
[ "$(grep -c '^key back' "$work/rec.txt")" = 2 ] || fail "expected two back keys in the recording"

(cd "$work" && "$sim" --script rec.txt --log replay.txt) || fail "the replay did not run"
diff -u "$work/log.txt" "$work/replay.txt" || fail "the replay wrote another event log"
echo "desktop window test passed"
