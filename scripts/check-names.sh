#!/usr/bin/env bash
# Checks the naming rule of CONTRIBUTING.md (.clang-tidy holds it) over the
# project's own C++ files, using the compile commands of a build folder.
#
#   scripts/check-names.sh [BUILD] [FILE-REGEX]     default: build, every .cpp of src, tests, bench
#
# Exits 1 and lists the names when any break the rule. Takes a while: each file
# is parsed in full.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
files=${2:-"$root/(src|tests|bench)/.*\.cpp$"}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure the build first"; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$files" >"$log" 2>&1 || true
if grep -a "readability-identifier-naming" "$log" | sed 's/\x1b\[[0-9;]*m//g' | grep -v "^ " | sort -u | grep .; then
  exit 1
fi
echo "names: all follow the rule"
