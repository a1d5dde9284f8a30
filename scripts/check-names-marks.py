#!/usr/bin/env python3
"""The marks of scripts/check-names.sh: which files passed clang-tidy's naming check.

    check-names-marks.py stale COMPILE_COMMANDS FILE-REGEX MARKS ROOT   prints a regex per file to parse
    check-names-marks.py mark  COMPILE_COMMANDS FILE-REGEX MARKS ROOT LOG
        marks the files run-clang-tidy's LOG shows finished without an error

A mark is named by a hash of the file, its compile command, every project
header and .clang-tidy, so any change to what the check reads makes it stale.
"""
import hashlib
import json
import os
import pathlib
import re
import sys


def project_state(root):
    digest = hashlib.sha256()
    for name in [".clang-tidy"] + sorted(
            str(p.relative_to(root)) for folder in ("src", "tests", "bench", "fuzz")
            for p in (root / folder).rglob("*.h")):
        digest.update(name.encode() + b"\0" + (root / name).read_bytes() + b"\0")
    return digest.digest()


def marks_of(commands, pattern, root):
    state = project_state(root)
    seen = {}
    for entry in json.loads(pathlib.Path(commands).read_text()):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not re.search(pattern, path) or path in seen or not os.path.exists(path):
            continue
        digest = hashlib.sha256(state)
        digest.update((entry.get("command") or " ".join(entry.get("arguments", []))).encode())
        digest.update(pathlib.Path(path).read_bytes())
        seen[path] = digest.hexdigest()
    return seen


def finished_files(log):
    """The files whose clang-tidy run ended in the log without an error.

    run-clang-tidy writes each finished run as its command line (ending in the
    file) followed by its output; a run cut short says "terminated by signal".
    """
    text = re.sub(r"\x1b\[[0-9;]*m", "", pathlib.Path(log).read_text(errors="replace"))
    finished, current = set(), None
    for line in text.splitlines():
        if re.match(r"\S*clang-tidy\S* ", line):
            current = os.path.normpath(line.split()[-1])
            finished.add(current)
        elif current and (" error: " in line or "[readability-identifier-naming]" in line):
            finished.discard(current)
    for cut in re.findall(r"^(\S+): terminated by signal", text, re.M):
        finished.discard(os.path.normpath(cut))
    return finished


def main(action, commands, pattern, marks, root, log=None):
    marks = pathlib.Path(marks)
    files = marks_of(commands, pattern, pathlib.Path(root))
    stale = {path: mark for path, mark in files.items() if not (marks / mark).exists()}
    if action == "stale":
        print(" ".join("^" + re.escape(path) + "$" for path in sorted(stale)))
    else:
        marks.mkdir(parents=True, exist_ok=True)
        finished = finished_files(log)
        for path, mark in stale.items():
            if path in finished:
                (marks / mark).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
