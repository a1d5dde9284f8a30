#!/usr/bin/env python3
"""The marks of scripts/check-names.sh: which files passed clang-tidy's naming check.

    check-names-marks.py stale COMPILE_COMMANDS FILE-REGEX MARKS ROOT   prints a regex per file to parse
    check-names-marks.py mark  COMPILE_COMMANDS FILE-REGEX MARKS ROOT LOG
        marks the files run-clang-tidy's LOG shows finished without an error,
        and lists on standard output those of FILE-REGEX it shows failing
    check-names-marks.py pch   COMPILE_COMMANDS FILE-REGEX MARKS ROOT
        prints, one a line, the clang++ commands that build a clang form of each
        precompiled header the stale files include (GCC's form is no PCH to clang)

A mark is named by a hash of the file, its compile command, every project
header and .clang-tidy, so any change to what the check reads makes it stale.
"""
import hashlib
import json
import shlex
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


def pch_commands(commands, stale):
    """One clang++ command per precompiled header that a stale file includes.

    The build's compiler writes cmake_pch.hxx.gch, which clang cannot read;
    given `-include X`, clang looks for X.pch first, so a clang form beside it
    makes clang-tidy parse the headers once per target instead of failing.
    """
    wanted = {}
    for entry in json.loads(pathlib.Path(commands).read_text()):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path not in stale:
            continue
        args = entry.get("arguments") or shlex.split(entry["command"])
        if "-include" not in args:
            continue
        header = args[args.index("-include") + 1]
        if not header.endswith("cmake_pch.hxx") or header in wanted:
            continue
        keep, skip = [], False
        for i, arg in enumerate(args[1:], 1):
            if skip:
                skip = False
            elif arg in ("-o", "-c", "-include"):
                skip = True
            elif os.path.normpath(os.path.join(entry["directory"], arg)) != path:
                keep.append(arg)
        wanted[header] = "cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(
            ["clang++"] + keep + ["-Wno-everything", "-x", "c++-header", header, "-o", header + ".pch"])
    return list(wanted.values())


def main(action, commands, pattern, marks, root, log=None):
    marks = pathlib.Path(marks)
    files = marks_of(commands, pattern, pathlib.Path(root))
    stale = {path: mark for path, mark in files.items() if not (marks / mark).exists()}
    if action == "stale":
        print(" ".join("^" + re.escape(path) + "$" for path in sorted(stale)))
    elif action == "pch":
        for command in pch_commands(commands, stale):
            print(command)
    else:
        marks.mkdir(parents=True, exist_ok=True)
        finished = finished_files(log)
        for path, mark in stale.items():
            if path in finished:
                (marks / mark).touch()
            else:
                print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
