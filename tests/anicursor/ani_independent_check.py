#!/usr/bin/env python3
"""Checks animated cursors (.ani) without any code of this program.

  ani_independent_check.py layout ANI RATE FRAME...
      ANI is, byte for byte, the layout this program writes for these frame
      files shown RATE sixtieths of a second each, and a plain RIFF walk finds
      every chunk where it belongs.

  ani_independent_check.py gwtool GWTOOL
      Writes animated cursors with `GWTOOL ani` for a table of cases (frames
      made here) and checks each: the layout as above, and Imlib2, the image
      library of the desktop's viewers, reads every step with its picture,
      size and delay.

Exit status 0 when every check holds; 1 with the first difference otherwise.
"""
import ctypes
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

NAME = b"__Animated___Cursur___Created___With___Glyphwright___  "
ARTIST = b" Glyphwright "


class Mismatch(Exception):
    pass


def u32(value):
    return struct.pack("<I", value)


def expected_layout(frames, rate):
    """The file for `frames` (bytes each) at `rate`: the container around the
    frames, with one zero byte after a frame of odd length, counted in the
    sizes of the fram list and of the RIFF file."""
    info = b"INAM" + u32(len(NAME) + 1) + NAME + b"\0" + b"IART" + u32(len(ARTIST) + 1) + ARTIST + b"\0"
    anih = b"anih" + u32(36) + b"".join(u32(v) for v in (36, len(frames), len(frames), 0, 0, 0, 0, rate, 1))
    icons = b"".join(b"icon" + u32(len(f)) + f + (b"\0" if len(f) % 2 else b"") for f in frames)
    body = b"ACON" + b"LIST" + u32(4 + len(info)) + b"INFO" + info + anih + b"LIST" + u32(4 + len(icons)) + b"fram" + icons
    return b"RIFF" + u32(len(body)) + body


def walk(data, start, end, path, found):
    """Every chunk between start and end, each on an even offset and inside its parent."""
    at = start
    while at < end:
        if at % 2:
            raise Mismatch(f"{path}: chunk at odd offset {at}")
        if at + 8 > end:
            raise Mismatch(f"{path}: {end - at} stray bytes at {at}")
        code, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        payload = at + 8
        if payload + size > end:
            raise Mismatch(f"{path}/{code!r} at {at}: size {size} runs past its parent's end {end}")
        if code == b"LIST":
            kind = data[payload:payload + 4]
            walk(data, payload + 4, payload + size, f"{path}/LIST {kind.decode('latin-1')}", found)
        else:
            found.append((path, code, data[payload:payload + size]))
        at = payload + size + (size % 2)
    if at != end:
        raise Mismatch(f"{path}: the last chunk's pad runs past the end ({at} > {end})")


def check_layout(ani, rate, frames):
    expected = expected_layout(frames, rate)
    if ani != expected:
        first = next((i for i, (a, b) in enumerate(zip(ani, expected)) if a != b), min(len(ani), len(expected)))
        raise Mismatch(f"differs from the layout at offset {first} (length {len(ani)}, expected {len(expected)})")
    if ani[:4] != b"RIFF" or ani[8:12] != b"ACON" or struct.unpack_from("<I", ani, 4)[0] != len(ani) - 8:
        raise Mismatch("not a RIFF ACON file of its own length")
    found = []
    walk(ani, 12, len(ani), "ACON", found)
    codes = [(path, code) for path, code, _ in found]
    want = [("ACON/LIST INFO", b"INAM"), ("ACON/LIST INFO", b"IART"), ("ACON", b"anih")] + \
           [("ACON/LIST fram", b"icon")] * len(frames)
    if codes != want:
        raise Mismatch(f"chunks {codes}, expected {want}")
    anih = struct.unpack("<9I", found[2][2])
    if anih != (36, len(frames), len(frames), 0, 0, 0, 0, rate, 1):
        raise Mismatch(f"anih {anih}")
    if [payload for _, _, payload in found[3:]] != list(frames):
        raise Mismatch("the icon chunks are not the frame files")


# --- frames of our own: 24-bit cursors, one colour each, the top-left pixel transparent


def cursor_file(width, height, rgb, hot=(0, 0)):
    row = (width * 3 + 3) // 4 * 4
    mask_row = (width + 31) // 32 * 4
    pixels = b"".join(bytes([rgb[2], rgb[1], rgb[0]]) * width + b"\0" * (row - width * 3) for _ in range(height))
    mask = bytearray(mask_row * height)
    mask[(height - 1) * mask_row] = 0x80  # rows go bottom-up: the top-left pixel shows through
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 24, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + bytes(mask)
    return struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", width, height, 0, 0, hot[0], hot[1], len(image),
                                                         22) + image


class Imlib2:
    """The frames of an animated image as Imlib2 loads them."""

    class FrameInfo(ctypes.Structure):
        _fields_ = [(name, ctypes.c_int) for name in ("frame_count", "frame_num", "canvas_w", "canvas_h", "frame_x",
                                                      "frame_y", "frame_w", "frame_h", "frame_flags", "frame_delay",
                                                      "loop_count")]

    def __init__(self):
        self.lib = ctypes.CDLL("libImlib2.so.1")
        self.lib.imlib_load_image_frame.restype = ctypes.c_void_p
        self.lib.imlib_load_image_frame.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.lib.imlib_context_set_image.argtypes = [ctypes.c_void_p]
        self.lib.imlib_image_get_data_for_reading_only.restype = ctypes.POINTER(ctypes.c_uint32)
        self.lib.imlib_set_cache_size(0)  # every load reads the file

    def frames(self, path):
        """(width, height, delay in ms, top-left ARGB, middle ARGB) of each step."""
        out, number, count = [], 1, 1
        while number <= count:
            image = self.lib.imlib_load_image_frame(str(path).encode(), number)
            if not image:
                raise Mismatch(f"Imlib2 cannot load step {number} of {path}")
            self.lib.imlib_context_set_image(image)
            info = self.FrameInfo()
            self.lib.imlib_image_get_frame_info(ctypes.byref(info))
            width, height = self.lib.imlib_image_get_width(), self.lib.imlib_image_get_height()
            data = self.lib.imlib_image_get_data_for_reading_only()
            out.append((width, height, info.frame_delay, data[0], data[(height // 2) * width + width // 2]))
            self.lib.imlib_free_image()
            count, number = info.frame_count, number + 1
        return out


def check_gwtool(gwtool):
    red, green, blue = (255, 0, 0), (0, 160, 0), (0, 0, 255)
    red16, green8 = cursor_file(16, 16, red, (3, 4)), cursor_file(8, 8, green)
    odd = cursor_file(16, 16, blue) + b"Z"  # a trailing byte: odd length, the same picture
    argb = {red: 0xFFFF0000, green: 0xFF00A000, blue: 0xFF0000FF}
    # interval as typed, rate expected (sixtieths, rounded half up, at least 1), frames
    cases = [
        ("10", 1, [("r", red16, red, 16)]),
        ("9", 1, [("r", red16, red, 16), ("g", green8, green, 8)]),
        ("25", 2, [("b", odd, blue, 16), ("r", red16, red, 16), ("b", odd, blue, 16)]),
        ("100", 6, [("r", red16, red, 16), ("r", red16, red, 16), ("g", green8, green, 8)]),
        ("12abc", 1, [("g", green8, green, 8), ("b", odd, blue, 16)]),
    ]
    imlib2 = Imlib2()
    with tempfile.TemporaryDirectory() as tmp:
        folder = Path(tmp)
        for case, (interval, rate, frames) in enumerate(cases):
            names = []
            for i, (tag, data, _, _) in enumerate(frames):
                names.append(folder / f"{i}{tag}.cur")
                names[-1].write_bytes(data)
            out = folder / f"case{case}.ani"
            run = subprocess.run([gwtool, "ani", str(out), "--interval", interval] + [str(n) for n in names],
                                 capture_output=True, text=True)
            where = f"interval {interval!r}, {len(frames)} frames"
            if run.returncode != 0:
                raise Mismatch(f"{where}: gwtool ended with {run.returncode}: {run.stderr}")
            ani = out.read_bytes()
            check_layout(ani, rate, [data for _, data, _, _ in frames])
            if len(frames) == 1 and len(frames[0][1]) % 2 == 0:
                f = len(frames[0][1])
                sizes = (len(ani), struct.unpack_from("<I", ani, 4)[0], struct.unpack_from("<I", ani, 158)[0])
                if sizes != (174 + f, 166 + f, 12 + f):
                    raise Mismatch(f"{where}: file, RIFF and fram sizes {sizes} for a frame of {f} bytes")
            seen = imlib2.frames(out)
            want = [(side, side, rate * 1000 // 60, 0, argb[rgb]) for _, _, rgb, side in frames]
            if [(w, h, d, top_left >> 24, middle) for w, h, d, top_left, middle in seen] != want:
                raise Mismatch(f"{where}: Imlib2 reads {seen}, expected {want}")
            for name in names:
                name.unlink()


def main(argv):
    try:
        if len(argv) >= 4 and argv[1] == "layout":
            frames = [Path(name).read_bytes() for name in argv[4:]]
            check_layout(Path(argv[2]).read_bytes(), int(argv[3]), frames)
        elif len(argv) == 3 and argv[1] == "gwtool":
            check_gwtool(argv[2])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Mismatch as fault:
        print(f"{argv[1]}: {fault}", file=sys.stderr)
        return 1
    print(f"{argv[1]}: as the layout says" + (", and Imlib2 reads every step" if argv[1] == "gwtool" else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
