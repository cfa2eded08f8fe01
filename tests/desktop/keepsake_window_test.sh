#!/usr/bin/env bash
# The desktop game in a window, clicked by a synthetic pointer from the title to the hand mehndi,
# its camera and the finale's keep: the picture lands in the pictures folder that the user-dirs file
# names (the window's size, one line saying where) and in the album of the data folder.
set -u
bride=$(realpath "$1") probe=$(realpath "$2")
source "$(dirname "$0")/../../scripts/xvfb_session.sh"
source "$(dirname "$0")/desktop_session.sh"
fail() { echo "FAIL: $*"; [ -f "$work/log.txt" ] && tail -5 "$work/log.txt"; cat "$work/out.txt" 2>/dev/null; exit 1; }
startXvfb 1280x1024 || fail "Xvfb did not start"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$XDG_CONFIG_HOME"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"

SDL_AUDIODRIVER=dummy "$bride" --fullscreen --data "$work/data" --log "$work/log.txt" --seed 3 >"$work/out.txt" 2>&1 &
game_pid=$!

wait_for() {  # wait_for PATTERN SECONDS
  for _ in $(seq $(( $2 * 10 ))); do grep -q "$1" "$work/log.txt" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
game_time() { tail -n1 "$work/log.txt" | cut -d' ' -f1; }
wait_until() {  # wait_until GAME_SECONDS
  for _ in $(seq 300); do
    awk -v t="$(game_time)" -v u="$1" 'BEGIN { exit !(t >= u) }' && return 0
    sleep 0.1
  done
  return 1
}
# A design point (origin bottom left) as a window pixel: the 768 x 1024 game sits 256 px in.
click() { xdotool mousemove --window "$win" $((256 + $1)) $((1024 - $2)) click 1; }

wait_for "scene Loding_Screen_zeltrix" 20 || fail "the game did not start"
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
[ -n "$win" ] || fail "no game window"
# Play on the loading screen once its button has slid in, then on the title.
wait_until 9.0 || fail "the game clock stopped"
click 367 118
wait_for "scene MainScreen" 10 || fail "the loading screen's play did not open the title"
sleep 0.5
click 148 588
wait_for "scene LevelScreen" 10 || fail "play on the title did not open the level screen"
sleep 0.5
for _ in 1 2 3; do click 662 190; sleep 0.9; done
click 384 700
wait_for "scene HandMahendi" 15 || fail "the level screen did not open the hand mehndi"
sleep 1
click 62 478
wait_for "scene Finale" 10 || fail "the camera did not open the finale"
sleep 1
click 660 120
for _ in $(seq 50); do grep -q "kept a picture" "$work/out.txt" && break; sleep 0.1; done
picture=$(ls "$HOME"/Bilder/indian-bride/*.png 2>/dev/null | head -n1)
[ -n "$picture" ] || fail "keep put no picture in the pictures folder"
grep -q "kept a picture of the bride in $picture" "$work/out.txt" || fail "keep did not say where the picture went"
read -r w h colours _ < <("$probe" "$picture" 0.5 0.5)
[ "$w" = 768 ] && [ "$h" = 1024 ] && [ "$colours" -gt 200 ] || fail "the picture is ${w}x${h} with $colours colours"
wait_for "log album kept keepsake-000001.png" 5 || fail "the album did not keep the picture"
[ -f "$work/data/album/keepsake-000001.png" ] || fail "no picture in the data folder's album"
echo "desktop keepsake test passed"
