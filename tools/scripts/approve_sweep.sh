#!/bin/sh
# Takes the sample sweep's records that differed as their approved copies, once a person has
# read the difference: tools/scripts/approve_sweep.sh [NAME...], NAME as the test names it
# (96dpi/0004-demo), all that differed when none is named. BUILD (default build) is the build
# folder the test ran in. The approved copy names the commit it was made from, so that
# tools/scripts/sweep_approved.sh can rebuild its text.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=$build/sweep
export LC_ALL=C
if [ $# -eq 0 ]; then
  set -- $(cd "$out" 2>/dev/null && ls */*.received 2>/dev/null | sed 's/\.received$//')
fi
if [ $# -eq 0 ]; then
  echo "approve_sweep: nothing to approve" >&2
  exit 0
fi
for name in "$@"; do
  if [ ! -f "$out/$name.received" ]; then
    echo "approve_sweep: no new record of $name (run the sweep first: build/xpexam_tests --gtest_filter='*SampleSweep.*')" >&2
    exit 1
  fi
done
commit=$(git -C "$root" rev-parse HEAD)
# Made from changes not yet committed: the copy is rebuilt from the commit that holds it.
if [ -n "$(git -C "$root" status --porcelain -- . ':!tests/sweep')" ]; then
  commit="$commit and changes not committed then"
fi
mkdir -p "$root/tests/sweep"
for dpi in $(printf '%s\n' "$@" | sed 's,/.*,,' | sort -u); do
  approved=$root/tests/sweep/$dpi.approved
  received=
  for name in "$@"; do
    case $name in "$dpi"/*) received="$received $out/$name.received" ;; esac
  done
  [ -f "$approved" ] || : >"$approved"
  {
    echo "# The sample sweep's record at ${dpi%dpi} dpi (tests/script/sample_sweep_test.cpp): for each question's"
    echo "# demonstration and steps on the desktop, a line a tick or step with a hash of what it recorded."
    echo "# tools/scripts/approve_sweep.sh writes it; tools/scripts/sweep_approved.sh rebuilds the text."
    echo "commit $commit"
    # The new records' sections, then the approved ones they do not replace, in the order of
    # their names; each line keyed by its section and place for the sort.
    awk -v approved="$approved" '
      FNR == 1 { old = FILENAME == approved; key = "" }
      /^== / { key = $2 "-" $3; keep = !(old && key in new); if (!old) new[key] = 1; n = 0 }
      key != "" && keep { printf "%s\t%d\t%s\n", key, ++n, $0 }
    ' $received "$approved" | sort -t "$(printf '\t')" -k1,1 -k2,2n | cut -f3-
  } >"$approved.new"
  mv "$approved.new" "$approved"
  rm -f $received
done
[ $# -gt 20 ] && echo "approved $# records" || printf 'approved %s\n' "$@"
