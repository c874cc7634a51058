#!/usr/bin/env bash
# The command line of the real program: --help and --version answer on
# stdout and end with status 0 before any screen; an unknown option or an
# argument more than the schedule is named in one line on stderr with a
# pointer to --help, status 2; a schedule that cannot be read, and an
# option of the schedule run without a schedule, likewise; without
# arguments the program runs its dialogue as ever.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

usage_first_line="TORVA: allowable-stress design of rolled steel beams."
version="torva 2.0"

# args | status | first line of stdout | stderr (exact)
cases=(
  "--help|0|$usage_first_line|"
  "-h|0|$usage_first_line|"
  "--version|0|$version|"
  "-V|0|$version|"
  "-V --help|0|$version|"
  "--bogus|2||torva: unknown option '--bogus' - see torva --help"
  "-x|2||torva: unknown option '-x' - see torva --help"
  "--versio|2||torva: unknown option '--versio' - see torva --help"
  "somefile|2||torva: somefile: cannot be read - No such file or directory; give the path of a schedule file"
  "-|2||torva: -: cannot be read - No such file or directory; give the path of a schedule file"
  "-- --help|2||torva: --help: cannot be read - No such file or directory; give the path of a schedule file"
  "somefile --bogus|2||torva: unknown option '--bogus' - see torva --help"
  "a.csv b.csv|2||torva: unexpected argument 'b.csv' - see torva --help"
  "--csv out.csv|2||torva: --csv needs a SCHEDULE to design - see torva --help"
  "--report|2||torva: --report needs a SCHEDULE to design - see torva --help"
  "--fy 36|2||torva: --fy needs a SCHEDULE to design - see torva --help"
  "--jobs 4|2||torva: --jobs needs a SCHEDULE to design - see torva --help"
  "--company Brix|2||torva: --company needs a SCHEDULE to design - see torva --help"
  "--date 1987|2||torva: --date needs a SCHEDULE to design - see torva --help"
  "a.csv --title Roof|2||torva: --title needs --report or --html: it heads each report page and the package - see torva --help"
  "a.csv --engineer J.Doe|2||torva: --engineer needs --report or --html: it heads each report page and the package - see torva --help"
  "--units M a.csv|2||torva: a.csv: cannot be read - No such file or directory; give the path of a schedule file"
  "--units SI a.csv|2||torva: --units: 'SI' is neither E nor M - see torva --help"
  "--weight yes a.csv|2||torva: --weight: 'yes' is neither Y nor N - see torva --help"
  "--fy 0 a.csv|2||torva: --fy: '0' is not a yield strength greater than zero - see torva --help"
  "--fy 1e39 a.csv|2||torva: --fy: '1e39' is not a yield strength greater than zero - see torva --help"
  "--units E --fy 345 a.csv|2||torva: --fy '345' with --units E: the yield strength must be from 25 to 100 ksi in English units - see torva --help"
  "--units M --fy 345 a.csv|2||torva: a.csv: cannot be read - No such file or directory; give the path of a schedule file"
  "--jobs 0 a.csv|2||torva: --jobs: '0' is not a number of beams at once from 1 to 1024 - see torva --help"
  "--jobs 1025 a.csv|2||torva: --jobs: '1025' is not a number of beams at once from 1 to 1024 - see torva --help"
  "--jobs 2.5 a.csv|2||torva: --jobs: '2.5' is not a number of beams at once from 1 to 1024 - see torva --help"
  "--jobs 3 a.csv|2||torva: a.csv: cannot be read - No such file or directory; give the path of a schedule file"
  "a.csv --csv|2||torva: --csv: 1 required FILE missing - see torva --help"
  "--record r.txt a.csv|2||torva: --record is for the dialogue, not for a SCHEDULE - see torva --help"
  "a.csv --diagrams|2||torva: --diagrams needs --report with a SCHEDULE: it ends each report - see torva --help"
  "--help somefile|0|$usage_first_line|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<< "$case"
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  timeout 5 "$torva" $args < /dev/null > out.txt 2> err.txt || status=$?
  expect_eq "torva $args: status" "$want_status" "$status"
  expect_eq "torva $args: first line of stdout" "$want_out" "$(head -n 1 out.txt)"
  expect_eq "torva $args: stderr" "$want_err" "$(cat err.txt)"
  grep -qF "Company:" out.txt && fail "torva $args: the dialogue started"
  [ ! -e TORVA.PRN ] || fail "torva $args: TORVA.PRN was made"
done

# The version names the beam table the run would use: beside the program,
# or the one in the working directory, which wins.
"$torva" --version > out.txt
expect_eq "version: the table beside the program" \
  "Beam table $(cd "$(dirname "$torva")" && pwd)/BEAMTAB.DAT - 401 sections" "$(sed -n 2p out.txt)"
# Through a link in another folder, with a table beside the link: the
# table beside the program itself still.
mkdir linked
ln -s "$torva" linked/torva
cp "$(dirname "$torva")/BEAMTAB.DAT" linked/
(cd / && "$scratch/linked/torva" --version) > out.txt
expect_eq "version: run through a link" \
  "Beam table $(cd "$(dirname "$torva")" && pwd -P)/BEAMTAB.DAT - 401 sections" "$(sed -n 2p out.txt)"
rm -r linked
cp "$(dirname "$torva")/BEAMTAB.DAT" .
"$torva" --version > out.txt
expect_eq "version: the table of the working directory" \
  "Beam table $scratch/BEAMTAB.DAT - 401 sections" "$(sed -n 2p out.txt)"
rm BEAMTAB.DAT

# The usage names the usage line and every option with what it does.
"$torva" --help > out.txt
grep -qxF "Usage: torva [OPTIONS] [SCHEDULE]" out.txt || fail "no usage line"
grep -qE '^  -h,--help +Show this text and exit$' out.txt || fail "no --help line"
grep -qE "^  -V,--version +Show the version and the beam table, and exit$" out.txt ||
  fail "no --version line"
for option in "--csv FILE" "--report" "--units E|M" "--weight Y|N" "--fy FY"; do
  grep -qE "^  ${option//|/\\|} +[A-Z]" out.txt || fail "no $option line"
done
awk 'length > 79 { exit 1 }' out.txt || fail "a usage line is wider than 79 columns"

# It ends with its examples, the exit status of each outcome and the files,
# among them the page of the load types.
for heading in "Examples:" "Exit status:" "Files:"; do
  grep -qxF "$heading" out.txt || fail "no $heading section"
done
for status in 0 1 2 3 4; do
  grep -qE "^  $status  [a-z]" out.txt || fail "no exit status $status"
done
grep -qE '^  docs/load-types.md  the 33 load types' out.txt || fail "no pointer to docs/load-types.md"
# Each example is a command line the program takes: run with the files it
# names, and an answers file to end the dialogue, none ends with status 2.
printf '%s\n' Brix "J. Doe" Roof 1987 E N B-1 1 50 420 0.1 Q > answers.txt
printf '%s\n' "mark,type,l,w,Fy" "B-1,1,240,0.1,36" > floor.csv
printf '%s\n' "mark,type,l,w,Fy,source" "R-1,1,240,0.05,36,D" "R-1,1,240,0.05,36,S" > roof.csv
grep -E '^  torva( |$)' out.txt | sed -E 's/^  //; s/  +[a-z].*$//' > examples.txt
expect_eq "examples" 7 "$(wc -l < examples.txt)"
while read -r example; do
  status=0
  # shellcheck disable=SC2086 # the example is split as a shell splits it
  (eval "timeout 10 \"$torva\" ${example#torva}" < answers.txt > example.out 2> example.err) ||
    status=$?
  expect_eq "the example [$example]: status" 0 "$status"
done < examples.txt
rm -f answers.txt floor.csv roof.csv examples.txt example.out example.err out.csv b1.txt TORVA.PRN

# Without arguments the dialogue runs as ever: the first question, then
# end of input with its note and status 3.
status=0
printf 'Brix\n' | timeout 5 "$torva" > out.txt 2> err.txt || status=$?
expect_eq "no arguments: status at end of input" 3 "$status"
grep -qF "       Company: Brix" out.txt || fail "no arguments: no company question"
expect_eq "no arguments: stderr" "torva: end of input - the run stops here" "$(cat err.txt)"

# Control characters of an argument, of a record's first line or of an
# answer reach neither stdout nor stderr raw: they show escaped ("\x1b").
esc=$'\033'
"$torva" "--bo${esc}[2Jgus" > out.txt 2> err.txt || true
expect_eq "hostile option" "torva: unknown option '--bo\\x1b[2Jgus' - see torva --help" "$(cat err.txt)"
printf '# torva --live-limit \033]0;owned\007\nBrix\033[2J\n' | timeout 5 "$torva" > out.txt 2> err.txt || true
expect_eq "hostile record line" \
  "torva: the record's first line \"# torva --live-limit \\x1b]0;owned\\x07\" cannot be used: --live-limit needs a number greater than zero (the limit is span/N), not '\\x1b]0;owned\\x07'" \
  "$(cat err.txt)"
printf 'Brix\033[2J\233\n' | timeout 5 "$torva" > out.txt 2> err.txt || true
for f in out.txt err.txt; do
  [ "$(tr -d '\n' < "$f" | tr -d '\040-\176\200-\377' | wc -c)" -eq 0 ] ||
    fail "hostile answer: a control byte in $f: $(od -c "$f" | grep -F '033' | head -3)"
done
grep -qF "       Company: Brix[2J" out.txt || fail "hostile answer: the answer, its controls left out"

echo "command line runs: all passed"
