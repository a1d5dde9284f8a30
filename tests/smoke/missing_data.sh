#!/usr/bin/env bash
# A copy of the editor with no data folder anywhere, on a private X server:
# it must say what is missing in a message box (and on stderr), and end with
# exit code 1 once the box is confirmed.
set -euo pipefail
program=$1
out=${2:-/tmp/glyphwright-missing-data}
installed=${3:-}  # the configured prefix's data folder, which the program also tries
if [ -n "$installed" ] && [ -f "$installed/Languages/English.ini" ]; then
  echo "skipped: an installed data folder ($installed) would be found"; exit 77
fi
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../private_xvfb.sh"
start_private_xvfb "$out" || exit 1
display=$DISPLAY

mkdir -p "$work/bin" "$work/run" && chmod 700 "$work/run"
cp "$program" "$work/bin/glyphwright"
export DISPLAY=$display QT_QPA_PLATFORM=xcb HOME=$work XDG_RUNTIME_DIR=$work/run
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/nowhere XDG_CONFIG_HOME=$work/config
"$work/bin/glyphwright" 2>"$out/stderr.log" &
pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Glyphwright - Error$' | head -1) || true
[ -n "$box" ] || { echo "no message box appeared"; cat "$out/stderr.log"; kill "$pid" 2>/dev/null; exit 1; }
sleep 0.5
import -display "$display" -window root "$out/screenshot.png"
grep -qF "data folder is missing" "$out/stderr.log" || { echo "stderr does not say what is missing"; exit 1; }
grep -qF "  $work/nowhere/glyphwright" "$out/stderr.log" || { echo "stderr does not name XDG_DATA_DIRS"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the message box did not end the program"; kill "$pid"; exit 1; fi
wait "$pid" || status=$?
[ "$status" -eq 1 ] || { echo "exit code $status, expected 1"; exit 1; }
echo "missing data: said on stderr and in a message box, exit code 1"
