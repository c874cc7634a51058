#!/usr/bin/env bash
# Scripted runs of the real program through its stream back end: a whole
# problem typed from a file, the report printed, and end of input at the
# first question and at the menu.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# A whole problem: simple beam, 0.1 kip/in over 240 in, 36 ksi; print the
# report on a new page, then quit.
cat > answers.txt <<'ANSWERS'
Brix Engineering
J. Doe
Roof beam R1
1987-06-01
E
N
B-1
1
36
240
0.1
P
Y
Q
ANSWERS
status=0
timeout 10 "$torva" < answers.txt > screen.txt 2> errors.txt || status=$?
expect_eq "exit status after Q" 0 "$status"
expect_eq "stderr after Q" "" "$(cat errors.txt)"
grep -q $'\e' screen.txt && fail "the stream output holds escape sequences"

# The screen, as plain text lines (trailing blanks removed).
sed 's/[[:space:]]*$//' screen.txt > plain.txt
# The splash names the table beside the program, which carries its check
# value: the notice line (row 9), centred.
notice=$(sed -n 9p plain.txt)
[[ "$notice" =~ ^\ +Beam\ table\ /.*BEAMTAB\.DAT\ -\ 401\ sections$ ]] ||
  fail "no notice line naming the table: [$notice]"
[ "${#notice}" -le 80 ] || fail "the notice line is wider than the screen"
expect_eq "row 12 of the splash" "                            ( loading data file )" \
  "$(sed -n 12p plain.txt)"
grep -qxF "       Company: Brix Engineering" plain.txt || fail "no company question"
grep -qxF "       Do you want English or SI Metric units  (E/M): ? E" plain.txt ||
  fail "no units question"
grep -qxF "       Load type (1-33) AISC'80  pp. 2-114 to 125: ? 1" plain.txt ||
  fail "no load type question"
grep -qxF "                     Load Case 1 - SIMPLE BEAM - 36 KSI" plain.txt ||
  fail "no centred case line"
grep -qxF "       Span (l) in. ..........................: ? 240" plain.txt || fail "no span"
grep -qxF "    BEAM          Sx    Sx req   Lc ft.     dX in." plain.txt ||
  fail "no results header"
grep -qxF "*W 16 x 26       38.40   30.30    5.60       0.478" plain.txt ||
  fail "no economy row W 16 x 26"
grep -qxF " W 8 x 35        31.20   30.30    8.47       1.134" plain.txt ||
  fail "no first adequate row W 8 x 35"
grep -qF "       Start a new page ? (Y/N) Y" plain.txt || fail "no new-page question"
[ "$(grep -cF "SELECT - (P-Print Data" plain.txt)" = 2 ] || fail "the menu is not shown twice"

# The report went to TORVA.PRN: one page, no form feed before it.
[ -f TORVA.PRN ] || fail "no TORVA.PRN"
grep -q $'\f' TORVA.PRN && fail "a form feed before the first page of a run"
grep -qE '^ {72}Page 1 $' TORVA.PRN || fail "no page 1 in the header"
grep -qF "Beam Designation  -  B-1" TORVA.PRN || fail "no designation line"
grep -qF "    *W 16 x 26     38.40  30.30   5.60   0.478    3.06  14.40    720.00   12.00" TORVA.PRN ||
  fail "no economy row in the report"
size=$(wc -c < TORVA.PRN)

# A second run appends to the file; it is a new run, so its first page is
# page 1 again, on a sheet of its own: a form feed before it.
timeout 10 "$torva" < answers.txt > /dev/null 2>&1
[ "$(wc -c < TORVA.PRN)" -eq $((size * 2 + 1)) ] || fail "the second report did not append"
[ "$(tail -c +$((size + 1)) TORVA.PRN | head -c 1)" = $'\f' ] ||
  fail "no form feed before the second run's first page"

# The new-page question after a refused answer: the blanking of its row
# leaves no line of blanks in the text stream.
printf '%s\n' C E T D E N B-1 1 36 240 0.1 P X Y Q > again.txt
timeout 10 "$torva" < again.txt > again.out 2>&1
grep -qE '^ {80}$' again.out && fail "a line of 80 blanks in the stream output"
expect_eq "menu, two questions, menu" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?
       Start a new page ? (Y/N) X
       Start a new page ? (Y/N) Y
 SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(grep -A3 -m1 -F "SELECT - (P-Print" again.out | sed 's/[[:space:]]*$//')"
rm -f TORVA.PRN

# Screen output that cannot be written (a full device, a closed stdout)
# ends the run with one line on stderr naming stdout, and status 4.
for target in full closed; do
  status=0
  if [ "$target" = full ]; then
    timeout 10 "$torva" < answers.txt > /dev/full 2> err.txt || status=$?
  else
    timeout 10 "$torva" < answers.txt >&- 2> err.txt || status=$?
  fi
  expect_eq "status with stdout $target" 4 "$status"
  [ "$(wc -l < err.txt)" -eq 1 ] || fail "stdout $target: stderr is not one line"
  grep -qF "torva: cannot write the screen to stdout - " err.txt || fail "stdout $target: $(cat err.txt)"
done
grep -qF "No space left on device" err.txt && fail "a closed stdout reported as full"
[ -f TORVA.PRN ] && fail "a run whose screen was lost went on to print"

# End of input ends the program at once, with a note and a failing status,
# wherever it comes: before the first answer, in the middle, at the menu.
for lines in 0 5 11; do
  status=0
  head -n "$lines" answers.txt | timeout 5 "$torva" > out.txt 2> err.txt || status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "end of input after $lines lines: status $status"
  grep -qi "end of input" err.txt || fail "no note on stderr after $lines lines"
  [ "$(wc -l < err.txt)" -eq 1 ] || fail "more than one line on stderr after $lines lines"
done

echo "stream runs: all passed"
