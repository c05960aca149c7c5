#!/usr/bin/env bash
# The run command on its own: it installs only what the program needs, and builds the program
# and nothing else (no tests, no benchmarks), in a build folder of its own.
# usage: setup_run.sh SOURCE_DIR
set -euo pipefail
source=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run_packages=$(bash "$source/scripts/setup.sh" packages run)
for p in libbenchmark-dev poppler-utils xvfb clang-14; do
    grep -qx "$p" <<<"$run_packages" && fail "the run command installs $p"
done
for p in qt6-base-dev fonts-comic-neue; do
    grep -qx "$p" <<<"$run_packages" || fail "the run command leaves out $p"
done

MERLADO_BUILD_DIR=$build MERLADO_NO_START=1 bash "$source/scripts/setup.sh" run
[ -x "$build/app/merlado" ] || fail "no program in $build/app"
[ -f "$build/app/pruebas.pal" ] || fail "no palette beside the program"
built=$(find "$build" -type f -perm -u+x \( -name 'tst_*' -o -name 'bench_*' -o -name 'merlado-*' \) | head -5)
[ -z "$built" ] || fail "built beyond the program: $built"
grep -q 'BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt" || fail "tests configured"
grep -q 'MERLADO_BENCHMARKS:BOOL=OFF' "$build/CMakeCache.txt" || fail "benchmarks configured"
echo "the run command built the program alone"
