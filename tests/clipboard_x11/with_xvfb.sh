#!/usr/bin/env bash
# Runs a program on its own Xvfb display with the xcb platform. Exit 77
# (skipped) when Xvfb or xclip is missing or the server does not come up.
set -uo pipefail
program=$1
shift
command -v Xvfb >/dev/null || { echo "skipped: no Xvfb"; exit 77; }
command -v xclip >/dev/null || { echo "skipped: no xclip"; exit 77; }
home=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$home"' EXIT

display=""
for n in $(seq 150 220); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "skipped: no free X display"; exit 77; }
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
if ! kill -0 "$xvfb_pid" 2>/dev/null || [ ! -e "/tmp/.X11-unix/X${display#:}" ]; then
  echo "skipped: Xvfb did not start"; cat "$home/xvfb.log"; exit 77
fi

export DISPLAY=$display QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$program" "$@"
