# Sourced by the desktop window tests, after scripts/xvfb_session.sh: helpers for the game that
# runs as `game_pid`, with its window `win` and its event log in $work/log.txt. They report through
# the test's own `fail`.
running() { kill -0 "$game_pid" 2>/dev/null; }
# On the title the back key ends the game: by itself, with status 0 and an app end line.
endFromTitle() {
  xdotool key --window "$win" BackSpace
  for _ in $(seq 100); do running || break; sleep 0.1; done
  running && fail "the back key on the title did not end the game"
  wait "$game_pid"; local rc=$?; game_pid=""
  [ "$rc" = 0 ] || fail "the game exited with $rc"
  grep -q "app end" "$work/log.txt" || fail "no app end line"
}

# A fresh home under $work whose user-dirs file names $HOME/NAME the pictures folder, as
# `pictures_dir`.
picturesFolder() {  # picturesFolder NAME
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
  mkdir -p "$XDG_CONFIG_HOME"
  echo "XDG_PICTURES_DIR=\"\$HOME/$1\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
  pictures_dir="$HOME/$1"
}

wait_for() {  # wait_for PATTERN SECONDS: until the event log has a line matching PATTERN
  for _ in $(seq $(( $2 * 10 ))); do grep -q "$1" "$work/log.txt" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
game_time() { tail -n1 "$work/log.txt" | cut -d' ' -f1; }
wait_until() {  # wait_until GAME_SECONDS: until the event log's clock has reached it
  for _ in $(seq 300); do
    awk -v t="$(game_time)" -v u="$1" 'BEGIN { exit !(t >= u) }' && return 0
    sleep 0.1
  done
  return 1
}
# A design point (origin bottom left) as a window pixel of the fullscreen window on a 1280 x 1024
# screen: the 768 x 1024 game sits 256 px in.
click() { xdotool mousemove --window "$win" $((256 + $1)) $((1024 - $2)) click 1; }

# Once the game's output says SAID, sets `picture` to the first picture in the pictures folder,
# which that line names after NAMED, and checks with the test's `probe` that it is a whole frame of
# the game: 768 x 1024, more than 200 colours. WHO (F12, keep) is what saved it, for the failures.
checkSavedPicture() {  # checkSavedPicture WHO SAID NAMED
  for _ in $(seq 50); do grep -q "$2" "$work/out.txt" && break; sleep 0.1; done
  picture=$(ls "$pictures_dir"/indian-bride/*.png 2>/dev/null | head -n1)
  [ -n "$picture" ] || fail "$1 put no picture in the pictures folder"
  grep -q "$3 $picture" "$work/out.txt" || fail "$1 did not say where the picture went"
  local w h colours
  read -r w h colours _ < <("$probe" "$picture" 0.5 0.5)
  [ "$w" = 768 ] && [ "$h" = 1024 ] && [ "$colours" -gt 200 ] || fail "the picture is ${w}x${h} with $colours colours"
}
