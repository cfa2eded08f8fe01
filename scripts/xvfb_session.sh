# Sourced by the scripts that run the desktop game on a virtual X server. Sets `work` (a fresh
# folder), removes it and stops the server and the game (`game_pid`, when set) on exit.
#   source scripts/xvfb_session.sh; startXvfb 1280x1024 || exit 1
work=$(mktemp -d)
xvfb_pid="" game_pid=""
xvfbCleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap xvfbCleanup EXIT
# A server on a free display (it writes the number it took), exported as DISPLAY. -noreset: by
# default the server resets itself whenever its last client leaves, the check below included, and a
# game connecting during that reset finds no display and falls back to SDL's offscreen driver.
startXvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  # On a busy machine the server may name its display before it answers: wait until it does, so that
  # the first program started does not find no display at all.
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
