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

. "$(dirname "$0")/../private_xvfb.sh"
start_private_xvfb "$home" 640x480x24 || { echo "skipped"; exit 77; }

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$program" "$@"
