#!/usr/bin/env bash
# Times `gwtool thumbnail` as a file manager runs it, on typical files (an
# icon of 16 to 256 pixels, a cursor, an animated cursor, an Xcursor file)
# and on damaged ones, at each size file managers ask for. A typical icon
# must take under 10 ms of processor time.
#
#   scripts/bench-gwtool-thumbnail.sh [GWTOOL] [RUNS]     defaults: build/bin/gwtool, 20
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gwtool=$(realpath "${1:-$root/build/bin/gwtool}")
runs=${2:-20}
budget_ms=10
[ -x "$gwtool" ] || { echo "bench-gwtool-thumbnail: no gwtool at $gwtool (build it first)" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/gw-thumb-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
def png(side, colour):
    row = b"".join(bytes((colour[0], colour[1], (x * 255) // side, 255 if x % 7 else 0)) for x in range(side))
    raw = b"".join(b"\0" + row for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
open("logo.png", "wb").write(png(256, (200, 40)))
open("frame1.png", "wb").write(png(32, (255, 0)))
open("frame2.png", "wb").write(png(32, (0, 255)))
PY
"$gwtool" pack app.ico logo.png --sizes 16,24,32,48,64,256
"$gwtool" pack frame1.cur frame1.png --hotspot 1,1
"$gwtool" pack frame2.cur frame2.png --hotspot 1,1
"$gwtool" ani busy.ani --interval 100 frame1.cur frame2.cur frame1.cur frame2.cur
"$gwtool" xcursor busy.ani busy-pointer
head -c 3000 app.ico > damaged.ico

# The processor time (user + system) of each run, read from the kernel's
# accounting of the child, is what the program costs; the wall time, which
# counts waiting for a processor on a busy machine, is shown beside it.
# gwtool --version gives the cost of starting at all, for comparison.
python3 - "$gwtool" "$runs" "$budget_ms" <<'PY'
import os, resource, subprocess, sys, time
gwtool, runs, budget = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])

def measure(args):
    cpus, walls, status = [], [], 0
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        status = subprocess.run([gwtool] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        walls.append((time.perf_counter() - start) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpus.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000)
    return sorted(cpus)[runs // 2], sorted(walls)[runs // 2], status

print(f"gwtool thumbnail, medians of {runs} runs (budget {budget:g} ms of processor time for app.ico):")
cpu, wall, _ = measure(["--version"])
print(f"  {'gwtool --version':24} cpu {cpu:6.1f} ms  wall {wall:6.1f} ms")
over = False
for name in ("app.ico", "frame1.cur", "busy.ani", "busy-pointer", "damaged.ico"):
    for size in (128, 256, 512, 1024):
        cpu, wall, status = measure(["thumbnail", "-s", str(size), name, "out.png"])
        print(f"  {name:13} -s {size:<5}  cpu {cpu:6.1f} ms  wall {wall:6.1f} ms  exit {status}")
        over |= name == "app.ico" and cpu > budget
print(f"  app.ico OVER the budget of {budget:g} ms" if over else f"  app.ico within {budget:g} ms at every size")
sys.exit(1 if over else 0)
PY
