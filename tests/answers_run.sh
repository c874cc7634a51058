#!/usr/bin/env bash
# The dialogue's number answers through the stream back end: load types
# outside 1 to 33 and fractions, and SI answers too large for the internal
# units, each refused or led back and the run going on to a design.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

weight="       Do you want to include beam weight   (Y/N): ? "
designation="       Beam designation per dwg.: ? "
load_type="       Load type (1-33) AISC'80  pp. 2-114 to 125: ? "
whole="Please answer with a whole number."
not_a_number="Please answer with a number."

# run NAME < answers: the program with its stdout (trailing blanks removed)
# in NAME.txt; it must end through Q with nothing on stderr.
run() {
  status=0
  timeout 10 "$torva" 2> "$1.err" | sed 's/[[:space:]]*$//' > "$1.txt" || status=$?
  expect_eq "$1: status" 0 "$status"
  expect_eq "$1: stderr" "" "$(cat "$1.err")"
  grep -qxF "*W 16 x 26       38.40   30.30    5.60       0.478" "$1.txt" ||
    fail "$1: the problem after the answer was not designed"
}

# The line after the last one that is exactly $2 in file $1.
line_after() {
  awk -v line="$2" 'found { after = $0; found = 0 } $0 == line { found = 1; after = "" }
    END { print after }' "$1"
}

# A whole number outside 1 to 33 leads back to the weight question, however
# large; the designation and the load type follow again.
way_back=(0 34 99999 -1 -32769 1e40 34.0)
for answer in "${way_back[@]}"; do
  printf '%s\n' C E T D E N B-1 "$answer" N B-2 1 36 240 0.1 Q | run "type$answer"
  expect_eq "load type $answer: next question" "${weight}N" \
    "$(line_after "type$answer.txt" "$load_type$answer")"
  expect_eq "load type $answer: then" "${designation}B-2" \
    "$(line_after "type$answer.txt" "${weight}N")"
  grep -qxF "$not_a_number" "type$answer.txt" && fail "load type $answer: refused as not a number"
  grep -qxF "$whole" "type$answer.txt" && fail "load type $answer: refused as not whole"
done

# A fraction, or no number at all, is refused at the load type question,
# which comes again at once.
# answer | message
refused=("1.5|$whole" "-0.5|$whole" "33.01|$whole" "seven|$not_a_number" "|$not_a_number")
for case in "${refused[@]}"; do
  IFS='|' read -r answer message <<< "$case"
  printf '%s\n' C E T D E N B-1 "$answer" 1 36 240 0.1 Q | run "refused$answer"
  expect_eq "load type '$answer': message" "$message" \
    "$(line_after "refused$answer.txt" "$(echo "$load_type$answer" | sed 's/[[:space:]]*$//')")"
  expect_eq "load type '$answer': asked again" "${load_type}1" \
    "$(line_after "refused$answer.txt" "$message")"
  expect_eq "load type '$answer': weight asked once" 1 \
    "$(grep -cF "Do you want to include beam weight" "refused$answer.txt")"
done

# SI answers are checked as numbers, and the span as above zero, before
# the conversion; one that is not finite in inches or kip-inches is refused
# at its question and asked again. The report then shows what was kept.
too_large="Too large in inches and kips - please answer with a smaller number."
span="       Span (l) m ...........................: ? "
moment="       Moment (M) kN-m .....................: ? "
# load type | answers | refused prompt and answer | the report's list of loads
si=(
  "1|1e38 6 1|${span}1e38|l (m) = 6    w (kN/m) = 1"
  "1|8.65e36 6 1|${span}8.65e36|l (m) = 6    w (kN/m) = 1"
  "1|-1e38 1e38 6 1|${span}1e38|l (m) = 6    w (kN/m) = 1"
  "20|6 1 1e38 4|${moment}1e38|l (m) = 6    w (kN/m) = 1    M (kN-m) = 4"
  "20|6 1 -3.9e37 4|${moment}-3.9e37|l (m) = 6    w (kN/m) = 1    M (kN-m) = 4"
)
for case in "${si[@]}"; do
  IFS='|' read -r type answers refused loads <<< "$case"
  rm -f TORVA.PRN
  # shellcheck disable=SC2086 # the answers are split on purpose
  printf '%s\n' C E T D M N B-1 "$type" 250 $answers P Y Q > si.in
  status=0
  timeout 10 "$torva" < si.in 2> si.err | sed 's/[[:space:]]*$//' > si.txt || status=$?
  expect_eq "SI $type $answers: status" 0 "$status"
  expect_eq "SI $type $answers: refusal" "$too_large" "$(line_after si.txt "$refused")"
  expect_eq "SI $type $answers: refused once" 1 "$(grep -cxF "$too_large" si.txt)"
  [ "$(grep -cF "SELECT - (P-Print Data" si.txt)" = 2 ] || fail "SI $type $answers: no design"
  grep -qF "     $loads" TORVA.PRN || fail "SI $type $answers: the report does not list $loads"
  grep -qiE '(^|[^a-z])(inf|nan)([^a-z]|$)' TORVA.PRN si.txt &&
    fail "SI $type $answers: infinity or not-a-number shown"
done

# The largest SI span that stays finite in inches (just below 3.4028235e38
# / 39.3701 = 8.6432e36 m) is kept; the analysis then finds loads it cannot
# work with, and after a key the next problem goes on.
printf '%s\n' C E T D M N B-1 1 250 8.643e36 1 "" B-2 1 250 6 1 Q > edge.in
status=0
timeout 10 "$torva" < edge.in 2> edge.err | sed 's/[[:space:]]*$//' > edge.txt || status=$?
expect_eq "span 8.643e36 m: status" 0 "$status"
grep -qxF "$too_large" edge.txt && fail "a span of 8.643e36 m was refused"
expect_eq "span 8.643e36 m: kept" "       Uniformly dist. load (w) kN/m ..........: ? 1" \
  "$(line_after edge.txt "${span}8.643e36")"
grep -qF "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA" edge.txt ||
  fail "span 8.643e36 m: no message for loads that cannot be analysed"

echo "answer runs: all passed"
