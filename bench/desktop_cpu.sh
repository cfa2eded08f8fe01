#!/usr/bin/env bash
# The desktop game's share of one processor core while it idles on the title screen (or in a stage
# left untouched: `stage` or `spa` is the spa, `makeup`, `dressup`, `mehndi` the others), under a
# virtual X server: starts the game, presses play on the first loading screen, waits for the title
# (and for a stage presses play there, steps the level screen on to the stage and picks it), then
# samples the process's processor time over a few seconds.
#   [BRIDE_FLAGS="--threads 1"] bench/desktop_cpu.sh BRIDE [SECONDS] [title|stage|spa|makeup|dressup|mehndi]
set -u
bride=$1 seconds=${2:-10} place=${3:-title}
# Each stage: how many times the level screen's next arrow is pressed before it, and its scene.
case "$place" in
  title) ;;
  stage | spa) nexts=0 scene=Spa ;;
  makeup) nexts=1 scene=Mackup ;;
  dressup) nexts=2 scene=Dressup ;;
  mehndi) nexts=3 scene=HandMahendi ;;
  *) echo "no place named $place" >&2; exit 2 ;;
esac
source "$(dirname "$0")/../scripts/xvfb_session.sh"
startXvfb 1280x1024 || { echo "Xvfb did not start" >&2; exit 1; }
SDL_AUDIODRIVER=dummy "$bride" ${BRIDE_FLAGS:-} --size 600x800 --data "$work/data" --log "$work/log.txt" --seed 3 >/dev/null 2>&1 &
game_pid=$!
game_time() { tail -n1 "$work/log.txt" 2>/dev/null | cut -d' ' -f1; }
# Waits for the event log to name `scene`; false when it does not within ten seconds.
await_scene() {
  for _ in $(seq 100); do grep -q "scene $1\$" "$work/log.txt" && return 0; sleep 0.1; done
  echo "the screen $1 did not open" >&2
  return 1
}
for _ in $(seq 300); do awk -v t="$(game_time)" 'BEGIN { exit !(t >= 9.0) }' && break; sleep 0.1; done
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
# Points in a 600 x 800 surface: design (x, y) is pixel (x * 600 / 768, 800 - y * 800 / 1024).
# The loading screen's play button at design (367, 118.2).
xdotool mousemove --window "$win" 287 708 click 1
await_scene MainScreen || exit 1
what="title screen"
if [ "$place" != title ]; then
  sleep 1
  # The title's play button at design (147.89, 587.88); the level screen's next arrow at (662.54, 190)
  # and its centred picture at (384, 700).
  xdotool mousemove --window "$win" 116 341 click 1
  await_scene LevelScreen || exit 1
  sleep 2
  for _ in $(seq "$nexts"); do
    xdotool mousemove --window "$win" 518 652 click 1
    sleep 1
  done
  xdotool mousemove --window "$win" 300 253 click 1
  await_scene "$scene" || exit 1
  # Off the game, so that no hover or touch is pending.
  xdotool mousemove 1270 1010
  what="$scene, untouched"
fi
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep "$seconds"; t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" -v what="$what" 'BEGIN { printf "%s: %.1f %% of one core\n", what, 100 * (b - a) / hz / s }'
