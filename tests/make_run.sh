#!/usr/bin/env bash
# `make run` on a fresh build folder whose first configure failed (CXX names
# no compiler, as on a machine without one): the failure leaves the CMake
# cache behind, and the next `make run` must configure again, build and
# start the program rather than build from the half-made tree. And .ci/need,
# run by a user other than root, names the missing package on one line and
# installs nothing. It builds the program from nothing (half a minute), so
# .ci/run runs it, not CTest.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tests/lib.sh"
unset MAKEFLAGS MFLAGS MAKELEVEL
build=$scratch/build

status=0
CXX=/nonexistent make -s -C "$src" BUILD="$build" run < /dev/null > "$scratch/first.txt" 2>&1 ||
  status=$?
[ "$status" -ne 0 ] || fail "make run with no compiler did not fail"
[ -f "$build/CMakeCache.txt" ] || fail "the failed configure left no cache: the case is not made"
grep -q "Could not find compiler set in environment variable CXX" "$scratch/first.txt" ||
  fail "the first make run failed for another reason: $(tail -n 5 "$scratch/first.txt")"

printf '%s\n' Brix J.Doe R1 1987 E N B-1 1 36 240 0.1 Q |
  make -s -C "$src" BUILD="$build" run > "$scratch/second.txt" 2>&1 ||
  fail "make run after the failed configure: $(tail -n 5 "$scratch/second.txt")"
grep -q '^\*W 16 x 26  *38\.40  *30\.30' "$scratch/second.txt" ||
  fail "make run after the failed configure did not show the design"

# A missing package, asked for by a user other than root.
if [ "$(id -u)" -eq 0 ] && command -v dpkg-query > /dev/null; then
  status=0
  runuser -u nobody -- bash "$src/.ci/need" "make run" cmake no-such-package-torva \
    > "$scratch/need.txt" 2>&1 || status=$?
  expect_eq ".ci/need status" 1 "$status"
  expect_eq ".ci/need line" \
    "make run needs the Debian packages no-such-package-torva - install them with: sudo apt-get install no-such-package-torva" \
    "$(cat "$scratch/need.txt")"
fi

echo "make run: all passed"
