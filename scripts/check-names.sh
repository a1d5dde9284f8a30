#!/usr/bin/env bash
# Checks the naming rule of CONTRIBUTING.md over the project's own C++ files:
#   1. no identifier carries a form or control name of the older design
#      (scripts/check-old-names.py; comments and string literals, which hold
#      objectNames and language keys, may);
#   2. clang-tidy's readability-identifier-naming alone (.clang-tidy holds the
#      rule) over every .cpp of src, tests and bench, in batches of files that
#      share a compile command of a build folder (plain or unity), one batch
#      per core; headers and the batched files through its HeaderFilterRegex.
# A file that passed is not parsed again until it, its compile command, a
# project header or .clang-tidy changes (the marks live in BUILD/check-names).
#
#   scripts/check-names.sh [BUILD] [FILE-REGEX]     default: build, every .cpp of src, tests, bench
#
# Exits 1 and lists the names that break the rule, 77 when run-clang-tidy is
# missing (CTest counts that as skipped), 2 without compile commands.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" 2>/dev/null && pwd) || build=${1:-$root/build}
files=${2:-"^$root/(src|tests|bench)/.*\.cpp$"}
status=0

cd "$root"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                    'fuzz/*.cpp' 'fuzz/*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
python3 "$root/scripts/check-old-names.py" "${sources[@]}" || status=1

[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure the build first"; exit 2; }
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
[ -n "$tidy" ] || { echo "run-clang-tidy not found (Debian package clang-tidy)"; exit 77; }
marks=$build/check-names
mkdir -p "$marks"
# The files to parse: those of FILE-REGEX without a mark for their present state.
stale=$(python3 "$root/scripts/check-names-marks.py" stale "$build/compile_commands.json" "$files" "$marks" "$root")
if [ -n "$stale" ]; then
  log=$(mktemp)
  warnings=$(mktemp)
  trap 'rm -f "$log" "$warnings"' EXIT
  # Clang's own form of each precompiled header the files include.
  python3 "$root/scripts/check-names-marks.py" pch "$build/compile_commands.json" "$files" "$marks" "$root" |
    xargs -r -d '\n' -n 1 -P "$(nproc)" sh -c 'eval "$0"' || { echo "names: a precompiled header failed to build"; exit 1; }
  # Batches of up to 32 files first, then one by one whatever a batch did not
  # pass: files whose names clash in a batch, and files with a fault, so that
  # each fault is reported against its own file.
  unparsed=
  for size in 32 1; do
    batches=$(python3 "$root/scripts/check-names-marks.py" batch "$build/compile_commands.json" "$files" "$marks" \
              "$root" "$size")
    [ -n "$batches" ] || break
    # Warnings only: compiler diagnostics would hide the few lines that matter.
    # shellcheck disable=SC2086
    "$tidy" -p "$marks/batches" -quiet -j "$(nproc)" -checks='-*,readability-identifier-naming' \
      -extra-arg=-Wno-everything $batches >"$log" 2>&1 || true
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -a "warning: .*\[readability-identifier-naming\]" >>"$warnings" || true
    # Only runs that finished cleanly count: an interrupted check marks nothing
    # it did not see through, and a file clang could not parse is a failure,
    # not a pass.
    unparsed=$(python3 "$root/scripts/check-names-marks.py" mark "$build/compile_commands.json" "$files" "$marks" \
               "$root" "$log")
  done
  if sort -u "$warnings" | grep .; then
    status=1
  fi
  if [ -n "$unparsed" ]; then
    echo "names: clang could not parse these files, so their names went unchecked:"
    echo "$unparsed"
    grep -a -m 20 "error: " "$log" | sed 's/\x1b\[[0-9;]*m//g' || true
    status=1
  fi
fi
[ "$status" -eq 0 ] && echo "names: all follow the rule"
exit "$status"
