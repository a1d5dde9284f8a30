# Sourced by the tests that run programs on a private X server.
#
# start_private_xvfb DIR [SCREEN]
#   Starts Xvfb on a display it picks itself, so tests running in parallel
#   never collide, and exports DISPLAY. Sets xvfb_pid for the caller's exit
#   trap. DIR receives the server's log. Returns 1, with the log printed,
#   when the server does not come up.
start_private_xvfb() {
  local dir=$1 screen=${2:-1024x768x24}
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start"; cat "$dir/xvfb.log"; return 1
  fi
  DISPLAY=":$(tr -d '\n' <"$dir/display")"
  export DISPLAY
}
