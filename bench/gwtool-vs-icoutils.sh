#!/usr/bin/env bash
# gwtool beside icoutils (icotool, wrestool) and ImageMagick on one corpus:
# every comparison is one hyperfine call, so its commands run one after the
# other under the same load, and the figure is the ratio of their medians
# (gwtool / the other; 0.80 or less is the aim). Prints a Markdown table.
#
#   bench/gwtool-vs-icoutils.sh [GWTOOL] [PROGRAMS_DIR]
#     GWTOOL        default build/bin/gwtool
#     PROGRAMS_DIR  Windows programs to extract from; default build/tests/pe-programs
#                   (the peicon tests build them), else the comparisons on programs are left out
#   GW_BENCH_RUNS=N       runs of each single-file command (default 30; batches a third of it)
#   GW_BENCH_ICONS=N      icons in the corpus (default 52)
#   GWTOOL_BASELINE=PATH  another gwtool timed beside them (an older build, to see a change)
#
# The corpus: icons of ten sizes (16 to 256 pixels, 32 bits) packed by gwtool
# from the pictures of /usr/share/icons, the programs copied to 105 files, and
# one program padded to 100 MB with data after its sections. Outputs go to a
# tmpfs (/dev/shm) when there is one, so the figures are the programs' own,
# not the disk's (set GW_BENCH_DIR to a folder on disk to include the disk).
# Exits 0 having said what is missing when a tool is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gwtool=$(realpath "${1:-$root/build/bin/gwtool}")
programs=$(realpath -m "${2:-$root/build/tests/pe-programs}")
runs=${GW_BENCH_RUNS:-30}
batch_runs=$(( runs / 3 > 3 ? runs / 3 : 3 ))
icon_count=${GW_BENCH_ICONS:-52}
baseline=${GWTOOL_BASELINE:+$(realpath "$GWTOOL_BASELINE")}

[ -x "$gwtool" ] || { echo "gwtool-vs-icoutils: no gwtool at $gwtool (build it first)"; exit 2; }
for tool in hyperfine icotool wrestool convert python3; do
  command -v "$tool" >/dev/null || { echo "gwtool-vs-icoutils: skipped, $tool is not installed"; exit 0; }
done

base=${GW_BENCH_DIR:-$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}
work=$(mktemp -d "$base/gw-vs-icoutils-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir icons progs

# Icons: the largest picture of each name (48 pixels or more), in ten sizes.
find /usr/share/icons /usr/share/pixmaps -name '*.png' ! -name '*symbolic*' -size +2k 2>/dev/null |
  awk -F/ '{ name = $NF; if (!(name in seen)) { seen[name] = 1; print } }' | sort | head -n $((icon_count * 3)) >sources.txt
made=0
while read -r source && [ "$made" -lt "$icon_count" ]; do
  if "$gwtool" pack --sizes 16,20,24,32,40,48,64,96,128,256 "icons/icon$made.ico" "$source" >/dev/null 2>&1; then
    made=$((made + 1))
  fi
done <sources.txt
[ "$made" -gt 0 ] || { echo "gwtool-vs-icoutils: skipped, no pictures in /usr/share/icons"; exit 0; }
cp icons/icon0.ico one.ico
"$gwtool" pack --sizes 48 small.ico "$(head -n 1 sources.txt)" >/dev/null

have_programs=0
if ls "$programs"/*.exe >/dev/null 2>&1; then
  have_programs=1
  i=0
  while [ "$i" -lt 105 ]; do
    for p in "$programs"/*.exe "$programs"/*.dll; do
      [ -f "$p" ] && [ "$i" -lt 105 ] || continue
      cp "$p" "progs/p$i.${p##*.}"
      i=$((i + 1))
    done
  done
  program=$(ls "$programs"/*.exe | head -n 1)
  cp "$program" program.exe
  # 100 MB: the program, then data after its last section (as installers carry).
  cp "$program" big.exe
  head -c $((100 * 1024 * 1024 - $(stat -c %s "$program"))) /dev/urandom >>big.exe
fi

# Loops over a batch, one process a file, as a shell script runs them.
loop() {  # loop NAME 'COMMAND WITH $f' FILES...
  local name=$1 body=$2
  shift 2
  printf 'for f in %s; do %s >/dev/null || exit 1; done\n' "$*" "$body" >"$name.sh"
}
loop unpack-gw "'$gwtool' unpack \"\$f\" out-gw" icons/*.ico
loop unpack-ico "icotool -x -o out-ico \"\$f\"" icons/*.ico
[ -z "$baseline" ] || loop unpack-base "'$baseline' unpack \"\$f\" out-base" icons/*.ico
mkdir -p out-gw out-ico out-base out-im
if [ "$have_programs" = 1 ]; then
  # The output is named without a process of its own (no basename), as the loop of wrestool starts none.
  loop extract-gw "'$gwtool' extract \"\$f\" \"out-gw/\${f#progs/}.ico\" --all-groups" progs/*
  loop extract-wres "wrestool -x -t14 -o out-ico \"\$f\"" progs/*
  [ -z "$baseline" ] || loop extract-base "'$baseline' extract \"\$f\" \"out-base/\${f#progs/}.ico\" --all-groups" progs/*
fi

echo "gwtool-vs-icoutils: $made icons of 10 images, $( [ "$have_programs" = 1 ] && echo "105 programs and one of 100 MB" || echo "no programs"), in $base"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $runs runs a file, $batch_runs a batch"

# compare ID TITLE RUNS OTHER_NAME "GWTOOL ARGS" "OTHER COMMAND"
compare() {
  local id=$1 title=$2 n=$3 other=$4 gw=$5 ref=$6
  local args=(-N --warmup 2 --runs "$n" --export-json "$id.json" -n gwtool "$gw" -n "$other" "$ref")
  if [ -n "$baseline" ]; then
    local before=${gw//$gwtool/$baseline}
    args+=(-n baseline "${before//-gw/-base}")
  fi
  for c in "$gw" "$ref"; do
    $c >/dev/null 2>&1 || { echo "gwtool-vs-icoutils: '$c' failed" >&2; exit 1; }
  done
  hyperfine "${args[@]}" >/dev/null
  echo "$id|$title|$other" >>comparisons.txt
}

compare unpack-one "unpack one icon of 10 images" "$runs" "icotool -x" "$gwtool unpack one.ico out-gw" "icotool -x -o out-ico one.ico"
compare unpack-many "unpack $made icons, one process each" "$batch_runs" "icotool -x" "sh unpack-gw.sh" "sh unpack-ico.sh"
compare info-one "list one icon" "$runs" "icotool -l" "$gwtool info one.ico" "icotool -l one.ico"
compare info-many "list $made icons in one process" "$runs" "icotool -l" "$gwtool info $(echo icons/*.ico)" "icotool -l $(echo icons/*.ico)"
compare to-png "convert a 48-pixel icon to PNG" "$runs" "ImageMagick" "$gwtool convert small.ico small-gw.png" "convert small.ico small-im.png"
if [ "$have_programs" = 1 ]; then
  compare extract-one "extract every icon group of a program" "$runs" "wrestool -x" "$gwtool extract program.exe out-gw/p.ico --all-groups" "wrestool -x -t14 -o out-ico program.exe"
  compare extract-many "extract every group of 105 programs, one process each" "$batch_runs" "wrestool -x" "sh extract-gw.sh" "sh extract-wres.sh"
  compare info-big "list the icon groups of a 100 MB program" "$runs" "wrestool -l" "$gwtool info big.exe" "wrestool -l -t14 big.exe"
  compare extract-big "extract every icon group of a 100 MB program" "$runs" "wrestool -x" "$gwtool extract big.exe out-gw/big.ico --all-groups" "wrestool -x -t14 -o out-ico big.exe"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - <<'PY'
import json
rows = [line.rstrip("\n").split("|") for line in open("comparisons.txt")]
data = {id_: {r["command"]: r for r in json.load(open(id_ + ".json"))["results"]} for id_, _, _ in rows}
base = any("baseline" in d for d in data.values())
print()
cpu = lambda r: (r["user"] + r["system"]) * 1000
print("| command | beside | gwtool ms | beside ms | ratio | CPU ratio |" + (" gwtool before: ms, CPU ms |" if base else ""))
print("|---|---|---:|---:|---:|---:|" + ("---:|" if base else ""))
worst = 0.0
for id_, title, other in rows:
    results = data[id_]
    gw, ref = results["gwtool"]["median"] * 1000, results[other]["median"] * 1000
    worst = max(worst, gw / ref)
    line = "| %s | %s | %.1f | %.1f | %.2f | %.2f |" % (title, other, gw, ref, gw / ref, cpu(results["gwtool"]) / cpu(results[other]))
    if base:
        b = results["baseline"]
        line += " %.1f, %.1f (now %.1f) |" % (b["median"] * 1000, cpu(b), cpu(results["gwtool"]))
    print(line)
print()
print("ratio: of the medians of wall time; CPU ratio: of the mean user + system time (steadier on a busy machine).")
print("Each row is one hyperfine call. Largest ratio %.2f (aim: 0.80 or less)" % worst)
PY
