#!/usr/bin/env bash
# What `cmake --install` puts under a prefix: the program, the beamtab tool
# that the missing-table message names, the table and the shapes it is
# built from; the installed tool checks the installed table.
set -euo pipefail
build=$1
. "$(dirname "$0")/lib.sh"

cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
cd "$scratch/prefix"
for file in bin/torva bin/beamtab share/torva/BEAMTAB.DAT share/torva/sections.csv; do
  [ -f "$file" ] || fail "cmake --install did not install $file"
done
[ -x bin/torva ] && [ -x bin/beamtab ] || fail "the installed programs are not executable"
cmp -s share/torva/BEAMTAB.DAT "$build/BEAMTAB.DAT" || fail "the installed table differs"

bin/beamtab check share/torva/BEAMTAB.DAT > check.out || fail "the installed table fails its check"
bin/beamtab write share/torva/sections.csv rebuilt.dat > /dev/null ||
  fail "the installed tool cannot build a table from the installed shapes"
cmp -s rebuilt.dat share/torva/BEAMTAB.DAT || fail "the table rebuilt after install differs"
expect_eq "installed torva --version" "torva 2.0" "$(bin/torva --version | head -n 1)"

echo "install run: all passed"
