#!/bin/sh
# Takes the records of journeys that differed as their approved copies, once a person has read
# the difference: tools/scripts/approve_journeys.sh [NAME...] (all that differed when none is
# named). BUILD (default build) is the build folder the test ran in. A NAME may be a cell,
# JOURNEY@CONDITION: its record is kept as its difference from JOURNEY.approved when that is
# smaller (see tests/journeys/journeys_test.cpp). Journeys go before cells, and the cells of a
# journey approved anew are kept as their difference from its new record.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
journeys=$root/tests/journeys
approved=0
if [ $# -eq 0 ]; then
  set -- $(cd "$build/journeys" 2>/dev/null && ls *.received 2>/dev/null | sed 's/\.received$//')
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# keep CELL WHOLE: CELL's approved copy from its whole record, as a difference when smaller.
keep() {
  base=$journeys/${1%%@*}.approved
  diff "$base" "$2" >"$scratch/diff" || true
  if [ -s "$scratch/diff" ] && [ "$(wc -c <"$scratch/diff")" -lt "$(wc -c <"$2")" ]; then
    cp "$scratch/diff" "$journeys/$1.approved"
  else
    cp "$2" "$journeys/$1.approved"
  fi
}

# whole CELL OUT: CELL's approved record, whole, into OUT (from the journey's record as it is now).
whole() {
  if head -c 3 "$journeys/$1.approved" | grep -q '^== '; then
    cp "$journeys/$1.approved" "$2"
  else
    patch -s --normal -o "$2" "$journeys/${1%%@*}.approved" "$journeys/$1.approved" >/dev/null
  fi
}

for name in "$@"; do
  if [ ! -f "$build/journeys/$name.received" ]; then
    echo "approve_journeys: no new record of $name (run its test first: build/tests/xpexam_tests --gtest_filter='*Journey*/${name%%@*}*')" >&2
    exit 1
  fi
done
for pass in journeys cells; do
  for name in "$@"; do
    case "$name" in *@*) [ $pass = cells ] || continue ;; *) [ $pass = journeys ] || continue ;; esac
    received="$build/journeys/$name.received"
    if [ $pass = journeys ]; then
      # The journey's cells that are not approved anew keep their records whole.
      for cell in "$journeys/$name@"*.approved; do
        [ -f "$cell" ] || continue
        cell=$(basename "$cell" .approved)
        case " $* " in *" $cell "*) continue ;; esac
        whole "$cell" "$scratch/$cell.whole"
      done
      mv "$received" "$journeys/$name.approved"
      for cell in "$scratch/$name@"*.whole; do
        [ -f "$cell" ] || continue
        keep "$(basename "$cell" .whole)" "$cell"
        rm "$cell"
      done
    else
      keep "$name" "$received"
      rm "$received"
    fi
    if [ -d "$build/journeys/$name/received" ]; then
      rm -rf "$build/journeys/$name/approved"
      mv "$build/journeys/$name/received" "$build/journeys/$name/approved"
    fi
    echo "approved $name"
    approved=$((approved + 1))
  done
done
[ "$approved" -gt 0 ] || echo "approve_journeys: nothing to approve" >&2
