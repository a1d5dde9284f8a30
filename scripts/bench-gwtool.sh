#!/usr/bin/env bash
# Times one `gwtool convert` of a 32x32 PNG to an 8-bit icon per process, in
# one run beside ImageMagick's `convert`, icoutils' `icotool -c` and a program
# that does nothing (`true`, the floor of a process start).
#
#   scripts/bench-gwtool.sh [GWTOOL] [RUNS]     defaults: build/bin/gwtool, 500
#
# The outputs go to a tmpfs (/dev/shm) when there is one, so the figures are
# the programs' own; set GW_BENCH_DIR to a folder on disk to include the disk
# (gwtool flushes its output to disk before replacing the old file, the
# others do not). Uses hyperfine when installed, else a plain timing loop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gwtool=$(realpath "${1:-$root/build/bin/gwtool}")
runs=${2:-500}
[ -x "$gwtool" ] || { echo "bench-gwtool: no gwtool at $gwtool (build it first)" >&2; exit 2; }
for tool in convert icotool; do
  command -v "$tool" >/dev/null || { echo "bench-gwtool: $tool is not installed" >&2; exit 2; }
done
base=${GW_BENCH_DIR:-$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}
work=$(mktemp -d "$base/gw-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# A 32x32 picture with a colour gradient and a round transparent edge.
convert -size 32x32 gradient:'#ff8000-#2040ff' \( -size 32x32 radial-gradient:white-black -threshold 45% \) \
  -alpha off -compose copy_opacity -composite png32:bench.png

names=("gwtool convert" "icotool -c" "ImageMagick convert" "true")
cmds=("$gwtool convert bench.png gw.ico" "icotool -c -o ico.ico bench.png" "convert bench.png im.ico" "true")
for c in "${cmds[@]}"; do $c; done  # each must work before it is timed
echo "outputs in $base; $runs runs each"

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 20 --runs "$runs" --export-json times.json -n "${names[0]}" "${cmds[0]}" \
    -n "${names[1]}" "${cmds[1]}" -n "${names[2]}" "${cmds[2]}" -n "${names[3]}" "${cmds[3]}" >/dev/null
  python3 - <<'PY'
import json
results = json.load(open("times.json"))["results"]
median = {r["command"]: r["median"] * 1000 for r in results}
for r in results:
    print("%-20s median %6.2f ms  mean %6.2f ms  min %6.2f ms  user+sys %6.2f ms" % (
        r["command"], r["median"] * 1000, r["mean"] * 1000, r["min"] * 1000, (r["user"] + r["system"]) * 1000))
print("gwtool / icotool (median): %.2f   ImageMagick / gwtool: %.2f" % (
    median["gwtool convert"] / median["icotool -c"], median["ImageMagick convert"] / median["gwtool convert"]))
PY
else
  for i in "${!cmds[@]}"; do
    start=$(date +%s%N)
    for ((n = 0; n < runs; n++)); do ${cmds[$i]}; done
    end=$(date +%s%N)
    awk -v name="${names[$i]}" -v ns=$((end - start)) -v runs="$runs" 'BEGIN { printf "%-20s mean %6.2f ms\n", name, ns / runs / 1e6 }'
  done
fi

# Batches in one process, and info on expensive files.
"$root/scripts/bench-gwtool-batch.sh" "$gwtool"
"$root/scripts/bench-gwtool-info.sh" "$gwtool"
