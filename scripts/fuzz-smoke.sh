#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short, bounded time over its kept
# corpus, after replaying every kept regression case. Exits non-zero on any finding.
# FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build/fuzz

CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1

failed=0
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  bin=$build/fuzz_$target
  if [ ! -x "$bin" ]; then
    echo "fuzz-smoke: no target fuzz_$target built" >&2
    failed=1
    continue
  fi
  mkdir -p "$work/$target" "$work/findings/$target"
  if [ -d "fuzz/regressions/$target" ] && [ -n "$(ls -A "fuzz/regressions/$target")" ]; then
    echo "== $target: replaying fuzz/regressions/$target"
    "$bin" "fuzz/regressions/$target"/* >"$work/$target.replay.log" 2>&1 \
      || { tail -40 "$work/$target.replay.log"; echo "fuzz-smoke: a regression case of $target fails" >&2; failed=1; continue; }
  fi
  echo "== $target: fuzzing for ${seconds}s over $corpus"
  # New inputs go to the scratch folder first named; the kept corpus is only read.
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/findings/$target/" "$work/$target" "$corpus" >"$work/$target.log" 2>&1; then
    tail -40 "$work/$target.log"
    mkdir -p build/fuzz-findings
    cp "$work/findings/$target"/* build/fuzz-findings/ 2>/dev/null || true
    echo "fuzz-smoke: $target found a fault (input kept in build/fuzz-findings/)" >&2
    failed=1
    continue
  fi
  grep -E '^stat::number_of_executed_units' "$work/$target.log" | sed "s/^/   /"
done
exit $failed
