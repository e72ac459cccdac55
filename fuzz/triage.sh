#!/usr/bin/env bash
# Replays fuzz findings and groups them by what broke: one line per kind, its count, an example.
# Usage: fuzz/triage.sh FUZZ_BINARY FINDING...
set -uo pipefail
bin=$1; shift
declare -A count example
for f in "$@"; do
  out=$(timeout 30 "$bin" "$f" 2>&1)
  kind=$(grep -a -m1 -E 'BROKEN PROMISE|runtime error|ERROR: AddressSanitizer|ERROR: libFuzzer' <<<"$out" \
         | sed -E 's/0x[0-9a-f]+/0x…/g; s/==[0-9]+==//; s/^.*(runtime error)/\1/')
  [ -z "$kind" ] && kind="(passes now)"
  count[$kind]=$(( ${count[$kind]:-0} + 1 ))
  if [ -z "${example[$kind]:-}" ]; then
    detail=$(grep -a -m1 -A1 'BROKEN PROMISE' <<<"$out" | tail -1 | cut -c1-100)
    example[$kind]="$f  $detail"
  fi
done
for k in "${!count[@]}"; do printf '%5d  %s\n       e.g. %s\n' "${count[$k]}" "$k" "${example[$k]}"; done | sort -rn
