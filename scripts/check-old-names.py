#!/usr/bin/env python3
"""Lists C++ identifiers that carry a form or control name of the older design.

    scripts/check-old-names.py FILE...

Control prefixes (lblX, cmdOK, mnuSave, txtY, MnuEditOpts ...) and numbered
default names (Form1, Label2, Command1, Text1 ...) belong to the data only:
objectNames, language-file sections and keys. Comments and string literals are
left out before the check, so they may name them. Exits 1 when any are found.
"""
import pathlib
import re
import sys

PREFIXES = "lbl|cmd|mnu|nmu|frm|txt|chk|opt|pic|lst|cbo|cmb|hsb|vsb|tmr|shp|fra|dlg|drv"
NUMBERED = "form|label|command|text|picture|check|option|frame|list|combo|timer|image|shape|line|menu"
# A prefix followed by a capital, a digit or "_" (so "optional" and "picture" pass),
# or a numbered default name; either case for the first letter.
OLD_NAME = re.compile(r"_*(?:(?i:%s)(?=[A-Z0-9_])|(?i:%s)[0-9])" % (PREFIXES, NUMBERED))
# The same inside a name, capitalised after a lower-case letter, digit or "_":
# kMnuEdit, showLblX, editForm2.
INNER_OLD_NAME = re.compile(
    r"(?<=[a-z0-9_])(?:%s)(?=[A-Z0-9_])|(?<=[a-z0-9_])(?:%s)[0-9]"
    % ("|".join(p.capitalize() for p in PREFIXES.split("|")), "|".join(p.capitalize() for p in NUMBERED.split("|"))))
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
RAW_STRING = re.compile(r'R"([^(\s]*)\(')


def code_only(text):
    """The text with comments removed and literals emptied; lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c == "R" and RAW_STRING.match(text, i) and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            delimiter = RAW_STRING.match(text, i).group(1)
            end = text.find(")" + delimiter + '"', i)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main(paths):
    found = 0
    for path in paths:
        code = code_only(pathlib.Path(path).read_text(encoding="utf-8", errors="replace"))
        for number, line in enumerate(code.split("\n"), 1):
            if line.lstrip().startswith("#include"):
                continue
            for name in IDENTIFIER.findall(line):
                if OLD_NAME.match(name) or INNER_OLD_NAME.search(name):
                    print(f"{path}:{number}: {name}: an older design's control name in a C++ identifier")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
