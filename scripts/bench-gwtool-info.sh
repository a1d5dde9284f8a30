#!/usr/bin/env bash
# Times `gwtool info` on files under 1 MB made to be expensive: decompression
# bombs (a PNG of 8192 x 8192 pointed at ten times, GIF and JPEG headers
# claiming huge pictures), icons of tens of thousands of entries, entries
# overlapping one large 32-bit image, and ordinary large pictures. info reads
# headers only, so each must take under 50 ms.
#
#   scripts/bench-gwtool-info.sh [GWTOOL] [RUNS]     defaults: build/bin/gwtool, 10
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gwtool=$(realpath "${1:-$root/build/bin/gwtool}")
runs=${2:-10}
budget_ms=50
[ -x "$gwtool" ] || { echo "bench-gwtool-info: no gwtool at $gwtool (build it first)" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/gw-info-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
def png(w, h, depth, colour_type, row):
    raw = (b"\0" + row) * h
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, colour_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
def icon(images, count, w=0, h=0, bits=32):
    """`count` entries, entry i pointing at images[i % len(images)]."""
    head = 6 + 16 * count
    offsets, data = [], b""
    for im in images:
        offsets.append(head + len(data))
        data += im
    out = struct.pack("<HHH", 0, 1, count)
    for i in range(count):
        im = images[i % len(images)]
        out += struct.pack("<BBBBHHII", w, h, 0, 0, 1, bits, len(im), offsets[i % len(images)])
    return out + data
def dib32(side):
    header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"\0" * (side * side * 4) + b"\0" * (((side + 31) // 32) * 4 * side)

bomb = png(8192, 8192, 1, 0, b"\0" * 1024)
open("bomb-png-x10.ico", "wb").write(icon([bomb], 10))
open("entries-65000.ico", "wb").write(icon([png(16, 16, 8, 6, b"\x80" * 64)], 65000, 16, 16))
# 46000 entries over one 256 x 256 32-bit image whose alpha is all 0: each probe would read it whole.
big = dib32(256)
head = 6 + 16 * 46000
out = struct.pack("<HHH", 0, 1, 46000)
for i in range(46000):
    out += struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(big) - 4 * (i % 64), head)
open("entries-overlapping.ico", "wb").write(out + big)
gif = b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
gif += b",\0\0\0\0" + struct.pack("<HH", 1, 1) + b"\0\x02\x02\x4c\x01\0;"
open("gif-huge-screen.gif", "wb").write(gif)
sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 65000, 65000, 1) + b"\x01\x11\x00"
open("jpeg-huge.jpg", "wb").write(b"\xff\xd8" + sof + b"\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00" + b"\0" * 900000 + b"\xff\xd9")
open("png-4000.png", "wb").write(png(4000, 4000, 8, 2, bytes(range(256)) * 46 + b"\0" * 224))
PY
convert -size 1400x1000 plasma:fractal -quality 80 photo.jpg 2>/dev/null || true
convert -size 500x500 gradient:red-blue bmp3:big.bmp 2>/dev/null || true

# Wall time counts waiting for a processor on a busy machine; the processor
# time (user + system) is what the program itself costs. The budget applies
# to the processor time, the wall time is shown beside it.
over=0
TIMEFORMAT='%3R %3U %3S'
echo "gwtool info, medians of $runs runs (budget $budget_ms ms of processor time each):"
for f in *; do
  size=$(stat -c %s "$f")
  [ "$size" -lt 1048576 ] || { echo "  $f is $size bytes, not under 1 MB" >&2; exit 1; }
  walls=() cpus=()
  for ((i = 0; i < runs; i++)); do
    read -r wall user sys < <({ time "$gwtool" info "$f" >/dev/null 2>&1; } 2>&1)
    walls+=("$wall")
    cpus+=("$(echo "$user + $sys" | bc -l)")
  done
  wall=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
  cpu=$(printf '%s\n' "${cpus[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
  result=$("$gwtool" info "$f" 2>&1 >/dev/null | head -1 | cut -c1-60 || true)
  lines=$("$gwtool" info "$f" 2>/dev/null | wc -l || true)
  printf '  %-25s %8d bytes %6d lines  cpu %6.1f ms  wall %6.1f ms  %s\n' "$f" "$size" "$lines" \
    "$(echo "$cpu * 1000" | bc -l)" "$(echo "$wall * 1000" | bc -l)" "${result:+(refused: ${result#gwtool: })}"
  [ "$(echo "$cpu * 1000 <= $budget_ms" | bc -l)" -eq 1 ] || over=1
done
[ "$over" -eq 0 ] && echo "  every file within $budget_ms ms" || { echo "  OVER the budget of $budget_ms ms"; exit 1; }
