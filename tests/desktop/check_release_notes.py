#!/usr/bin/python3
"""The version of CMake's project() is the newest release in CHANGELOG.md and in
the AppStream metainfo, with the same date in both.

    check_release_notes.py VERSION CHANGELOG.md METAINFO.xml
"""
import re
import sys
import xml.etree.ElementTree as ET


def main():
    version, changelog, metainfo = sys.argv[1:4]
    headings = re.findall(r"^## \[?(\d+\.\d+\.\d+)\]? - (\d{4}-\d{2}-\d{2})$", open(changelog, encoding="utf-8").read(),
                          re.M)
    releases = [(r.get("version"), r.get("date")) for r in ET.parse(metainfo).getroot().iter("release")]
    problems = []
    if not headings:
        problems.append(f"{changelog}: no release heading '## VERSION - YYYY-MM-DD'")
    elif headings[0][0] != version:
        problems.append(f"{changelog}: newest release is {headings[0][0]}, the project is {version}")
    if not releases:
        problems.append(f"{metainfo}: no <release>")
    elif releases[0][0] != version:
        problems.append(f"{metainfo}: newest release is {releases[0][0]}, the project is {version}")
    if headings and releases and headings[0] != releases[0]:
        problems.append(f"change log says {headings[0]}, metainfo says {releases[0]}")
    if sorted(releases, key=lambda r: r[1], reverse=True) != releases:
        problems.append(f"{metainfo}: releases are not newest first")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
