#!/usr/bin/env bash
# Beams of the user's choice through the real program: the example
# schedule of docs/beams.md, a beam of four supports in the CSV (a
# reaction column for each), a bad row of type beam on stderr with the
# exit status, the report of such a beam, and the dialogue's --beam with
# its refusals, its table and its report.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
docs=$(cd "$(dirname "$0")/../docs" && pwd)
cd "$scratch"

run() {
  local dir=$1
  shift
  rm -rf "$dir"
  mkdir "$dir"
  status=0
  (cd "$dir" && timeout 20 "$torva" "$@" > out.txt 2> err.txt) || status=$?
}

# --- The example of docs/beams.md -------------------------------------------
cp "$docs/beam-example.csv" .
run example ../beam-example.csv --report
expect_eq "example: status" 0 "$status"
expect_eq "example: stderr" "" "$(cat example/err.txt)"
expect_eq "example: table" "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
C-1      W 12 x 30       738.00   15.38   36.16  0.94 L/642    bending 1
C-2     *W 16 x 26      1003.10   16.82   33.86  0.88 L/385    bending 2
MARK     BEAM            M kN-m    V kN  Sx req  UTIL DEFL.    GOVERNS
K-1     *W 14 x 22        61.45   20.96   28.41  0.98 L/542    bending 3

Combinations: 1 = D + L with L on every span, 2 = D + L with L on span 1,
              3 = D + L

3 beams: 3 designed, 0 not designed" "$(head -n 10 example/out.txt)"
# The report of C-1: the beam, its bracing, its patterns, the reactions
# of W 12 x 30 (1.25 w l of the 0.1 kip/in over both spans with its own
# weight 30/12000 kip/in: 30.75) and their range under the patterns: at
# the end 3/8 of the 0.0425 kip/in of D and own weight, 3.825, with 7/16
# of the L on span 1 (+6.3) or -1/16 of it on span 2 (-0.9).
grep -qF "  THE BEAM - 480.00 in. long, 2 spans" example/TORVA.PRN ||
  fail "example: the report has no beam block"
grep -qF "              w 0.0600 K/in. from x = 0.00 to 480.00 in. - L" example/TORVA.PRN ||
  fail "example: the report names no live load"
grep -qF "    R2        pinned         240.00        30.75 up" example/TORVA.PRN ||
  fail "example: the report has no middle reaction"
grep -qF "  REACTIONS UNDER PATTERN LIVE LOAD, all loads at their full value, up positive" \
  example/TORVA.PRN || fail "example: no reactions under pattern live load"
grep -qF "    R1        pinned       0.00           2.92 to 10.12                    none" \
  example/TORVA.PRN || fail "example: the range of R1"

# The criteria in force state C-2's own bracing, braced every 72 in from
# each support, not the criteria's.
grep -qF "  bending  fb <= Fb, both flanges braced at the supports and at x = 72.00," \
  example/TORVA.PRN || fail "example: the criteria in force do not state the beam's bracing"

# The diagrams and drawings of the example under pattern live load: C-1's
# greatest span moment is that of D (0.04 + 0.0025 own weight) over both
# spans with the L (0.06) on span 1 alone, M = 10.125 x - 0.05125 x^2
# kip-in, 500.08 at x = 98.78 in.
run drawn ../beam-example.csv --report --diagrams --svg .
expect_eq "drawn: status" 0 "$status"
grep -qF "    max     500.08 K-in. sagging at x = 98.78 in., L on span 1" drawn/TORVA.PRN ||
  fail "drawn: the moment diagram is not the envelope of the patterns"
# Every line of these reports within 79 columns (a page's form feed and a
# page number past 9, as the classic printer has them, aside): long case
# names are cut at blanks.
wide=$(awk '{ sub(/^\f/, "") } length > 79 && !/^ +Page [0-9]+ $/' drawn/TORVA.PRN)
expect_eq "drawn: lines past column 79" "" "$wide"
[ -f drawn/C-1_beam.svg ] || fail "drawn: no drawing C-1_beam.svg ($(ls drawn))"
grep -qF "L on span 1</text>" drawn/C-1_beam.svg || fail "drawn: the drawing names no pattern"

# --- Four supports: a reaction column each ----------------------------------
# Three equal spans of 240 in under 0.1 kip/in: 0.4 w l = 9.6 at the ends,
# 1.1 w l = 26.4 inside.
printf '%s\n' "mark,type,Fy,supports,length,w,x,x2" \
  "S-3,beam,36,pin@0 pin@240 pin@480 pin@720,720,0.1,0,720" > three.csv
run three ../three.csv --csv ../three-out.csv
expect_eq "three: status" 0 "$status"
header=$(head -n 1 three-out.csv | tr -d '\r')
case "$header" in
  *",R1,R2,R3,R4,M1,M2,M3,M4,reason,tables") ;;
  *) fail "three: the CSV's reaction columns: $header" ;;
esac
record=$(sed -n 2p three-out.csv | tr -d '\r')
case "$record" in
  *",9.6,26.4,26.4,9.6,,,,,,"*) ;;
  *) fail "three: the reactions of three equal spans: $record" ;;
esac

# --- A bad row of type beam -------------------------------------------------
printf '%s\n' "mark,type,Fy,supports,length,P,x" \
  "OK,beam,36,pin@0 pin@240,240,10,120" \
  "BAD,beam,36,pin@120,240,10,120" > bad.csv
run bad ../bad.csv
expect_eq "bad: status" 1 "$status"
expect_eq "bad: stderr" "../bad.csv:3: column supports: the supports pin@120 leave the beam free to move (a mechanism) - give two pinned supports or a fixed one" "$(cat bad/err.txt)"

# --- The dialogue's --beam ---------------------------------------------------
# Two equal spans of 240 in under 0.1 kip/in of L, a support first out of
# place, a load first off the beam; the classic search takes the support
# moment w l^2 / 8 = 720 kip-in (Sx req 21.82 in^3 at Fy 50).
printf '%s\n' Co Eng Title Date E N B-1 480 "pin@0 pin@500" "pin@0 pin@240 pin@480" 50 \
  W 0.1 0 500 480 L "" "" P Y Q > answers.txt
run dialogue --beam --diagrams < answers.txt
expect_eq "dialogue: status" 0 "$status"
grep -qF "The support pin@500 lies off the beam, from 0 to 480 - place it on the beam." \
  dialogue/out.txt || fail "dialogue: the support off the beam is not refused"
grep -qF "x2 = 500 lies off the beam, from 0 to 480 - end the load on the beam." \
  dialogue/out.txt || fail "dialogue: the load off the beam is not refused"
grep -qF "              Load Case beam - 2 SPANS - 50 KSI" dialogue/out.txt ||
  fail "dialogue: no case line of the beam"
grep -qE '^\*W 14 x 22 +29\.00 +21\.82 ' dialogue/out.txt ||
  fail "dialogue: the classic table of the beam"
grep -qF "  THE BEAM - 480.00 in. long, 2 spans" dialogue/TORVA.PRN ||
  fail "dialogue: the report has no beam block"
# Its diagrams under pattern live load: one span loaded alone, (7/16)^2 w
# l^2 / 2 = 551.25 kip-in at 7/16 l.
grep -qF "    max     551.25 K-in. sagging at x = 105.00 in., L on span 1" dialogue/TORVA.PRN ||
  fail "dialogue: the moment diagram is not the envelope of the patterns"
# --beam is for the dialogue alone.
run refused --beam ../three.csv
expect_eq "refused: status" 2 "$status"
grep -qF -- "--beam is for the dialogue" refused/err.txt || fail "refused: $(cat refused/err.txt)"
echo "beams_run: OK"
