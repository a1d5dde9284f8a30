#!/usr/bin/env bash
# Times converting 500 pictures of 32x32 (PNG with alpha) to icons, side by
# side in one run: gwtool in one process (`convert --out-dir`), a shell loop
# of icoutils' `icotool -c`, and a shell loop of ImageMagick's `convert`.
# Budget: gwtool under 0.5 s.
#
#   scripts/bench-gwtool-batch.sh [GWTOOL] [COUNT]     defaults: build/bin/gwtool, 500
#
# The files live on a tmpfs (/dev/shm) when there is one, so the figures are
# the programs' own; set GW_BENCH_DIR to a folder on disk to include the disk
# (gwtool flushes its outputs to disk, once per thousand files, before they
# replace older ones; the others do not flush).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gwtool=$(realpath "${1:-$root/build/bin/gwtool}")
count=${2:-500}
budget_ms=500
[ -x "$gwtool" ] || { echo "bench-gwtool-batch: no gwtool at $gwtool (build it first)" >&2; exit 2; }
for tool in convert icotool python3; do
  command -v "$tool" >/dev/null || { echo "bench-gwtool-batch: $tool is not installed" >&2; exit 2; }
done
base=${GW_BENCH_DIR:-$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}
work=$(mktemp -d "$base/gw-batch-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir in gw ico im

# COUNT different 32x32 RGBA pictures: gradients with a clear round edge.
python3 - "$count" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
for n in range(int(sys.argv[1])):
    rows = b""
    for y in range(32):
        row = b"\0"
        for x in range(32):
            inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 < 15 ** 2
            row += bytes(((x * 8 + n) & 255, (y * 8 + 3 * n) & 255, (n * 7) & 255, 255 if inside else 0))
        rows += row
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    open("in/p%04d.png" % n, "wb").write(png)
PY

now_ns() { date +%s%N; }
time_ms() {  # runs "$@", prints its wall time in ms
  local start end
  start=$(now_ns)
  "$@" >/dev/null 2>&1
  end=$(now_ns)
  echo $(((end - start) / 1000000))
}
gw_batch() { "$gwtool" convert --out-dir gw --to ico in/*.png; }
icotool_loop() { for f in in/*.png; do icotool -c -o "ico/$(basename "$f" .png).ico" "$f"; done; }
magick_loop() { for f in in/*.png; do convert "$f" "im/$(basename "$f" .png).ico"; done; }

gw_batch  # warm the caches; every tool must work before it is timed
gw_ms=$(time_ms gw_batch)
ico_ms=$(time_ms icotool_loop)
im_ms=$(time_ms magick_loop)
[ "$(ls gw | wc -l)" -eq "$count" ] || { echo "bench-gwtool-batch: gwtool wrote $(ls gw | wc -l) of $count icons" >&2; exit 1; }

echo "$count pictures of 32x32 to icons, files in $base:"
printf '  %-34s %6d ms\n' "gwtool convert --out-dir (1 process)" "$gw_ms" "icotool -c (shell loop)" "$ico_ms" \
  "ImageMagick convert (shell loop)" "$im_ms"
if [ "$gw_ms" -le "$budget_ms" ]; then
  echo "  gwtool within its budget of $budget_ms ms"
else
  echo "  gwtool OVER its budget of $budget_ms ms"
  exit 1
fi
