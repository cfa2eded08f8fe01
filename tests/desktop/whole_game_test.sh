#!/usr/bin/env bash
# The whole game played in the desktop window, fullscreen on a virtual X screen, by a synthetic
# pointer and keyboard: the simulator's whole-game script (loading screen, title, level screen, the
# spa to its done button, makeup, dress-up, the hand mehndi, over to the leg and back, out through
# the exit pop-up), turned into xdotool's moves. The game runs on the wall clock, so the play waits
# for each screen to open in the game's log, and for each picture to be saved, before it plays on.
# The screens come in the script's
# order, nothing is missing, the game's own pictures show the makeup, the clothes and the henna,
# the game ends cleanly, and the recorded session replays in the simulator with the same event log.
# The game's resident size is printed for each screen and over the whole play, which must stay under
# WHOLE_GAME_PEAK_MB.
set -u
bride=$(realpath "$1") sim=$(realpath "$2") game_script=$(realpath "$3") to_xdotool=$(realpath "$4")
probe=$(realpath "$5")
# Waits longer than a frame last this many times as long, for a game slowed by a loaded machine.
stretch=${WHOLE_GAME_STRETCH:-1.2}
# The resident size the game stays under through the whole play, in MB.
WHOLE_GAME_PEAK_MB=${WHOLE_GAME_PEAK_MB:-160}
source "$(dirname "$0")/../../scripts/xvfb_session.sh"
source "$(dirname "$0")/desktop_session.sh"
fail() {
  echo "FAIL: $*"
  [ -f "$work/log.txt" ] && tail -5 "$work/log.txt"
  cat "$work/out.txt" 2>/dev/null | tail -5
  # A copy of what the game wrote and showed, for a look after a failure.
  [ -n "${WHOLE_GAME_KEEP:-}" ] && cp -r "$work" "$WHOLE_GAME_KEEP"
  exit 1
}
started=$(date +%s)
startXvfb 1280x1024 || fail "Xvfb did not start"
picturesFolder pictures
mkdir -p "$work/parts" "$work/shots"

# The script, and where the simulator's play of it opens each screen.
"$game_script" >"$work/script.txt" || fail "no whole-game script"
"$sim" --script "$work/script.txt" --log "$work/sim.txt" --shots "$work/sim-shots" --seed 7 || fail "the simulator did not play it"
"$to_xdotool" "$work/script.txt" "$work/sim.txt" 1280x1024 "$work/parts" "$stretch" || fail "the script did not convert"
scenes() { awk '$2 == "scene" { $1 = ""; print substr($0, 2) }' "$1"; }
mapfile -t want < <("$game_script" --scenes)
mapfile -t sim_scenes < <(scenes "$work/sim.txt")
[ "${sim_scenes[*]}" = "${want[*]}" ] || fail "the simulator's screens: ${sim_scenes[*]}"

SDL_AUDIODRIVER=dummy "$bride" --fullscreen --data "$work/data" --log "$work/log.txt" \
  --record "$work/rec.txt" --seed 7 >"$work/out.txt" 2>&1 &
game_pid=$!
scene_count() { scenes "$work/log.txt" 2>/dev/null | wc -l; }
wait_count() {  # wait_count COUNTER N SECONDS: until COUNTER prints N or more, while the game runs
  for _ in $(seq $(( $3 * 10 ))); do
    [ "$("$1")" -ge "$2" ] && return 0
    running || return 1
    sleep 0.1
  done
  return 1
}
wait_scenes() { wait_count scene_count "$@"; }  # wait_scenes N SECONDS: until the game has opened N screens
# The game's resident size through the play, a sample every tenth of a second beside the number of
# screens opened by then (a measurement: only a generous bound is held to, see below).
sampleMemory() {
  while running; do
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null) || break
    [ -n "$rss" ] && echo "$(scene_count) $rss"
    sleep 0.1
  done >"$work/memory.txt"
}
sampleMemory &

wait_scenes 1 20 || fail "the game did not start"
win=$(xdotool search --sync --name "Indian Bride" | head -n1)
[ -n "$win" ] || fail "no game window"
# The parts point at screen pixels: the window must cover the screen.
geometry=$(xdotool getwindowgeometry "$win" | tr -s ' ' | tr '\n' ' ')
case "$geometry" in
  *"Position: 0,0 "*"Geometry: 1280x1024"*) ;;
  *) fail "the fullscreen window is not on the whole screen: $geometry" ;;
esac

# Each part plays once the game has got to where the simulator was when the part began: opened
# the same screen, or saved the picture before.
pictures_saved() { grep -c "^bride: saved a picture" "$work/out.txt"; }
wait_pictures() { wait_count pictures_saved "$@"; }  # wait_pictures N SECONDS
while read -r kind n part; do
  if [ "$kind" = scene ]; then
    wait_scenes "$n" 30 || fail "screen $n (${want[$((n - 1))]}) did not open"
    got=$(scenes "$work/log.txt" | sed -n "${n}p")
    [ "$got" = "${want[$((n - 1))]}" ] || fail "screen $n is $got, not ${want[$((n - 1))]}"
    # The window as the hand comes back from the leg, its last design in full.
    [ "$n" = 12 ] && import -window root "$work/window.png"
  else
    wait_pictures "$n" 30 || fail "picture $n was not saved"
  fi
  xdotool "$work/parts/$part" "$win" </dev/null || fail "xdotool stopped in $part"
done <"$work/parts/parts.txt"
played=$(date +%s)

# Back on the level screen: the back key to the title, and there it ends the game.
xdotool key --window "$win" Escape
for _ in $(seq 50); do [ "$(scene_count)" -gt "${#want[@]}" ] && break; sleep 0.1; done
[ "$(scenes "$work/log.txt" | tail -n1)" = "scene MainScreen" ] || fail "the back key did not open the title"
sleep 0.5
# The peak over the whole play, and each screen's, in MB.
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
names=("${want[@]}" "scene MainScreen")
while read -r n kb; do
  echo "resident on screen $n (${names[$((n - 1))]#scene }) peak $((kb / 1024)) MB"
done < <(awk '$1 > 0 { if ($2 > m[$1]) m[$1] = $2 } END { for (n in m) print n, m[n] }' "$work/memory.txt" | sort -n)
echo "resident peak over the whole play $((peak_kb / 1024)) MB"
# Only what each screen shows and the next one needs stays decoded: well under everything at once.
[ "$peak_kb" -lt $((WHOLE_GAME_PEAK_MB * 1024)) ] || fail "the game held $((peak_kb / 1024)) MB at its peak"
endFromTitle
! grep " missing " "$work/log.txt" || fail "an asset was missing"

# The game's own pictures (F12), in the order the script took them, under the script's names.
mapfile -t shot_names < <(awk '$1 == "shot" { print $2 }' "$work/script.txt")
mapfile -t pictures < <(sed -n 's/^bride: saved a picture of the game to //p' "$work/out.txt")
[ "${#pictures[@]}" = "${#shot_names[@]}" ] || fail "${#pictures[@]} pictures saved for ${#shot_names[@]} shots"
for i in "${!pictures[@]}"; do cp "${pictures[$i]}" "$work/shots/${shot_names[$i]}"; done
faults=$("$game_script" --check "$work/shots") || fail "the pictures show: $faults"
# The window showed the game between its bars, as the game drew it: the henna on the palm as in
# the game's own picture of that moment (both frames share their middle column).
[ -f "$work/window.png" ] || fail "no picture of the window"
for fx in 0.02 0.98; do
  read -r _ _ _ r g b < <("$probe" "$work/window.png" "$fx" 0.5)
  [ "$r $g $b" = "110 26 26" ] || fail "no bar at $fx of the width ($r $g $b)"
done
for fy in 0.40 0.45 0.50 0.55 0.60; do
  read -r _ _ _ r g b < <("$probe" "$work/window.png" 0.5 "$fy")
  read -r _ _ _ r2 g2 b2 < <("$probe" "$work/shots/hand_again.png" 0.5 "$fy")
  awk -v a="$r $g $b" -v b="$r2 $g2 $b2" 'BEGIN { split(a, x); split(b, y)
    for (i = 1; i <= 3; i++) if (x[i] - y[i] > 8 || y[i] - x[i] > 8) exit 1 }' ||
    fail "the window at $fy of the height shows $r $g $b where the game drew $r2 $g2 $b2"
done

# How many of the pointer's moves reached the game as moves of their own (moves that pile up
# between two frames join); the pointer also moves to where each touch begins.
sent=$(cat "$work"/parts/*.xdo | grep -c '^mousemove')
echo "pointer moves $sent for $(grep -c '^down' "$work/rec.txt") touches; touch moves the game saw $(grep -c '^move' "$work/rec.txt")"
echo "the play took $((played - started)) s"

(cd "$work" && "$sim" --script rec.txt --log replay.txt) || fail "the replay did not run"
diff -u "$work/log.txt" "$work/replay.txt" >"$work/replay.diff" || { head -20 "$work/replay.diff"; fail "the replay wrote another event log"; }
[ -n "${WHOLE_GAME_KEEP:-}" ] && cp -r "$work" "$WHOLE_GAME_KEEP"
echo "whole-game desktop test passed"
