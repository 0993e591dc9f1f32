#!/bin/bash
# The check refuses a demanding level whose solution is short: level 94 (difficulty 93) is given
# the grid and solution of the gentle level 35, and the check must fail on the demanding floor.
set -euo pipefail
tool="$1" levels="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk '
  NR == FNR { if ($0 == "Level 35") take = 1; else if (/^Level /) take = 0
              if (take && (/^\|/ || /^Solution /)) gentle[++n] = $0; next }
  $0 == "Level 94" { swap = 1; k = 0 } /^Level / && $0 != "Level 94" { swap = 0 }
  swap && (/^\|/ || /^Solution /) { print gentle[++k]; next }
  { print }
' "$levels" "$levels" > "$work/levels.txt"
if "$tool" check "$work/levels.txt" > "$work/out.txt" 2>&1; then
  echo "the check passed a demanding level with a short solution"; exit 1
fi
grep -q "level 94 of difficulty 93 needs [0-9]* pushes with [0-9]* changes of crate, below 80 and 25" "$work/out.txt" || {
  echo "the check failed, but not on the demanding floor:"; grep FAIL "$work/out.txt" | head; exit 1; }
echo "the demanding floor refuses level 94"
