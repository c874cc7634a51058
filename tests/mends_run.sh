#!/usr/bin/env bash
# What the handbook formulas alone got wrong, through the stream back end.
# Answers the beam diagrams cannot take: the line that names the rule, the
# question again (for a sum of distances from its first distance), and the
# design that follows with the corrected answer. Then mended results as the
# screen shows them.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# The line after the first one that is exactly $2 in file $1.
line_after() {
  awk -v line="$2" 'found { print; exit } $0 == line { found = 1 }' "$1"
}

# run NAME < answers: the screen (trailing blanks removed) in NAME.txt; the
# run must end through Q with nothing on stderr and one design.
run() {
  status=0
  timeout 10 "$torva" 2> "$1.err" | sed 's/[[:space:]]*$//' > "$1.txt" || status=$?
  expect_eq "$1: status" 0 "$status"
  expect_eq "$1: stderr" "" "$(cat "$1.err")"
  expect_eq "$1: designs" 1 "$(grep -cF "SELECT - (P-Print Data" "$1.txt")"
}

w_si="       Uniformly dist. load (w) kN/m ..........: ? "
P="       Concentrated load (P) Kips ............: ? "
a="       Distance (a) in. ......................: ? "
b="                (b)     ......................: ? "
M1="       Moment (M1) Kip-in. ...................: ? "

# A load entered below zero: 25 kN/m up over 6 m once gave the smallest
# section of the table with a negative Sx req; it is refused, and 25 kN/m
# down designs the beam.
printf '%s\n' C E T D M N B-1 1 250 6 -25 25 Q | run negative
expect_eq "negative load: message" "The load w is entered as its magnitude - it must not be negative." \
  "$(line_after negative.txt "${w_si}-25")"
expect_eq "negative load: asked again" "${w_si}25" \
  "$(line_after negative.txt "The load w is entered as its magnitude - it must not be negative.")"
grep -qxF "*W 14 x 30       42.00   41.61    2.16      16.839" negative.txt ||
  fail "negative load: the beam for 25 kN/m was not designed"
grep -qF -- "-41.54" negative.txt && fail "negative load: a negative Sx req was shown"

# Distances that miss the span: a + b = 230 of 240 is refused once b is
# typed, a is asked again, and a + b = 240 designs the beam.
printf '%s\n' C E T D E N B-2 8 36 240 10 80 150 80 160 Q | run sum
expect_eq "a + b: message" "a + b must equal the span, l = 240." "$(line_after sum.txt "${b}150")"
expect_eq "a + b: asked again from a" "${a}80" \
  "$(line_after sum.txt "a + b must equal the span, l = 240.")"
expect_eq "a + b: then b" "${b}160" "$(sed -n '/^a + b must equal/,$p' sum.txt | sed -n 3p)"
grep -qxF "*W 14 x 22       29.00   22.45    5.28       0.415" sum.txt ||
  fail "a + b: the beam for a = 80, b = 160 was not designed"

# A load of zero stays accepted; an end moment that puts the bottom in
# tension is refused where the formula would miss it (33).
printf '%s\n' C E T D E N B-3 33 36 240 0 -200 200 100 Q | run moment
expect_eq "end moment: zero load taken" "${M1}-200" "$(line_after moment.txt "${P}0")"
expect_eq "end moment: message" \
  "End moment M1 must not be negative: this load case takes tension at the top." \
  "$(line_after moment.txt "${M1}-200")"
expect_eq "end moment: asked again" "${M1}200" \
  "$(line_after moment.txt "End moment M1 must not be negative: this load case takes tension at the top.")"
grep -qxF "*M 12 x 10       10.30    8.42    2.26" moment.txt ||
  fail "end moment: the beam for M1 = 200 was not designed"

# The own weight of a cantilever deflects as a cantilever's: 0.444 in on
# M 12.5 x 11.6 (the simple span's term gave 0.295).
printf '%s\n' C E T D E Y B-4 21 36 240 10 216 24 Q | run cantilever
grep -qxF "*M 12.5 x 11.6   12.80   11.27    2.74       0.444" cantilever.txt ||
  fail "cantilever: the own weight's deflection is not the cantilever's"

# The economy section is the lightest that meets its own Sx req: the
# weight iteration settles on W 16 x 26 (29.05 in^3 with its 26 lb/ft), but
# W 14 x 22 with its own 22 lb/ft needs 28.95 and has 29.0.
printf '%s\n' C E T D E Y B-5 1 36 240 0.0937 Q | run economy
grep -qxF "*W 14 x 22       29.00   28.95    5.28       0.691" economy.txt ||
  fail "economy: W 14 x 22 is not the economy section"
grep -qF "W 16 x 26" economy.txt && fail "economy: W 16 x 26 is still listed"

# With no load but the own weight the own weight still deflects the beam:
# 5 g l^4 / 384 E I on M 3 x 2.9 (g = 2.9/12000, Ix 1.5) is 0.232 in, not 0.
printf '%s\n' C E T D E Y B-8 1 36 240 -0 Q | run weight_alone
grep -qxF "*M 3 x 2.9        1.00    0.07    2.38       0.232" weight_alone.txt ||
  fail "own weight alone: its deflection is not shown"

# A load typed -0 is 0, and a beam that does not deflect shows "none" in
# the schedule's table and a ratio of 1e+300 in its CSV: never an infinity,
# a -0 or a ratio cast out of range (L/-9223372036854775808).
printf '%s\r\n' mark,type,units,weight,Fy,l,w,P,live_limit,live_share \
  Z-1,1,E,N,36,240,-0,,, Z-2,7,E,N,36,240,,-0,, Z-3,1,E,N,36,240,0.1,,360,0 > zero.csv
status=0
timeout 10 "$torva" --csv zero-out.csv zero.csv > zero.txt 2> zero.err || status=$?
expect_eq "zero loads: status" 0 "$status"
expect_eq "zero loads: table" \
  "Z-1     *M 3 x 2.9         0.00    0.00    0.00  0.00 none     bending
Z-2     *M 3 x 2.9         0.00    0.00    0.00  0.00 none     bending
Z-3     *W 16 x 26       720.00   12.00   30.30  0.79 none     bending" "$(sed -n 2,4p zero.txt)"
# (Z-3 deflects under its total load, E = 30,000 ksi; its live share of
# none does not: the live deflection's ratio is 1e+300.)
expect_eq "zero loads: ratios in the CSV" "1e+300, 1e+300, 501.667,1e+300" \
  "$(tail -n +2 zero-out.csv | cut -d, -f20,22 | tr '\n' ' ' | tr -d '\r' | sed 's/ $//')"
grep -qiE 'inf|nan|(^|,)-0(,|$)' zero-out.csv zero.txt && fail "zero loads: a non-finite value or -0 was written"

# A free end is no brace: a bracing spacing equal to a cantilever's length
# leaves its tip free, Cb 1.0, by either method (it gave W 12 x 19 with Cb
# 1.68, and W 12 x 16 with Cb 1.75). The SI span (3 m) is held in single
# precision and the spacing in double, a hair apart; the tip is still the
# free end.
# free_end NAME OPTION... < answers: the design's first checks, as printed.
free_end() {
  local name=$1
  shift
  rm -f TORVA.PRN
  status=0
  timeout 10 "$torva" "$@" > "$name.txt" 2> "$name.err" || status=$?
  expect_eq "$name: status" 0 "$status"
  expect_eq "$name: stderr" "" "$(cat "$name.err")"
  grep -A2 -F "DESIGN CHECKS" TORVA.PRN | sed -n 2,3p | sed 's/[[:space:]]*$//'
}
expect_eq "free end, SI, AISC 360" \
  " *W 14 x 22     bending  Ma      61.45 kN-m  Mn/Ob      72.48 kN-m  ratio 0.848
  W360X32.9              Lb   3.00 m   Cb 1.00  lateral-torsional buckling" \
  "$(printf '%s\n' C E T D M Y B-6 22 345 3 20 P Y Q |
    free_end free_si --check aisc360 --shapes W --unbraced 3)"
expect_eq "free end, classic" \
  "  W 8 x 18      bending  fb  25.72 Ksi  Fb  26.60 Ksi  Lb > Lc, d/Af
                         M     390.91 K-in  Lb   8.00 ft  Lc   4.70 ft  Cb 1.00" \
  "$(printf '%s\n' C E T D E Y B-7 22 50 96 4 P Y Q | free_end free_classic --shapes W --unbraced 8)"
# Braced at its tip as the engineer says, the length takes Cb from its
# moments, 1.75 with none at the tip, and W 12 x 16 carries it.
expect_eq "tip braced, classic" \
  " *W 12 x 16     bending  fb  22.82 Ksi  Fb  24.28 Ksi  Lb > Lc, Lb/rT inelastic
                         M     390.14 K-in  Lb   8.00 ft  Lc   2.94 ft  Cb 1.75" \
  "$(printf '%s\n' C E T D E Y B-7 22 50 96 4 P Y Q |
    free_end tip_braced --shapes W --unbraced 8 --tip-braced)"
grep -qxF "           free ends braced too (--tip-braced)" TORVA.PRN ||
  fail "tip braced: the criteria in force do not say so"

echo "mend runs: all passed"
