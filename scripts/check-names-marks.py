#!/usr/bin/env python3
"""The marks of scripts/check-names.sh: which files passed clang-tidy's naming check.

    check-names-marks.py stale COMPILE_COMMANDS FILE-REGEX MARKS ROOT   prints a regex per file to parse
    check-names-marks.py pch   COMPILE_COMMANDS FILE-REGEX MARKS ROOT
        prints, one a line, the clang++ commands that build a clang form of each
        precompiled header the stale files include (GCC's form is no PCH to clang)
    check-names-marks.py batch COMPILE_COMMANDS FILE-REGEX MARKS ROOT SIZE
        writes MARKS/batches: files that each include up to SIZE stale files of
        one compile command, with their compile commands; prints a regex a batch
    check-names-marks.py mark  COMPILE_COMMANDS FILE-REGEX MARKS ROOT LOG
        marks the files of every batch run-clang-tidy's LOG shows finished
        without an error or a warning, and lists the files of one-file batches
        that clang could not parse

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


def command_args(entry):
    return entry.get("arguments") or shlex.split(entry["command"])


def source_entries(commands):
    """Each source file with its compile command. A unity build compiles
    files that include several sources; each of those sources is given the
    unity file's command with itself as the file."""
    for entry in json.loads(pathlib.Path(commands).read_text()):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if "/Unity/unity_" not in path:
            yield path, entry
            continue
        args = command_args(entry)
        for source in re.findall(r'^#include "([^"]+)"', pathlib.Path(path).read_text(), re.M):
            source = os.path.normpath(os.path.join(os.path.dirname(path), source))
            yield source, {"directory": entry["directory"], "file": source,
                           "arguments": [source if a == entry["file"] or a == path else a for a in args]}


def marks_of(commands, pattern, root):
    state = project_state(root)
    seen = {}
    for path, entry in source_entries(commands):
        if not re.search(pattern, path) or path in seen or not os.path.exists(path):
            continue
        digest = hashlib.sha256(state)
        digest.update(shlex.join(command_args(entry)).encode())
        digest.update(pathlib.Path(path).read_bytes())
        seen[path] = digest.hexdigest()
    return seen


def shared_command(entry, path):
    """The compile command of `entry` without its source and output file."""
    keep, skip = [], False
    for arg in command_args(entry):
        if skip:
            skip = False
        elif arg in ("-o", "-c"):
            skip = True
        elif os.path.normpath(os.path.join(entry["directory"], arg)) != path:
            keep.append(arg)
    return keep


def write_batches(commands, stale, folder, size):
    """Parsing a file costs clang about the same whatever its size, since the
    Qt and GoogleTest headers dominate; a batch parses them once for up to
    `size` files of the same command. Files whose names clash in a batch make
    it fail to parse; they are parsed again in batches of one."""
    groups, placed = {}, set()
    for path, entry in source_entries(commands):
        if path in stale and path not in placed:  # a file of two targets is parsed once
            placed.add(path)
            key = (entry["directory"], tuple(shared_command(entry, path)))
            groups.setdefault(key, []).append(path)
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("batch_*.cpp"):
        old.unlink()
    entries, members = [], {}
    for number, ((directory, args), paths) in enumerate(sorted(groups.items())):
        paths = sorted(paths)
        for start in range(0, len(paths), size):
            chunk = paths[start:start + size]
            name = folder / f"batch_{number}_{start // size}.cpp"
            name.write_text("".join(f'#include "{path}"\n' for path in chunk))
            entries.append({"directory": directory, "file": str(name),
                            "arguments": list(args) + ["-c", str(name), "-o", os.devnull]})
            members[str(name)] = chunk
    (folder / "compile_commands.json").write_text(json.dumps(entries, indent=1))
    (folder / "members.json").write_text(json.dumps(members, indent=1))
    return members


def finished_files(log):
    """The files whose clang-tidy run ended in the log, and of those the ones
    with an error (clang could not parse them) or a naming warning.

    run-clang-tidy writes each finished run as its command line (ending in the
    file) followed by its output; a run cut short says "terminated by signal".
    """
    text = re.sub(r"\x1b\[[0-9;]*m", "", pathlib.Path(log).read_text(errors="replace"))
    finished, broken, warned, current = set(), set(), set(), None
    for line in text.splitlines():
        if re.match(r"\S*clang-tidy\S* ", line):
            current = os.path.normpath(line.split()[-1])
            finished.add(current)
        elif current and " error: " in line:
            broken.add(current)
        elif current and "[readability-identifier-naming]" in line:
            warned.add(current)
    for cut in re.findall(r"^(\S+): terminated by signal", text, re.M):
        finished.discard(os.path.normpath(cut))
    return finished, broken, warned


def pch_commands(commands, stale):
    """One clang++ command per precompiled header that a stale file includes.

    The build's compiler writes cmake_pch.hxx.gch, which clang cannot read;
    given `-include X`, clang looks for X.pch first, so a clang form beside it
    makes clang-tidy parse the headers once per target instead of failing.
    """
    wanted = {}
    for path, entry in source_entries(commands):
        if path not in stale:
            continue
        args = command_args(entry)
        if "-include" not in args:
            continue
        header = args[args.index("-include") + 1]
        if not header.endswith("cmake_pch.hxx") or header in wanted:
            continue
        keep = shared_command(entry, path)[1:]
        at = keep.index("-include")
        del keep[at:at + 2]
        wanted[header] = "cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(
            ["clang++"] + keep + ["-Wno-everything", "-x", "c++-header", header, "-o", header + ".pch"])
    return list(wanted.values())


def main(action, commands, pattern, marks, root, extra=None):
    marks = pathlib.Path(marks)
    files = marks_of(commands, pattern, pathlib.Path(root))
    stale = {path: mark for path, mark in files.items() if not (marks / mark).exists()}
    if action == "stale":
        print(" ".join("^" + re.escape(path) + "$" for path in sorted(stale)))
    elif action == "pch":
        for command in pch_commands(commands, stale):
            print(command)
    elif action == "batch":
        for name in write_batches(commands, stale, marks / "batches", int(extra)):
            print("^" + re.escape(name) + "$")
    elif action == "mark":
        members = json.loads((marks / "batches" / "members.json").read_text())
        finished, broken, warned = finished_files(extra)
        for name, paths in members.items():
            if name in finished and name not in broken and name not in warned:
                for path in paths:
                    (marks / stale[path]).touch()
            elif name in broken and len(paths) == 1:
                print(paths[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
