#!/bin/sh
# The approved side of a sample sweep record, whose approved copy keeps only hashes: builds the
# commit the copy was made from in a scratch folder (BUILD/sweep-approved), plays the question
# there and shows where its text and the new record differ.
# Usage: tools/scripts/sweep_approved.sh NAME [LINES], NAME as the test names it (96dpi/0004-demo);
# LINES of the difference are shown (60 by default). BUILD (default build) is the build folder
# the test ran in, JOBS the build's jobs (4).
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
name=${1:?usage: sweep_approved.sh NAME [LINES], e.g. 96dpi/0004-demo}
lines=${2:-60}
dpi=${name%%/*}
stem=${name#*/}
code=${stem%%-*}
test=${stem#*-}
approved=tests/sweep/$dpi.approved
case $test in
  demo) case_name=DemonstrationPlaysToTheEnd ;;
  desktop) case_name=CompletedOnTheDesktop ;;
  *) echo "sweep_approved: $name names no record (DPIdpi/CODE-demo or DPIdpi/CODE-desktop)" >&2; exit 2 ;;
esac
case $dpi in
  96dpi) suites="Sample FullSweep" ;;
  *) suites="Sample$dpi FullSweep$dpi" ;;
esac

# The commit named in the copy; one approved from changes not committed then is rebuilt from
# the commit that holds it.
commit=$(sed -n 's/^commit \([0-9a-f]\{40\}\)$/\1/p' "$root/$approved")
if [ -z "$commit" ]; then
  if ! git -C "$root" diff --quiet HEAD -- "$approved" 2>/dev/null; then
    echo "sweep_approved: $approved was approved from changes not committed and is not committed itself: commit it first" >&2
    exit 1
  fi
  commit=$(git -C "$root" log -1 --format=%H -- "$approved")
fi
[ -n "$commit" ] || { echo "sweep_approved: no commit holds $approved" >&2; exit 1; }

scratch=$build/sweep-approved
src=$scratch/src
if [ "$(cat "$src/.commit" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$src"
  mkdir -p "$src"
  git -C "$root" archive "$commit" | tar -x -C "$src"
  echo "$commit" >"$src/.commit"
fi
echo "sweep_approved: building $commit in $src/build" >&2
# The scratch tree lies as deep under its build as the checkout's own: compiled objects are shared.
launcher=
command -v ccache >/dev/null && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXPEXAM_BENCH=OFF $launcher >/dev/null
cmake --build "$src/build" -j "${JOBS:-4}" --target xpexam_tests >/dev/null
filter=
for suite in $suites; do filter="$filter${filter:+:}$suite/SampleSweep.$case_name/Q$code"; done
if ! XPEXAM_FULL_SWEEP=1 "$src/build/xpexam_tests" --gtest_filter="$filter" >"$scratch/run.log" 2>&1; then
  echo "sweep_approved: at $commit the test itself does not agree with its approved copy ($scratch/run.log)" >&2
fi
old=$src/build/sweep/$dpi/$stem.txt
new=$build/sweep/$dpi/$stem.txt
[ -f "$old" ] || { echo "sweep_approved: $commit wrote no record of $name ($scratch/run.log)" >&2; exit 1; }
# The approved text, for the test to show the approved side of this difference itself.
cp "$old" "$build/sweep/$dpi/$stem.matched.txt"
echo "--- approved ($commit), +++ new; @@ lines name their checkpoint"
diff -u -F '^== ' "$old" "$new" | sed -n "3,$((lines + 2))p"
