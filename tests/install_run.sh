#!/usr/bin/env bash
# What `cmake --install` puts under a prefix: the program, the beamtab tool
# that the missing-table message names, the table and the shapes it is
# built from; the installed tool checks the installed table. The README and
# the pages of docs/ go into share/doc/torva/, and the manual page made from
# --help (when the build made one: "man") into share/man/man1/.
#
# usage: install_run.sh BUILD man|no-man
set -euo pipefail
build=$1
man=${2:-no-man}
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

for page in README.md load-types.md dialogue.md schedules.md; do
  [ -f "share/doc/torva/$page" ] || fail "cmake --install did not install share/doc/torva/$page"
done
if [ "$man" = man ]; then
  page=share/man/man1/torva.1
  [ -f "$page" ] || fail "cmake --install did not install $page"
  for heading in '.SH NAME' '.SH SYNOPSIS' '.SH OPTIONS' '.SH "EXIT STATUS"' '.SH FILES' \
    '.SH EXAMPLES'; do
    grep -qxF "$heading" "$page" || fail "the manual page has no section [$heading]"
  done
  grep -qF 'torva \- allowable-stress design of rolled steel beams' "$page" ||
    fail "the manual page names no program"
  grep -qF -- '\-\-live\-limit' "$page" || fail "the manual page lists no options"
  grep -qF 'Beam table' "$page" && fail "the manual page names the build machine's beam table"
fi

echo "install run: all passed"
