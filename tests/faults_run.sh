#!/usr/bin/env bash
# The real program under bad input: end of input after every answer, random
# bytes, answers of two megabytes, loads that cannot be analysed, a printer
# file that cannot be written, and damaged beam tables. Nothing may crash,
# hang, or show infinity or not-a-number; each run ends or goes on with a
# clear message.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# run NAME SECONDS < input: runs the program, keeps stdout in NAME.out and
# stderr in NAME.err, and sets $status. A crash (status above 128) or a
# hang (timeout's 124) fails the test at once.
run() {
  status=0
  timeout "$2" "$torva" > "$1.out" 2> "$1.err" || status=$?
  [ "$status" -ne 124 ] || fail "$1: the program hung"
  [ "$status" -le 128 ] || fail "$1: the program crashed (status $status)"
  if grep -qiE '(^|[^a-z])(inf|nan)([^a-z]|$)' "$1.out"; then
    grep -iE '(^|[^a-z])(inf|nan)([^a-z]|$)' "$1.out" >&2
    fail "$1: infinity or not-a-number on the screen"
  fi
}

# A problem with own weight, SI units, printing, more beams, a new problem
# and quit: every kind of answer and key.
cat > problem.txt <<'ANSWERS'
Brix Engineering
J. Doe
Floor beam F2
1987-06-01
M
Y
B-2
8
250
6
40
2.5
3.5
P
Y
S
N
B-3
30
250
5
60
Q
ANSWERS
run whole 10 < problem.txt
expect_eq "whole problem status" 0 "$status"

# End of input after every answer: a prompt stop with one line on stderr.
lines=$(wc -l < problem.txt)
for n in $(seq 0 $((lines - 1))); do
  run "cut$n" 5 < <(head -n "$n" problem.txt)
  [ "$status" -eq 3 ] || fail "end of input after $n answers: status $status"
  [ "$(wc -l < "cut$n.err")" -eq 1 ] || fail "end of input after $n answers: stderr is not one line"
done

# Random bytes, of a few fixed seeds, as the whole input.
for seed in 1 2 3 4 5 6 7 8; do
  LC_ALL=C awk -v seed="$seed" 'BEGIN { srand(seed); for (i = 0; i < 20000; i++)
    printf "%c", int(rand() * 256) }' > "random$seed.in"
  run "random$seed" 10 < "random$seed.in"
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || fail "random bytes $seed: status $status"
done

# Answers of two megabytes: a company, a designation, a number. As a load
# type the number is a whole number outside 1 to 33 and takes the way back
# to the weight question; as a yield strength it is too large for a number.
big=$(head -c 2097152 /dev/zero | tr '\0' 'A')
bigNumber=$(head -c 2097152 /dev/zero | tr '\0' '7')
{
  echo "$big"; echo "J. Doe"; echo "T"; echo "D"; echo "E"; echo "N"; echo "$big"
  echo "$bigNumber"; echo "N"; echo "$big"; echo "1"; echo "$bigNumber"; echo "36"; echo "240"
  echo "0.1"; echo "P"; echo "N"; echo "Q"
} > big.txt
rm -f TORVA.PRN
run big 60 < big.txt
expect_eq "two-megabyte answers status" 0 "$status"
[ "$(grep -cF "Do you want to include beam weight" big.out)" -eq 2 ] ||
  fail "a two-megabyte load type did not lead back to the weight question"
[ "$(grep -cxF "Please answer with a number." big.out)" -eq 1 ] ||
  fail "a two-megabyte yield strength was not refused"
# An answer keeps its first 255 characters; the rest of the line is dropped.
a255=$(head -c 255 /dev/zero | tr '\0' 'A')
grep -qF "Beam Designation  -  $a255" TORVA.PRN || fail "the long designation lost its first 255 characters"
grep -qF "${a255}A" TORVA.PRN && fail "the long designation was kept beyond 255 characters"
[ "$(wc -c < TORVA.PRN)" -lt 4000 ] || fail "the report holds more than the cut answers"
rm TORVA.PRN

# Loads that cannot be analysed (no uniform load on a partial-load beam):
# the message, a key, and the dialogue again at the designation question.
printf '%s\n' C E T D E N B-4 4 36 240 0 60 120 60 "" B-5 1 36 240 0.1 Q > zero.txt
run zero 10 < zero.txt
expect_eq "non-finite loads status" 0 "$status"
grep -qF "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA" zero.out ||
  fail "no message for loads that cannot be analysed"
grep -qF "*W 16 x 26" zero.out || fail "the next problem after the message was not designed"

# A yield strength no rolled steel has (1e37 ksi) is refused at its
# question and asked again. Within the range a deflection that overflows (a
# span of 1e12 in under a load so small that a section carries it) takes the
# way of loads that cannot be analysed. (A deflection finite but too large
# to show in thousandths of an inch needs a yield strength far outside the
# range: report/ShownRowTest.cpp holds that case.)
printf '%s\n' C E T D E N B-7 1 1e37 100 1e12 1e-18 "" B-8 1 36 240 0.1 Q > huge.txt
run huge 10 < huge.txt
expect_eq "huge deflection status" 0 "$status"
[ "$(grep -cxF "The yield strength must be from 25 to 100 ksi in English units." huge.out)" -eq 1 ] ||
  fail "a yield strength of 1e37 ksi was not refused with the range"
grep -qF "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA" huge.out ||
  fail "no message for a deflection that overflows"
grep -qF "*W 16 x 26" huge.out || fail "the next problem after the message was not designed"

# A printer file that cannot be written: one line, then the menu again.
mkdir TORVA.PRN
printf '%s\n' C E T D E N B-6 1 36 240 0.1 P Y Q > printer.txt
run printer 10 < printer.txt
expect_eq "printer failure status" 0 "$status"
grep -qF "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - Is a directory" printer.out ||
  fail "no message for the printer file"
[ "$(grep -cF "SELECT - (P-Print Data" printer.out)" -eq 2 ] || fail "no menu after the printer failure"
rmdir TORVA.PRN

# Damaged tables in the working directory: refused before the first
# question, one message naming the file, status 1.
damaged() {
  run "$1" 5 < printer.txt
  expect_eq "$1: status" 1 "$status"
  grep -qF "BEAMTAB.DAT" "$1.err" || fail "$1: the message does not name the file"
  grep -qF "Company:" "$1.out" && fail "$1: a question was asked"
  [ "$(wc -l < "$1.err")" -eq 1 ] || fail "$1: more than one line on stderr"
  rm -f BEAMTAB.DAT
}
head -c 81 /dev/zero | tr '\0' '\1' > BEAMTAB.DAT
damaged short-record
head -c 8000 /dev/zero | tr '\0' '\1' > BEAMTAB.DAT
damaged no-terminating-record
: > BEAMTAB.DAT
damaged empty-file
head -c 10485760 /dev/zero > BEAMTAB.DAT
damaged ten-megabytes-of-zeros
grep -qF "BEAMTAB.DAT: is damaged - record 1 has Sx zero but carries no check value" \
  ten-megabytes-of-zeros.err || fail "ten megabytes of zeros: not called damaged"

# The shipped table with one bit of the Ix exponent of a row flipped: the
# check value no longer matches.
shipped=$(dirname "$torva")/BEAMTAB.DAT
# put_byte FILE OFFSET VALUE: one byte of FILE replaced in place.
put_byte() {
  printf "$(printf '\\%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
cp "$shipped" BEAMTAB.DAT
offset=$((120 * 80 + 37))
put_byte BEAMTAB.DAT "$offset" $(($(byte_at BEAMTAB.DAT "$offset") ^ 1))
damaged one-bit-off
grep -qF "BEAMTAB.DAT: is damaged - the check value in record 402 is " one-bit-off.err ||
  fail "one bit off: not called damaged"
grep -qF "beamtab write makes a new one" one-bit-off.err || fail "one bit off: no way out named"

# An escape sequence in a designation of a table in the classic layout (no
# check value, as a table written elsewhere): refused by the checks of the
# rows.
classic_table() {
  head -c $((401 * 80)) "$shipped"
  printf '%14s' ''
  head -c 32 /dev/zero
  printf '%34s' ''
}
classic_table > BEAMTAB.DAT
put_byte BEAMTAB.DAT $((5 * 80 + 3)) 27
damaged escape-in-designation
grep -qF "BEAMTAB.DAT: record 6: the designation holds a byte that does not print (code 27)" \
  escape-in-designation.err || fail "escape in a designation: no message"

# A FIFO by the name of the table is refused at once, not waited on.
mkfifo BEAMTAB.DAT
damaged fifo
grep -qF "BEAMTAB.DAT: is a FIFO (named pipe), not a table file" fifo.err || fail "fifo: no message"

# Tables that serve from the working directory, which wins over the one
# beside the program: the shipped table followed by a DOS end-of-file byte,
# and the same table in the classic layout (no check value), which the
# notice line says.
printf '%s\n' C E T D E N B-9 1 36 240 0.1 Q > simple.txt
{ cat "$shipped"; printf '\032'; } > BEAMTAB.DAT
run dos-end 10 < simple.txt
expect_eq "table and a DOS end-of-file byte: status" 0 "$status"
grep -qF "*W 16 x 26       38.40   30.30    5.60       0.478" dos-end.out ||
  fail "table and a DOS end-of-file byte: no design"
grep -qE "^ +Beam table /.*/BEAMTAB\.DAT - 401 sections *$" dos-end.out ||
  fail "table and a DOS end-of-file byte: no notice line"
# (A long scratch path is shortened at its front on the notice line.)
if [ "${#PWD}" -lt 40 ]; then
  grep -qF "$PWD/BEAMTAB.DAT - 401 sections" dos-end.out ||
    fail "the notice line does not name the working directory's table"
fi
classic_table > BEAMTAB.DAT
run classic 10 < simple.txt
expect_eq "classic table: status" 0 "$status"
grep -qE "^ +Beam table /.*/BEAMTAB\.DAT - 401 sections, no check value *$" classic.out ||
  fail "classic table: the notice line does not say it has no check value"
grep -qF "*W 16 x 26       38.40   30.30    5.60       0.478" classic.out || fail "classic table: no design"
# A table without a check value (here the shipped one with its check value
# blanked) is named on stderr in every run that uses it; --require-check
# refuses it before the first question, status 1 (2 for a schedule).
unchecked="torva: $PWD/BEAMTAB.DAT: carries no check value - damage to it would go unnoticed; beamtab write makes a table that carries one (--require-check refuses a table without one)"
expect_eq "classic table: named on stderr" "$unchecked" "$(cat classic.err)"
status=0
timeout 10 "$torva" --require-check < simple.txt > required.out 2> required.err || status=$?
expect_eq "--require-check: status" 1 "$status"
grep -qF "Company:" required.out && fail "--require-check: a question was asked"
expect_eq "--require-check: message" \
  "torva: BEAMTAB.DAT: carries no check value, and --require-check asks for one - beamtab write makes a table that carries one (beamtab write sections.csv BEAMTAB.DAT)" \
  "$(cat required.err)"
printf 'mark,type,l,w,Fy\nB-1,1,240,0.1,36\n' > one.csv
status=0
timeout 10 "$torva" one.csv > schedule.out 2> schedule.err || status=$?
expect_eq "classic table, schedule: status" 0 "$status"
# This table has no properties table beside it: the web is not checked,
# and the run says so once.
expect_eq "classic table, schedule: named on stderr" "$unchecked
torva: the web at the reactions and point loads is not checked - there is no properties table (BEAMPROP.DAT) beside the beam table" \
  "$(cat schedule.err)"
status=0
timeout 10 "$torva" --require-check one.csv > schedule.out 2> schedule.err || status=$?
expect_eq "--require-check, schedule: status" 2 "$status"
expect_eq "--require-check, schedule: stdout" "" "$(cat schedule.out)"
rm BEAMTAB.DAT
# The shipped table carries its check value: nothing said, and
# --require-check takes it.
status=0
timeout 10 "$torva" --require-check < simple.txt > required.out 2> required.err || status=$?
expect_eq "--require-check, shipped table: status" 0 "$status"
expect_eq "--require-check, shipped table: stderr" "" "$(cat required.err)"

echo "fault runs: all passed"
