#!/usr/bin/env bash
# Starts the editor on a private X server, checks a screenshot of its grid,
# then ends it with Ctrl+Q and expects exit code 0.
set -euo pipefail
program=$1
out=${2:-/tmp/glyphwright-smoke}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
home=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$home"' EXIT

xvfb_pid=""
. "$here/../private_xvfb.sh"
start_private_xvfb "$out" || exit 1
display=$DISPLAY

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$program" >"$out/editor.log" 2>&1 &
editor_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name ' - Glyphwright$' | head -1)
[ -n "$window" ] || { echo "the editor window did not appear"; cat "$out/editor.log"; exit 1; }
sleep 1
import -display "$display" -window root "$out/screenshot.png"
/usr/bin/python3 "$here/check_grid.py" "$out/screenshot.png"

# No window manager runs here: give the window the keyboard focus ourselves.
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key ctrl+q
status=0
for _ in $(seq 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$editor_pid" 2>/dev/null; then echo "Ctrl+Q did not end the editor"; kill "$editor_pid"; exit 1; fi
wait "$editor_pid" || status=$?
[ "$status" -eq 0 ] || { echo "the editor ended with exit code $status"; exit 1; }
echo "smoke: started, grid seen, Ctrl+Q ended it with 0"
