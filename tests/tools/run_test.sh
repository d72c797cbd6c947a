#!/bin/sh
# ./run as a newcomer starts it, in a copy of the runner with cmake, the package check and the
# program stood in for: it builds the program and the sample installation and nothing else (the
# tests, benchmarks and tools it does not run would make the first start take many times longer),
# says before a first build how long it takes, and starts the program in build/run, a copy of the
# sample, with the arguments it was given. The targets it names must be targets of the real build.
# Usage: run_test.sh SOURCE_ROOT BUILD_DIR
set -u
root=$1
build=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "run_test: $*" >&2
  exit 1
}

tree=$tmp/tree
mkdir -p "$tree/tools/scripts" "$tmp/bin"
cp "$root/run" "$tree/run"
printf '#!/bin/sh\nexit 0\n' >"$tree/tools/scripts/deps.sh"
# cmake: each call logged; a build writes the program (which logs where and how it was started)
# and the sample installation.
cat >"$tmp/bin/cmake" <<EOF
#!/bin/sh
echo "\$*" >>"$tmp/cmake.log"
case " \$* " in
  *" --build "*)
    mkdir -p build/sample
    echo settings >build/sample/ver.txt
    printf '#!/bin/sh\necho "\$(pwd) \$*" >>"$tmp/program.log"\n' >build/xpexam
    chmod +x build/xpexam
    ;;
esac
EOF
chmod +x "$tmp/bin/cmake" "$tree/tools/scripts/deps.sh" "$tree/run"

start() {
  (cd "$tmp" && DISPLAY=:99 PATH="$tmp/bin:$PATH" "$tree/run" "$@") >"$tmp/out" 2>&1 || fail "./run failed: $(cat "$tmp/out")"
}

start -first
builds=$(grep -e '--build' "$tmp/cmake.log") || fail "./run builds nothing"
targets=$(echo "$builds" | sed -n 's/.*--target \(.*\)/\1/p' | tr ' ' '\n' | grep -v '^-' | sort | tr '\n' ' ')
[ "$targets" = "sample_install xpexam " ] ||
  fail "./run builds \"${targets:-every target}\" where it runs only the program and the sample installation ($builds)"
grep -q "first build takes about .* minutes" "$tmp/out" || fail "a first build does not say how long it takes: $(cat "$tmp/out")"
[ -f "$tree/build/run/ver.txt" ] || fail "the sample is not copied to build/run"
grep -qx "$tree/build/run -first" "$tmp/program.log" || fail "the program was not started in build/run: $(cat "$tmp/program.log")"

# A later run says nothing of a first build.
start -again
grep -q "first build" "$tmp/out" && fail "a second run speaks of a first build: $(cat "$tmp/out")"
grep -qx "$tree/build/run -again" "$tmp/program.log" || fail "the second run did not start the program"

# The names are the real build's targets (the build lists the folder of each).
list=$build/CMakeFiles/TargetDirectories.txt
[ -f "$list" ] || fail "no target list in $build"
for t in $targets; do
  grep -q "/$t\.dir\$" "$list" || fail "./run builds $t, which is no target of the build"
done
echo "run_test passed"
