#!/usr/bin/env python3
"""gwtool convert --fit checked against independent resamplers.

Tolerance: one step per channel. Both sides compute the same weighted mean of
the covered source pixels; they may only round it differently (Pillow uses
fixed-point weights, the coverage reference floating point, gwtool exact
integers with halves up), which moves a channel by at most one.
"""
import random
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

GWTOOL = sys.argv[1]
TRANSPARENT = (197, 197, 197)
TOLERANCE = 1
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def photo(w, h, seed):
    """Smooth gradients with noise; never the transparent colour (blue stays below 160)."""
    rnd = random.Random(seed)
    img = Image.new("RGB", (w, h))
    img.putdata([((x * 255) // w ^ rnd.randrange(32), (y * 255) // h ^ rnd.randrange(32), rnd.randrange(160))
                 for y in range(h) for x in range(w)])
    return img


def convert(tmp, picture, *options):
    src = Path(tmp) / "in.png"
    out = Path(tmp) / "out.ico"
    picture.save(src)
    if out.exists():
        out.unlink()
    run = subprocess.run([GWTOOL, "convert", str(src), str(out), "--depth", "24", *options],
                         capture_output=True, text=True)
    return run, out


def icon(out):
    return Image.open(out).convert("RGBA")


def coverage(img, area, size):
    """The area of `img` scaled to `size` by integrating each target pixel's footprint."""
    left, top, aw, ah = area
    tw, th = size
    px = img.load()
    result = Image.new("RGB", size)
    for ty in range(th):
        y0, y1 = ty * ah / th, (ty + 1) * ah / th
        for tx in range(tw):
            x0, x1 = tx * aw / tw, (tx + 1) * aw / tw
            acc = [0.0, 0.0, 0.0]
            for sy in range(int(y0), min(ah, int(y1) + 1)):
                wy = min(y1, sy + 1) - max(y0, sy)
                if wy <= 0:
                    continue
                for sx in range(int(x0), min(aw, int(x1) + 1)):
                    wx = min(x1, sx + 1) - max(x0, sx)
                    if wx <= 0:
                        continue
                    c = px[left + sx, top + sy]
                    for k in range(3):
                        acc[k] += wx * wy * c[k]
            norm = (x1 - x0) * (y1 - y0)
            result.putpixel((tx, ty), tuple(int(v / norm + 0.5) for v in acc))
    return result


def compare(name, got, ref, box):
    """Every pixel of `ref` against `got` at the box (left, top), opaque and within tolerance."""
    g, r = got.load(), ref.convert("RGB").load()
    worst = 0
    for y in range(ref.height):
        for x in range(ref.width):
            a = g[box[0] + x, box[1] + y]
            if a[3] != 255:
                check(False, f"{name}: pixel {x},{y} is transparent")
                return
            worst = max(worst, *(abs(a[k] - r[x, y][k]) for k in range(3)))
    check(worst <= TOLERANCE, f"{name}: largest difference {worst} > {TOLERANCE}")
    print(f"{name}: {ref.width}x{ref.height}, largest difference {worst}")


def transparent_outside(name, got, w, h):
    g = got.load()
    bad = [(x, y) for y in range(got.height) for x in range(got.width) if (x >= w or y >= h) and g[x, y][3] != 0]
    check(not bad, f"{name}: {len(bad)} pixels outside the {w}x{h} preview are not transparent")


with tempfile.TemporaryDirectory() as tmp:
    pic = photo(320, 200, 1)

    run, out = convert(tmp, pic, "--fit", "ratio")
    check(run.returncode == 0, f"ratio: exit {run.returncode} {run.stderr}")
    got = icon(out)
    check(got.size == (32, 32), f"ratio: icon {got.size}")
    compare("ratio 320x200 -> 32x20 (Pillow reduce)", got, pic.reduce(10), (0, 0))
    transparent_outside("ratio", got, 32, 20)

    run, out = convert(tmp, pic, "--fit", "fill")
    check(run.returncode == 0, f"fill: exit {run.returncode} {run.stderr}")
    compare("fill 320x200 -> 32x32 (coverage)", icon(out), coverage(pic, (0, 0, 320, 200), (32, 32)), (0, 0))

    run, out = convert(tmp, pic, "--fit", "fill", "--area", "40,20,160,100")
    compare("fill of an area -> 32x32 (coverage)", icon(out), coverage(pic, (40, 20, 160, 100), (32, 32)), (0, 0))
    run, out = convert(tmp, pic, "--fit=ratio", "--area=40,20,160,100")
    compare("ratio of an area -> 32x20 (Pillow box)", icon(out),
            pic.crop((40, 20, 200, 120)).resize((32, 20), Image.BOX), (0, 0))

    run, out = convert(tmp, pic, "--fit", "fill", "--area", "0,0,96,64", "--size", "48x16")
    got = icon(out)
    check(got.size == (48, 16), f"size 48x16: icon {got.size}")
    compare("fill 96x64 -> 48x16 (Pillow reduce)", got, pic.crop((0, 0, 96, 64)).reduce((2, 4)), (0, 0))

    run, out = convert(tmp, pic, "--fit", "fill", "--area", "10,10,20,12", "--size", "64x64")
    got = icon(out)
    compare("a small area is taken unscaled", got, pic.crop((10, 10, 30, 22)), (0, 0))
    transparent_outside("small area", got, 20, 12)

    # A logo with binary alpha: Pillow's box resize of RGBA averages colour
    # weighted by alpha, and alpha below 128 is transparent, as in the editor.
    logo = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    rnd = random.Random(5)
    lp = logo.load()
    for y in range(256):
        for x in range(256):
            if (x - 128) ** 2 + (y - 128) ** 2 < 100 ** 2 and rnd.random() < 0.9:
                lp[x, y] = (rnd.randrange(40, 250), 30, rnd.randrange(100), 255)
    run, out = convert(tmp, logo, "--fit", "fill", "--size", "32x32")
    got = icon(out).load()
    ref = logo.resize((32, 32), Image.BOX).load()
    block = logo.load()
    mismatched, worst = 0, 0
    for y in range(32):
        for x in range(32):
            opaque = sum(block[8 * x + i, 8 * y + j][3] == 255 for i in range(8) for j in range(8))
            if opaque == 32:
                continue  # exactly half: the threshold itself
            if (got[x, y][3] == 255) != (ref[x, y][3] >= 128):
                mismatched += 1
            elif got[x, y][3] == 255:
                worst = max(worst, *(abs(got[x, y][k] - ref[x, y][k]) for k in range(3)))
    check(mismatched == 0, f"logo: {mismatched} pixels differ in transparency")
    # Pillow un-premultiplies its 8-bit average, which costs it up to two steps.
    check(worst <= 2, f"logo: largest colour difference {worst} > 2")
    print(f"logo 256x256 -> 32x32 with alpha: transparency identical, largest difference {worst}")

    run, out = convert(tmp, pic)
    check(run.returncode == 1 and "--fit" in run.stderr, f"no --fit: exit {run.returncode}, '{run.stderr.strip()}'")
    run, out = convert(tmp, pic, "--fit", "fill", "--area", "300,0,30,10")
    check(run.returncode == 1 and "--area" in run.stderr and not out.exists(),
          f"area outside: exit {run.returncode}, '{run.stderr.strip()}'")
    for bad in (["--fit", "stretch"], ["--fit", "fill", "--size", "65x32"], ["--fit", "fill", "--size", "0x4"],
                ["--fit", "fill", "--area", "1,2,3"], ["--fit", "fill", "--area", "0,0,0,5"], ["--area", "0,0,8,8"]):
        run, out = convert(tmp, pic, *bad)
        check(run.returncode == 2, f"{' '.join(bad)}: exit {run.returncode}, want 2")

if failures:
    sys.exit(1)
print("all fits agree")
