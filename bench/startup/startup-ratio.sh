#!/usr/bin/env bash
# Start-up time and resident memory of the editor opening a 32 x 32 icon,
# against the floor: a bare Qt 6 window with a menu, a tool bar and a painted
# grid (bare_window.cpp). Both run on one private X server, interleaved, each
# start with its own empty HOME and XDG_RUNTIME_DIR (a second editor start
# would only hand over to the first). Prints the medians and their ratios;
# absolute times on a shared machine mean little, the ratios are the figure.
#
#   bench/startup/startup-ratio.sh [BUILD_DIR] [ROUNDS]   defaults: build, 15
#
# Extra programs to time beside them (e.g. kolourpaint) can be named in
# GW_STARTUP_ALSO="name:command with args:title regex;...".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$root/build}")
rounds=${2:-15}
editor=$build/bin/glyphwright
bare=$build/bench/bare-window
for p in "$editor" "$bare"; do
  [ -x "$p" ] || { echo "startup-ratio: $p is missing (cmake --build $build --target glyphwright bare-window)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup-ratio: Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

display=""
for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "startup-ratio: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME

# The icon: a 32 x 32 gradient written by the project's own tool.
convert -size 32x32 gradient:'#ff8000-#2040ff' png32:"$work/icon.png"
"$build/bin/gwtool" convert "$work/icon.png" "$work/icon.ico" >/dev/null

names=(glyphwright bare-window)
cmds=("$editor $work/icon.ico" "$bare")
titles=('^icon\.ico - Glyphwright$' '^Untitled - Glyphwright$')
IFS=';' read -r -a extra <<<"${GW_STARTUP_ALSO:-}"
for e in "${extra[@]}"; do
  [ -n "$e" ] || continue
  IFS=':' read -r name cmd title <<<"$e"
  names+=("$name"); cmds+=("$cmd"); titles+=("$title")
done

# One start with a fresh private home; appends "ms rss_kib" to $work/<name>.
run_one() {
  local i=$1 home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -m 700 "$home/run"
  local line
  # shellcheck disable=SC2086  # the command is split into words on purpose
  line=$(HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
         XDG_CACHE_HOME=$home/.cache "$here/startup-latency.sh" -t 30 -m 2 ${cmds[$i]} "${titles[$i]}" 2>>"$work/log") \
    || { echo "startup-ratio: ${names[$i]} did not show its window:" >&2; tail -5 "$work/log" >&2; exit 1; }
  set -- $line
  echo "$1 ${2#rss_kib=}" >>"$work/${names[$i]}"
  rm -rf "$home"
}

# One warm-up start each (page cache, font cache), not counted.
for i in "${!names[@]}"; do run_one "$i"; : >"$work/${names[$i]}"; done
for r in $(seq "$rounds"); do
  for i in "${!names[@]}"; do run_one "$i"; done
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# The fastest start too: on a busy machine it moves less than the median.
printf '%-14s %10s %10s %12s   (%d rounds)\n' program "median ms" "min ms" "RSS MiB" "$rounds"
declare -A ms rss
for n in "${names[@]}"; do
  ms[$n]=$(cut -d' ' -f1 "$work/$n" | median)
  rss[$n]=$(cut -d' ' -f2 "$work/$n" | median)
  printf '%-14s %10.1f %10.1f %12.1f\n' "$n" "${ms[$n]}" "$(cut -d' ' -f1 "$work/$n" | sort -g | head -1)" \
    "$(awk -v k="${rss[$n]}" 'BEGIN{print k/1024}')"
done
awk -v a="${ms[glyphwright]}" -v b="${ms[bare-window]}" -v c="${rss[glyphwright]}" -v d="${rss[bare-window]}" \
  'BEGIN { printf "start-up ratio %.2f  (budget 1.15)\nmemory ratio   %.2f  (budget 1.25)\n", a / b, c / d }'
