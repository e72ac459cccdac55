#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it under the committed
# .clang-format; with --fix, formats them instead. Also fails on a merge's conflict markers left
# in any tracked text (documentation included, which no build reads).
set -euo pipefail
cd "$(dirname "$0")/.."
if git grep -nE '^(<<<<<<<|>>>>>>>) ' -- . ':!*.png' >&2; then
  echo "Conflict markers left from a merge: resolve them." >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                      'fuzz/*.cpp' 'fuzz/*.h' 'data/*.cpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/korvane-format.$$; then
  grep -o '^[^:]*\.\(cpp\|h\)' /tmp/korvane-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/korvane-format.$$
  echo "Run scripts/check-format.sh --fix and commit the result." >&2
  exit 1
fi
rm -f /tmp/korvane-format.$$
echo "check-format: ${#files[@]} files formatted as .clang-format says"
