#!/usr/bin/env bash
# The desktop game's share of one processor core while it idles on the title screen, under a
# virtual X server: starts the game, presses play on the first loading screen, waits for the
# title, then samples the process's processor time over a few seconds.
#   bench/desktop_cpu.sh BRIDE [SECONDS]
set -u
bride=$1 seconds=${2:-10}
source "$(dirname "$0")/../scripts/xvfb_session.sh"
startXvfb 1280x1024 || { echo "Xvfb did not start" >&2; exit 1; }
SDL_AUDIODRIVER=dummy "$bride" --size 600x800 --data "$work/data" --log "$work/log.txt" --seed 3 >/dev/null 2>&1 &
game_pid=$!
game_time() { tail -n1 "$work/log.txt" 2>/dev/null | cut -d' ' -f1; }
for _ in $(seq 300); do awk -v t="$(game_time)" 'BEGIN { exit !(t >= 9.0) }' && break; sleep 0.1; done
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
# The play button at design (367, 118.2) in a 600 x 800 surface.
xdotool mousemove --window "$win" 287 708 click 1
for _ in $(seq 100); do grep -q "scene MainScreen" "$work/log.txt" && break; sleep 0.1; done
grep -q "scene MainScreen" "$work/log.txt" || { echo "the title screen did not open" >&2; exit 1; }
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep "$seconds"; t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "title screen: %.0f %% of one core\n", 100 * (b - a) / hz / s }'
