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
