#!/usr/bin/env bash
# Builds the libFuzzer targets of the decoders and of the recent-files list
# editor (clang, ASan, UBSan) in their own build folder and runs each for
# SECONDS seconds, starting from the seed corpus in fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: icon bmp picture pe wmf ani xcursor scheme_inf recent_list (all by default)
#
# Inputs grow to 64 KiB, enough for the layouts that make a small file costly
# (many entries naming one large thing). New inputs found go to BUILD/fuzz-work/<target>/, never into the tree. A
# crash stops that target, leaves its input in BUILD/fuzz-artifacts/<target>/
# and makes the script exit 1: fix the decoder, then copy the input into
# fuzz/corpus/<target>/ so the replay tests keep it.
# Environment: GW_FUZZ_BUILD_DIR (default: build-fuzz in the source folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(icon bmp picture pe wmf ani xcursor scheme_inf recent_list)
build=${GW_FUZZ_BUILD_DIR:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DGW_FUZZ=ON -DGW_BUILD_GUI=OFF -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fuzz_targets >/dev/null

failed=()
for t in "${targets[@]}"; do
  work="$build/fuzz-work/$t"
  artifacts="$build/fuzz-artifacts/$t"
  mkdir -p "$work" "$artifacts"
  log="$build/fuzz-$t.log"
  echo "fuzz_$t: ${seconds}s"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed 's/^/  /'
    grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -1 | sed 's/^/  /'
  else
    failed+=("$t")
    echo "  FAILED: see $log; inputs in $artifacts/"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -5 | sed 's/^/  /'
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzzing found problems in: ${failed[*]}"; exit 1; }
