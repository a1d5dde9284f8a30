#!/usr/bin/python3
"""The options the programs take are the options their documents name.

Usage: check_documented_options.py GWTOOL GLYPHWRIGHT GWTOOL_MAN_SCD GLYPHWRIGHT_MAN README

Every list is read, none is written down here: gwtool's commands and options
from `gwtool --help` and `gwtool help COMMAND`, the editor's from
`glyphwright --help`, the manual pages' from their text. The manual pages must
name exactly the options the programs take; the README may name fewer, but
none that the program it speaks of does not take.
"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[a-zA-Z][a-zA-Z0-9-]*)")
# The help every CLI11 command adds; the manual pages need not list it per command.
GENERATED = {"-h", "--help"}


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {done.returncode}: {done.stderr}")
    return done.stdout


def section(text, heading):
    """The indented lines under `heading:` of a help text, up to the next blank line."""
    lines, inside = [], False
    for line in text.splitlines():
        if line.rstrip() == heading + ":":
            inside = True
        elif inside and not line.strip():
            inside = False
        elif inside:
            lines.append(line)
    return lines


def help_options(text):
    """Options of the "Options:" section: the first column, "-h,--help" giving both."""
    found = set()
    for line in section(text, "Options"):
        first = line.split()[0] if line.split() else ""
        found.update(OPTION.findall(first))
    return found


def gwtool_options(gwtool):
    top = run(gwtool, "--help")
    commands = [line.split()[0] for line in section(top, "Subcommands") if line.split()]
    options = help_options(top)
    for command in commands:
        if command != "help":
            options |= help_options(run(gwtool, "help", command))
    return commands, options - GENERATED


def scd_options(text):
    """Options named in bold (*--name*, *-s*) anywhere in an scdoc page."""
    return set(re.findall(r"\*(--?[a-zA-Z][a-zA-Z0-9-]*)\*", text))


def roff_options(text):
    """Options heading the items (.TP) of the OPTIONS section of a roff page ("\\-" is a minus sign)."""
    match = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", text, re.S | re.M)
    if not match:
        return set()
    lines = match.group(1).replace("\\-", "-").splitlines()
    heads = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]
    found = set()
    for head in heads:
        words = head.split()[1:]  # after .B or .BR
        found.update(word for word in OPTION.findall(head))
        if "--" in words:
            found.add("--")
    return found


def editor_options(glyphwright):
    options = set()
    for line in section(run(glyphwright, "--help"), "Options"):
        words = line.split()
        if not words:
            continue
        # "-h, --help  print ..." and "--  end of options ...": the words before the description.
        for word in words:
            word = word.rstrip(",")
            if word == "--" or OPTION.fullmatch(word):
                options.add(word)
            else:
                break
    return options


def readme_paragraphs(text):
    return re.split(r"\n\s*\n", text)


def main():
    gwtool, glyphwright, scd_path, man_path, readme_path = sys.argv[1:6]
    problems = []

    commands, gwtool_set = gwtool_options(gwtool)
    with open(scd_path, encoding="utf-8") as f:
        scd = f.read()
    documented = scd_options(scd) - GENERATED
    for option in sorted(gwtool_set - documented):
        problems.append(f"{scd_path}: gwtool takes {option}, the page does not name it")
    for option in sorted(documented - gwtool_set):
        problems.append(f"{scd_path}: names {option}, which gwtool does not take")
    for command in commands:
        if not re.search(r"\*" + re.escape(command) + r"\*", scd):
            problems.append(f"{scd_path}: gwtool has the command {command}, the page does not name it")

    editor_set = editor_options(glyphwright)
    with open(man_path, encoding="utf-8") as f:
        man = f.read()
    man_set = roff_options(man)
    for option in sorted(editor_set ^ man_set):
        side = "glyphwright --help" if option in editor_set else man_path
        problems.append(f"{man_path}: {option} is named by {side} only")

    # The README: in a paragraph about gwtool (or the editor), every option is one that program takes.
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    for paragraph in readme_paragraphs(readme):
        names_gwtool = re.search(r"\bgwtool\b", paragraph) is not None
        names_editor = re.search(r"`glyphwright[ `]", paragraph) is not None
        if not (names_gwtool or names_editor):
            continue
        allowed = (gwtool_set | GENERATED if names_gwtool else set()) | (editor_set if names_editor else set())
        for option in OPTION.findall(paragraph):
            if option.startswith("--") and option not in allowed:
                problems.append(f"{readme_path}: names {option} beside "
                                f"{'gwtool' if names_gwtool else 'glyphwright'}, which does not take it")

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"gwtool: {len(commands)} commands, {len(gwtool_set)} options; glyphwright: {len(editor_set)} options")
    return 0


if __name__ == "__main__":
    sys.exit(main())
