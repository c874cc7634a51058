#!/usr/bin/env bash
# Outputs that must never destroy the user's files, through the real
# program: a table of hostile output targets (the schedule itself, through
# a link, TORVA.PRN, the tables, a FIFO that nothing reads, an empty name),
# each refused with status 2 before anything is written, every file as it
# was; whole outputs or none when the run is ended from outside (SIGTERM
# during the final append of the reports, SIGINT while the CSV is open);
# out of memory as one line and a status of its own, nothing written.
# (A CSV on a full disk: tests/outputs_full_disk_run.sh.)
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"
tables=$(cd "$(dirname "$torva")" && pwd -P)

# The state of the folder: every file's bytes, every FIFO and link by name.
state() {
  find . -path ./err.txt -prune -o -path ./out.txt -prune -o -type f -print0 | sort -z |
    xargs -0 sha256sum
  find . -type p -o -type l | sort
}

printf 'mark,type,l,w,Fy\nB-1,1,240,0.1,36\n' > floor.csv
ln -s floor.csv link.csv
printf 'an earlier report\n' > TORVA.PRN
printf 'an older CSV\n' > old.csv
cp "$tables/BEAMTAB.DAT" "$tables/BEAMPROP.DAT" .
mkfifo fifo

# --- Hostile output targets -------------------------------------------------
# Each is refused before the first screen or the first beam, status 2, one
# line naming the file and what it would destroy; nothing is written.
here=$(pwd -P)
aside="give the CSV output a file of its own"
record="give the record a file of its own"
cases=(
  "--csv floor.csv floor.csv|floor.csv: is the schedule floor.csv - $aside"
  "--csv ./floor.csv floor.csv|./floor.csv: is the schedule floor.csv - $aside"
  "--csv link.csv floor.csv|link.csv: is the schedule floor.csv - $aside"
  "--csv TORVA.PRN floor.csv|TORVA.PRN: is the printer file TORVA.PRN - $aside"
  "--csv BEAMTAB.DAT floor.csv|BEAMTAB.DAT: is the beam table BEAMTAB.DAT - $aside"
  "--check aisc360 --csv BEAMPROP.DAT floor.csv|BEAMPROP.DAT: is the properties table BEAMPROP.DAT - $aside"
  "--csv fifo floor.csv|fifo: cannot be written - No such device or address; name a file in a folder you can write to"
  "--csv  floor.csv|--csv: a file name is needed - see torva --help"
  "--html floor.csv floor.csv|floor.csv: is the schedule floor.csv - give the calculation package a file of its own"
  "--csv out.csv --html ./out.csv floor.csv|./out.csv: is the CSV output out.csv - give the calculation package a file of its own"
  "--html TORVA.PRN|TORVA.PRN: is the printer file TORVA.PRN - give the calculation package a file of its own"
  "--record r.txt --html r.txt|r.txt: is the record r.txt - give the calculation package a file of its own"
  "--record TORVA.PRN|TORVA.PRN: is the printer file TORVA.PRN - $record"
  "--record BEAMTAB.DAT|BEAMTAB.DAT: is a beam table BEAMTAB.DAT - $record"
  "--record $here/BEAMPROP.DAT|$here/BEAMPROP.DAT: is a properties table BEAMPROP.DAT - $record"
  "--record fifo|fifo: is a FIFO (named pipe) that nothing reads - start its reader first, or record into a file"
)
before=$(state)
for case in "${cases[@]}"; do
  args=${case%%|*}
  message=${case#*|}
  IFS=' ' read -r -a argv <<< "$args"
  # An empty name: the word after --csv is ''.
  [ "${argv[0]}" = "--csv" ] && [ "${argv[1]}" = "floor.csv" ] && [ "${#argv[@]}" -eq 2 ] &&
    argv=(--csv "" floor.csv)
  status=0
  printf 'Brix\n' | timeout 10 "$torva" "${argv[@]}" > out.txt 2> err.txt || status=$?
  expect_eq "$args: status" 2 "$status"
  expect_eq "$args: message" "torva: $message" "$(cat err.txt)"
  expect_eq "$args: stdout" "" "$(cat out.txt)"
  expect_eq "$args: the files" "$before" "$(state)"
done

# A FIFO that is read is no hostile target: the CSV goes through it. (The
# shell holds it open for reading and writing, so that the program finds a
# reader at once; the CSV, far less than a pipe holds, is then read back.)
exec 3<> fifo
status=0
timeout 10 "$torva" --csv fifo floor.csv > out.txt 2> err.txt || status=$?
dd bs=65536 count=1 iflag=nonblock <&3 > through.txt 2> /dev/null || true
exec 3>&-
expect_eq "a read FIFO: status" 0 "$status"
grep -q '^B-1,' through.txt || fail "a read FIFO: the CSV did not come through"
[ -p fifo ] || fail "a read FIFO: the FIFO was replaced"
rm through.txt

# --- Ended from outside: whole outputs or none ------------------------------
# A schedule of 40,000 beams whose reports make some 65 MB.
awk 'BEGIN { print "mark,type,l,w,Fy"
             for (i = 1; i <= 40000; i++) printf "B%d,1,%d,0.0%d,36\n", i, 120 + i % 300, i % 9 + 1 }' \
  > big.csv
mkdir reference append
printf 'an earlier report\n' > reference/TORVA.PRN
(cd reference && timeout 120 "$torva" --report ../big.csv > /dev/null)

# SIGTERM while the reports are appended: the run ends by it, and the file
# holds its earlier report and every report of the run, whole, as a run
# that was not ended leaves it. The signal is sent once the file has begun
# to grow, so that it comes during the append.
hit=0
for attempt in 1 2 3; do
  printf 'an earlier report\n' > append/TORVA.PRN
  old_size=$(stat -c %s append/TORVA.PRN)
  (cd append && exec "$torva" --report ../big.csv > /dev/null 2> err.txt) &
  run=$!
  while kill -0 "$run" 2>/dev/null && [ "$(stat -c %s append/TORVA.PRN)" -le "$old_size" ]; do :; done
  kill -TERM "$run" 2>/dev/null || true
  status=0
  wait "$run" || status=$?
  if [ "$status" -eq 143 ]; then
    hit=1
    cmp -s append/TORVA.PRN reference/TORVA.PRN ||
      fail "SIGTERM in the append: TORVA.PRN is not whole ($(stat -c %s append/TORVA.PRN) bytes of $(stat -c %s reference/TORVA.PRN))"
    break
  fi
  expect_eq "SIGTERM too late (attempt $attempt): status" 0 "$status"
done
[ "$hit" -eq 1 ] || fail "the signal never came during the append"

# SIGINT while the CSV is open (its scratch file made before the first beam,
# filled at the end): the old CSV stays as it was and no scratch file is
# left. (With job control, as from a prompt: a background job of a shell
# without it ignores SIGINT.)
set -m
"$torva" --csv old.csv big.csv > /dev/null 2> err.txt &
run=$!
set +m
until compgen -G '.old.csv.*' > /dev/null || ! kill -0 "$run" 2>/dev/null; do :; done
kill -INT "$run" 2>/dev/null || true
status=0
wait "$run" || status=$?
expect_eq "SIGINT with the CSV open: status" 130 "$status"
expect_eq "SIGINT with the CSV open: the old CSV" "an older CSV" "$(cat old.csv)"
compgen -G '.old.csv.*' > /dev/null && fail "SIGINT with the CSV open: a scratch file is left"

# --- Out of memory -------------------------------------------------------------
# A run streams its outputs and holds little, so that a large schedule fits
# in a small address space; where the space does not suffice (a limit on
# it, from large to small), the run either fits and ends as ever, or says
# out of memory in one line with status 5 and leaves every file as it was
# (the CSV not put in place, nothing appended to TORVA.PRN, no scratch
# file); the table on stdout, a stream, stops at a beam's line. Never an
# abort. Some limit must give the line. (Skipped under the sanitizers,
# which need more address space than any limit here leaves.)
if ldd "$torva" 2>/dev/null | grep -qE 'lib(a|t|ub)san'; then
  echo "out of memory: skipped under the sanitizers"
else
  mkdir whole
  (cd whole && "$torva" ../big.csv > table.txt 2> /dev/null) || true
  said=0
  for limit in 150000 120000 100000 90000 80000 70000 60000 50000 40000 30000 25000; do
    rm -rf oom && mkdir oom && cp old.csv TORVA.PRN big.csv oom/
    before=$(cd oom && state)
    status=0
    (cd oom && ulimit -v "$limit" && exec "$torva" --report --csv old.csv big.csv \
      > ../out.txt 2> ../err.txt) || status=$?
    case $status in
      0 | 1) ;;
      5)
        said=1
        expect_eq "out of memory at $limit KB: message" \
          "torva: out of memory - the run stops here, and no output of it is left half written" \
          "$(grep -v 'WEB CRIPPLING\|WEB YIELDING' err.txt)"
        expect_eq "out of memory at $limit KB: the files" "$before" "$(cd oom && state)"
        [ "$(head -c "$(stat -c %s out.txt)" whole/table.txt)" = "$(cat out.txt)" ] ||
          fail "out of memory at $limit KB: stdout is no beginning of the table"
        ;;
      *) fail "out of memory at $limit KB: status $status ($(tail -n 2 err.txt))" ;;
    esac
  done
  [ "$said" -eq 1 ] || fail "out of memory: no limit gave the line"
fi

echo "output runs: all passed"
