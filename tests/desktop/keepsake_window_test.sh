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
# Saved pictures go to the pictures folder that the user-dirs file names.
picturesFolder Bilder

SDL_AUDIODRIVER=dummy "$bride" --fullscreen --data "$work/data" --log "$work/log.txt" --seed 3 >"$work/out.txt" 2>&1 &
game_pid=$!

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
checkSavedPicture keep "kept a picture" "kept a picture of the bride in"
wait_for "log album kept keepsake-000001.png" 5 || fail "the album did not keep the picture"
[ -f "$work/data/album/keepsake-000001.png" ] || fail "no picture in the data folder's album"
echo "desktop keepsake test passed"
