#!/usr/bin/env bash
# The selection, the clipboard and the picture import on the real editor
# under Xvfb, driven by X events (xdotool) and another clipboard program
# (xclip):
#  1. a 32 x 32 bitmap from the command line; I, a drag over its red block,
#     Ctrl+X (xclip reads the cut pixels back as PNG), Ctrl+V, a drag of the
#     floating picture and its drop; a PNG with a transparent pixel put on the
#     clipboard by xclip, Ctrl+V and a click; Ctrl+S; the saved icon is
#     compared pixel by pixel;
#  2. a 320 x 200 bitmap from the command line: the import window opens, a
#     double click takes the whole picture, Enter imports it, Ctrl+S; the
#     64 x 64 icon is compared pixel by pixel.
# Screenshots of the selection, the floating picture and the import window
# are left in the output folder.
set -euo pipefail
program=$1
out=${2:-/tmp/glyphwright-selection-smoke}
here=$(cd "$(dirname "$0")" && pwd)
check() { /usr/bin/python3 "$here/selection_check.py" "$@"; }
mkdir -p "$out"
home=$(mktemp -d)
xvfb_pid=""
editor_pid=""
trap '[ -n "$editor_pid" ] && kill $editor_pid 2>/dev/null; [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$home"' EXIT

. "$here/../private_xvfb.sh"
start_private_xvfb "$out" || exit 1
display=$DISPLAY

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
check pictures "$home"

shot() { import -display "$display" -window root "$out/$1"; }
# Starts the editor on a file and waits for a window whose name matches $2.
start_editor() {
  "$program" "$1" >"$out/editor.log" 2>&1 &
  editor_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | head -1)
  [ -n "$window" ] || { echo "no window named '$2'"; cat "$out/editor.log"; exit 1; }
  sleep 1
  # No window manager runs here: give the window the keyboard focus ourselves.
  xdotool windowfocus --sync "$window"
  sleep 0.3
}
# Ctrl+Q, and the editor must end with 0.
quit_editor() {
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$editor_pid" 2>/dev/null; then echo "Ctrl+Q did not end the editor"; exit 1; fi
  local status=0
  wait "$editor_pid" || status=$?
  editor_pid=""
  [ "$status" -eq 0 ] || { echo "the editor ended with exit code $status"; exit 1; }
}
# Retries a command for up to ten seconds (for what another program must see).
eventually() {
  for _ in $(seq 50); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
  "$@"
}
# mousemove in steps with the button held, so the grid sees every cell.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.1
  for i in 1 2 3 4; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 4 )) $(( $2 + ($4 - $2) * i / 4 ))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

# --- 1. cut, paste, drag, drop, paste from another program, save
start_editor "$home/start.bmp" '^start.ico - Glyphwright$'
shot before.png
read -r x2 y2 < <(check cell "$out/before.png" 2 2)
read -r x5 y4 < <(check cell "$out/before.png" 5 4)
read -r x0 y0 < <(check cell "$out/before.png" 0 0)
read -r x1 y1 < <(check cell "$out/before.png" 1 1)
read -r x10 y12 < <(check cell "$out/before.png" 10 12)

xdotool key i
sleep 0.2
drag "$x2" "$y2" "$x5" "$y4"
shot selection.png
xdotool key ctrl+x
read_cut() { xclip -selection clipboard -t image/png -o >"$out/cut.png" && check clipboard "$out/cut.png" 4 3; }
eventually read_cut

xdotool key ctrl+v
sleep 0.5
xdotool mousemove "$x1" "$y1"
sleep 0.2
shot floating.png
drag "$x1" "$y1" "$x10" "$y12"

# Another program's PNG: its transparent pixel must leave the image alone.
xclip -selection clipboard -t image/png -i "$home/hole.png"
eventually sh -c "xclip -selection clipboard -t image/png -o | cmp -s - '$home/hole.png'"
xdotool windowfocus --sync "$window"
xdotool key ctrl+v
sleep 0.5
xdotool mousemove "$x0" "$y0" click 1
sleep 0.3
xdotool key ctrl+s
eventually test -e "$home/start.ico"
sleep 0.5
shot after.png
quit_editor
check icon "$home/start.ico"

# --- 2. a large picture from the command line, imported by double click
start_editor "$home/wide.bmp" 'Double-Click'
shot import_window.png
read -r px py < <(check picture "$out/import_window.png")
xdotool mousemove "$px" "$py" click --repeat 2 --delay 80 1
sleep 0.5
shot import_chosen.png
xdotool key Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^wide.ico - Glyphwright$' | head -1)
[ -n "$window" ] || { echo "the import did not open wide.ico"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key ctrl+s
eventually test -e "$home/wide.ico"
sleep 0.5
shot imported.png
quit_editor
check import "$home/wide.ico"
echo "selection smoke: cut, paste, drag, drop, paste from xclip and import saved as expected"
