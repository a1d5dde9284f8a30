#!/usr/bin/python3
"""The thumbnailer entry is what file managers read: one [Thumbnailer Entry]
group of key=value lines (desktop-file-validate knows only [Desktop Entry]),
TryExec and Exec naming gwtool, Exec passing the size, input and output, and a
MimeType list that holds every type this system's MIME database gives icons,
cursors, animated cursors, Xcursor files and Windows programs and libraries.

    check_thumbnailer.py FILE [MIME_PACKAGE_XML]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

REQUIRED_TYPES = {"image/vnd.microsoft.icon", "image/x-win-bitmap", "application/x-navi-animation",
                  "image/x-xcursor", "application/x-ms-dos-executable"}
GLOBS = ("*.ico", "*.cur", "*.ani", "*.exe", "*.dll")
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"


def read_entry(path, problems):
    groups, group = {}, None
    for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            if not line.endswith("]") or line[1:-1] in groups:
                problems.append(f"line {number}: bad or repeated group '{line}'")
            group = line[1:-1]
            groups[group] = {}
            continue
        match = re.fullmatch(r"([A-Za-z0-9-]+)=(.*)", line)
        if group is None or not match:
            problems.append(f"line {number}: not key=value inside a group: '{line}'")
        elif match[1] in groups[group]:
            problems.append(f"line {number}: key {match[1]} repeated")
        else:
            groups[group][match[1]] = match[2]
    return groups


def system_types(xml_path):
    """The types the MIME database gives the globs, and every alias."""
    types, aliases = set(), {}
    for node in ET.parse(xml_path).getroot().iter(MIME_NS + "mime-type"):
        name = node.get("type")
        if any(g.get("pattern") in GLOBS for g in node.iter(MIME_NS + "glob")):
            types.add(name)
        for alias in node.iter(MIME_NS + "alias"):
            aliases[alias.get("type")] = name
    return types, aliases


def main():
    problems = []
    groups = read_entry(sys.argv[1], problems)
    if list(groups) != ["Thumbnailer Entry"]:
        problems.append(f"groups {list(groups)}; exactly [Thumbnailer Entry] expected")
    entry = groups.get("Thumbnailer Entry", {})
    if set(entry) != {"TryExec", "Exec", "MimeType"}:
        problems.append(f"keys {sorted(entry)}; TryExec, Exec and MimeType expected")
    if entry.get("TryExec") != "gwtool":
        problems.append("TryExec must be gwtool")
    exec_words = entry.get("Exec", "").split()
    if exec_words[:2] != ["gwtool", "thumbnail"] or not {"%s", "%i", "%o"} <= set(exec_words):
        problems.append(f"Exec '{entry.get('Exec')}' must run gwtool thumbnail with %s, %i and %o")
    listed = entry.get("MimeType", "")
    if not listed.endswith(";"):
        problems.append("MimeType must end with ';'")
    types = [t for t in listed.split(";") if t]
    if len(types) != len(set(types)) or not all(re.fullmatch(r"[a-z]+/[a-z0-9.+-]+", t) for t in types):
        problems.append(f"MimeType holds repeated or malformed types: {types}")
    missing = REQUIRED_TYPES - set(types)
    if len(sys.argv) > 2 and os.path.exists(sys.argv[2]):
        known, aliases = system_types(sys.argv[2])
        missing |= known - set(types)
        missing |= {aliases[t] for t in types if t in aliases} - set(types)
    if missing:
        problems.append(f"MimeType lacks {sorted(missing)}")
    for p in problems:
        print(f"{sys.argv[1]}: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
