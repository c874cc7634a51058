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

# A deflection finite as computed but too large to show in thousandths of
# an inch takes the same way: a huge load on a yield strength so high that
# the smallest section serves.
printf '%s\n' C E T D E N B-7 1 1e37 50300 1e27 "" B-8 1 36 240 0.1 Q > huge.txt
run huge 10 < huge.txt
expect_eq "huge deflection status" 0 "$status"
grep -qF "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA" huge.out ||
  fail "no message for a deflection too large to show"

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
  rm -f BEAMTAB.DAT
}
head -c 81 /dev/zero > BEAMTAB.DAT
damaged short-record
head -c 8000 /dev/zero | tr '\0' '\1' > BEAMTAB.DAT
damaged no-terminating-record
: > BEAMTAB.DAT
damaged empty-file

echo "fault runs: all passed"
