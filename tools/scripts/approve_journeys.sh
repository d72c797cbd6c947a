#!/bin/sh
# Takes the records of journeys that differed as their approved copies, once a person has read
# the difference: tools/scripts/approve_journeys.sh [NAME...] (all that differed when none is
# named). BUILD (default build) is the build folder the test ran in.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
approved=0
if [ $# -eq 0 ]; then
  set -- $(cd "$build/journeys" 2>/dev/null && ls *.received 2>/dev/null | sed 's/\.received$//')
fi
for name in "$@"; do
  received="$build/journeys/$name.received"
  if [ ! -f "$received" ]; then
    echo "approve_journeys: no new record of $name (run its test first: build/xpexam_tests --gtest_filter='Journeys/Journey.*/$name')" >&2
    exit 1
  fi
  mv "$received" "$root/tests/journeys/$name.approved"
  if [ -d "$build/journeys/$name/received" ]; then
    rm -rf "$build/journeys/$name/approved"
    mv "$build/journeys/$name/received" "$build/journeys/$name/approved"
  fi
  echo "approved $name"
  approved=$((approved + 1))
done
[ "$approved" -gt 0 ] || echo "approve_journeys: nothing to approve" >&2
