#!/bin/sh
# The README's words about the sample's addresses name the site the program shows: the host of
# the home screen's "官方网站" line, read from a dump of the program started on a copy of the sample.
# Usage: readme_addresses_test.sh XPEXAM_SCRIPT SAMPLE_DIR README
set -u
script=$1
sample=$2
readme=$3
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cp -r "$sample" "$tmp/program"
printf 'wait 5000\ndump\n' >"$tmp/script.txt"
"$script" --program-dir "$tmp/program" --script "$tmp/script.txt" >"$tmp/dump" 2>&1 ||
  { echo "readme_addresses: the program did not run: $(cat "$tmp/dump")" >&2; exit 1; }
host=$(sed -n 's/.* visible=1 .*caption="官方网站：\([^"]*\)".*/\1/p' "$tmp/dump" | head -n 1)
[ -n "$host" ] || { echo "readme_addresses: the home screen shows no site" >&2; exit 1; }
# The list item of the README that speaks of the sample's addresses, as one line.
item=$(awk '/^- /{if (found) exit; text=""} {text=text " " $0} /sample.s addresses/{found=1} END{if (found) print text}' "$readme")
[ -n "$item" ] || { echo "readme_addresses: the README says nothing of the sample's addresses" >&2; exit 1; }
case "$item" in
  *"\`$host\`"*) ;;
  *)
    echo "readme_addresses: the home screen names the site $host; the README says:$item" >&2
    exit 1
    ;;
esac
echo "readme_addresses_test passed ($host)"
