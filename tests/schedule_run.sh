#!/usr/bin/env bash
# Schedules through the real program: the README's example schedule; a beam
# of one row against the dialogue with the same answers (the same report,
# byte for byte); a beam of two rows against a hand superposition; a file
# as a spreadsheet writes it; every kind of bad row with its message, its
# line in the table and the exit status; files that cannot serve; --csv
# and --report; no progress line when stderr is no terminal.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
examples=$(cd "$(dirname "$0")/../docs" && pwd)
cd "$scratch"

# run NAME ARGS...: the program in NAME/ (made fresh), stdout in out.txt,
# stderr in err.txt, the status in $status.
run() {
  local dir=$1
  shift
  rm -rf "$dir"
  mkdir "$dir"
  status=0
  (cd "$dir" && timeout 20 "$torva" "$@" > out.txt 2> err.txt) || status=$?
}

# The tables every run here uses, as the outputs name them: the check value
# of BEAMTAB.DAT from the text of its terminating record, that of
# BEAMPROP.DAT from its header (a little-endian word at byte 24). Every run
# reads both, the properties table for the k of the web checks.
tables_dir=$(cd "$(dirname "$torva")" && pwd -P)
beam_check=$(tail -c 34 "$tables_dir/BEAMTAB.DAT" | cut -c14-21)
props_check=$(od -An -tx4 -j24 -N4 "$tables_dir/BEAMPROP.DAT" | tr -d ' ' | tr a-f A-F)
beam_tables="beam table $tables_dir/BEAMTAB.DAT, check value $beam_check"
both_tables="$beam_tables; properties table $tables_dir/BEAMPROP.DAT, check value $props_check"

# without_tables FILE: a schedule's TORVA.PRN without the lines that name
# its tables above each closing rule, as the dialogue's report has none.
without_tables() {
  grep -vE '^  (Beam|Properties) table (/|\.\.\./).*, (check value [0-9A-F]{8}|no check value)$' "$1"
}

# expect_table WHAT PREFIX PATH SUFFIX LINE: LINE is PREFIX PATH SUFFIX,
# or, where that passes 79 columns, PREFIX "..." the end of PATH from a
# directory on, and SUFFIX, in 79 columns at most.
expect_table() {
  local whole="$2$3$4"
  if [ ${#whole} -le 79 ]; then
    expect_eq "$1" "$whole" "$5"
  else
    local tail=${5#"$2..."}
    tail=${tail%"$4"}
    [[ ${#5} -le 79 && "$5" == "$2..."*"$4" && "$3" == *"$tail" && "$tail" == /* ]] ||
      expect_eq "$1 (shortened)" "$whole" "$5"
  fi
}

# summary DIR: the summary line of the table, the line before the tables.
summary() {
  grep -B 1 '^Tables: ' "$1/out.txt" | head -n 1
}

# joined DIR: DIR/out.txt with the lines of its tables (one table a line,
# each broken at blanks within 79 columns, the later lines under the first)
# joined again into the one "Tables: " line of $both_tables; also written
# into DIR/joined.txt.
joined() {
  awk '/^Tables: / { t = $0; on = 1; next }
       on && /^        [^ ]/ { sub(/^        /, ""); t = t " " $0; next }
       on { print t; on = 0 }
       { print }
       END { if (on) print t }' "$1/out.txt" | tee "$1/joined.txt"
}

# tables_of DIR: the tables of DIR's table, joined.
tables_of() {
  joined "$1" | grep '^Tables: '
}

# line_of DIR MARK: the table line of the beam MARK.
line_of() {
  grep -E "^$2 " "$1/out.txt" || true
}

# --- The README's example schedule -----------------------------------------
# The worked example of the README (W 16 x 26), the textbook beam of 35 ft
# under 0.45 + 0.75 kip/ft at Fy 50 (W 18 x 40 without criteria, W 21 x 44
# with its live load held to span/360 on 0.625 of the loads, W shapes
# only), a beam of two rows and an SI beam.
cp "$examples/schedule-example.csv" .
run example ../schedule-example.csv --csv ../example.csv
expect_eq "example: status" 0 "$status"
expect_eq "example: stderr" "" "$(cat example/err.txt)"
joined example > /dev/null
holds example/joined.txt "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending
T-1     *W 18 x 40      2205.00   21.00   66.82  0.98 L/190    bending
T-2     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection
B-2     *W 18 x 35      1320.00   17.00   55.56  0.96 L/510    bending
MARK     BEAM            M kN-m    V kN  Sx req  UTIL DEFL.    GOVERNS
R-1     *W 16 x 31       114.55   76.36   42.36  0.90 L/451    bending

5 beams: 5 designed, 0 not designed
Tables: $both_tables
" "the example's table"
expect_eq "example: CSV records" 6 "$(grep -c $'\r$' example.csv)"
expect_eq "example: CSV header" \
  "mark,line,rows,types,units,weight,Fy,l,loads,status,section,Sx,Sx_req,M,V,fv,Fv,Lc,deflection_total_E30000,span_ratio_total_E30000,deflection_live_E29000,span_ratio_live_E29000,deflection_total_E29000,span_ratio_total_E29000,Fy_req,compact,utilisation,governs,criteria,Lb,Cb,fb,Fb,bending_use,shear_use,live_use,total_use,load_multiple,multiple_governs,longest_span,span_governs,R1,R2,R3,M1,M2,reason,tables" \
  "$(head -n 1 example.csv | tr -d '\r')"
# The beam of two rows: its loads as typed; 6 significant digits of each
# value worked out (Fv 0.4 x 36 = 14.4, the deflection of 8/17 in at
# span/510, the reactions 17 and 17 kips, which single-precision work gives
# as 14.400001, 509.99999 and 17.000000179); E = 30,000 ksi the classic
# dX, no limit checked.
expect_eq "example: the beam of two rows in the CSV" \
  "B-2,5,2,1+7,E,N,36,240,1: w=0.1; 7: P=10,designed,W 18 x 35,57.6,55.5556,1320,17,3.20151,14.4,6.33333,0.470588,510,,,,,34.7222,Y,0.964506,bending,,,,,,,,,,,,,,17,17,,,,,\"$both_tables\"" \
  "$(grep '^B-2,' example.csv | tr -d '\r')"
[ ! -e example/TORVA.PRN ] || fail "example: TORVA.PRN without --report"

# --capacity: the chosen section's load multiple and longest span in the
# CSV (the table stays as it is). By hand: W 16 x 26 carries
# 38.4 x 0.66 x 36 / 720 = 1.2672 times the loads and w l^2 / 8 = 912.384
# at 270.168 in; W 18 x 35 under the two rows of B-2 carries
# 1368.576 / 1320 = 1.0368 times both and spans 245.6676 in
# (0.0125 l^2 + 2.5 l = 1368.576); bending governs all four.
run capacity ../schedule-example.csv --capacity --csv ../capacity.csv
expect_eq "capacity: status" 0 "$status"
cmp -s example/out.txt capacity/out.txt || fail "capacity: --capacity changed the table"
expect_eq "capacity: B-1" "B-1,1.2672,bending,270.168,bending" \
  "$(grep '^B-1,' capacity.csv | tr -d '\r' | cut -d, -f1,38-41)"
expect_eq "capacity: B-2" "B-2,1.0368,bending,245.668,bending" \
  "$(grep '^B-2,' capacity.csv | tr -d '\r' | cut -d, -f1,38-41)"

# --check aisc360: the beams of one row by the AISC 360 method, as the
# dialogue designs them (the comparison with the dialogue below). W 16 x 26,
# braced, Mn / Omega = 36 x 44.2 / 1.67 = 952.81 kip-in against 720: 0.76;
# Sx req stays the classic 720 / 23.76. The beam of two rows on the exact
# sum of its rows: M = 720 + 600 = 1320 kip-in against W 18 x 35's
# 36 x 66.5 / 1.67 = 1433.53: 0.92 (W 16 x 31, Zx 54, takes 1164.07). The
# web of W 16 x 26 governs by a little: each 12 kip reaction on k = 0.747 in
# against J10-3 36 x 0.25 x 3.5 x 0.747 / 1.50 = 15.687 kips, 0.765.
run aisc ../schedule-example.csv --check aisc360
expect_eq "aisc360: status" 0 "$status"
expect_eq "aisc360: the tables" "Tables: $both_tables" "$(tables_of aisc)"
expect_eq "aisc360: B-1" "B-1     *W 16 x 26       720.00   12.00   30.30  0.76 L/501    web" \
  "$(line_of aisc B-1)"
expect_eq "aisc360: B-2" "B-2     *W 18 x 35      1320.00   17.00   55.56  0.92 L/510    bending" \
  "$(line_of aisc B-2)"
expect_eq "aisc360: stderr" "" "$(cat aisc/err.txt)"

# --- Cells with their units -------------------------------------------------
# The README's example as 20 ft under 1.2 kip/ft at 36 ksi is the same beam
# (W 16 x 26, L/501); in an SI row 6096 mm under 1.75127 kN/m is 240 in
# under 0.01 kip/in. A cantilever of 8 ft braced every 96 in is braced at 8
# ft, as a bare 8 says; 96 bare is 96 ft, the flange braced at its support
# alone.
printf '%s\r\n' "mark,type,units,Fy,l,w,P,unbraced,live_limit" \
  "U-1,1,E,36 ksi,20 ft,1.2 kip/ft,,," "U-2,1,E,36,240,0.1,,," \
  "C-1,22,E,50,96,,5 kips,96 in,240" "C-2,22,E,50,8 ft,,5,8,240" "C-3,22,E,50,96,,5,96,240" \
  > units.csv
run units ../units.csv --csv ../units-out.csv
expect_eq "units: status" 0 "$status"
expect_eq "units: U-1 as U-2" "$(line_of units U-2 | cut -c9-)" "$(line_of units U-1 | cut -c9-)"
expect_eq "units: C-1 as C-2" "$(line_of units C-2 | cut -c9-)" "$(line_of units C-1 | cut -c9-)"
expect_eq "units: the bracing in the CSV" \
  "C-1,--live-limit 240 --unbraced 8|C-2,--live-limit 240 --unbraced 8|C-3,--live-limit 240 --unbraced 96" \
  "$(grep '^C-' units-out.csv | cut -d, -f1,29 | tr -d '\r' | paste -sd '|')"
printf '%s\r\n' "mark,type,l,w,Fy" "Y,1,20 yd,0.1,36" > yards.csv
run yards ../yards.csv
expect_eq "units: a unit of another kind" \
  '../yards.csv:2: column l: "20 yd": yd is no unit of length - give l in in, or with one of in, ft, mm, cm, m' \
  "$(cat yards/err.txt)"

# A file saved with ";" between fields and "," as the decimal mark designs
# as the same file with commas does.
printf '%s\r\n' "mark;type;units;Fy;l;w;P;unbraced;live_limit;note" \
  'U-2;1;E;36;240;0,1;;;;"roof; east"' "C-2;22;E;50;8 ft;;5;8;240;" > semicolons.csv
run semicolons ../semicolons.csv
expect_eq "semicolons: status" 0 "$status"
expect_eq "semicolons: U-2" "$(line_of units U-2)" "$(line_of semicolons U-2)"
expect_eq "semicolons: C-2" "$(line_of units C-2)" "$(line_of semicolons C-2)"

# --- A beam of two rows against a hand superposition ------------------------
# 0.1 kip/in and 10 kips at the centre of 240 in, Fy 36: M = 720 + 600 =
# 1320 kip-in, V = 12 + 5 = 17 kips, Sx req = 1320 / 23.76 = 55.56 in^3,
# W 18 x 35 (Sx 57.6, Ix 510): deflection 5 w l^4/(384 E I) + P l^3/(48 E I)
# = 0.282353 + 0.188235 = 0.470588 in, span/deflection 510. The rows may
# stand apart in the file and in either order.
printf '%s\r\n' "mark,type,l,w,P,Fy" "B,7,240,,10,36" "X,1,240,0.1,,36" "B,1,240,0.1,,36" > two.csv
run two ../two.csv
expect_eq "two rows: status" 0 "$status"
expect_eq "two rows: line" "B       *W 18 x 35      1320.00   17.00   55.56  0.96 L/510    bending" \
  "$(line_of two B)"

# --- A row and the dialogue with the same answers ---------------------------
# Each case is one beam: mark, units, weight, load type, Fy and the
# quantities in the order the dialogue asks them. The dialogue is answered
# with an empty company, engineer and date and the schedule's file name as
# the title, then P and Y; the schedule is run with --report. TORVA.PRN
# must come out the same, byte for byte.
columns=(mark type units weight Fy l w w1 w2 W P P1 P2 M M1 M2 a b c)
# mark|units|weight|type|Fy|name=value ...
same=(
  "B-1|E|N|1|36|l=240 w=0.1"
  "B-2|E|Y|8|50|l=300 P=12 a=100 b=200"
  "B-3|M|Y|14|250|l=6 P=40 a=2 b=4"
  "B-4|E|Y|20|36|l=120 w=0.05 M=-30"
  "B-5|M|N|26|345|l=4 P=20 a=1.5"
  "B-6|E|Y|29|36|l=240 w=0.08"
  "B-7|E|N|33|36|l=240 P=10 M1=100 M2=50"
  "B-8|E|Y|6|36|l=240 w1=0.1 w2=0.05 a=60 b=120 c=60"
  "B-9|M|Y|4|250|l=7.5 w=20 a=1.5 b=4 c=2"
  "Träger Ü1|E|Y|22|36|l=96 P=5"
  "B-11|E|Y|11|36|l=300 P1=10 P2=6 a=60 b=90"
)
n=0
for case in "${same[@]}"; do
  IFS='|' read -r mark units weight type fy quantities <<< "$case"
  n=$((n + 1))
  declare -A value=([mark]="$mark" [type]="$type" [units]="$units" [weight]="$weight" [Fy]="$fy")
  answers=("" "" "row$n.csv" "" "$units" "$weight" "$mark" "$type" "$fy")
  for pair in $quantities; do
    value[${pair%%=*}]=${pair#*=}
    answers+=("${pair#*=}")
  done
  answers+=(P Y Q)
  header=$(IFS=,; echo "${columns[*]}")
  row=""
  for column in "${columns[@]}"; do row+="${value[$column]:-},"; done
  printf '%s\n%s\n' "$header" "${row%,}" > "row$n.csv"
  unset value

  # Without options, with --capacity on both sides (the same capacity
  # block) and under --check aisc360 (the same search and report).
  for extra in "" --capacity "--check aisc360" "--check aisc360 --capacity"; do
    d="dialogue$n${extra// /}" s="schedule$n${extra// /}"
    rm -rf "$d" "$s" && mkdir "$d" "$s"
    # shellcheck disable=SC2086 # no option is no argument
    printf '%s\n' "${answers[@]}" | (cd "$d" && timeout 10 "$torva" $extra > screen.txt 2> err.txt) ||
      fail "$mark $extra: the dialogue failed: $(cat "$d/err.txt")"
    cp "row$n.csv" "$s/"
    status=0
    # shellcheck disable=SC2086
    (cd "$s" && timeout 10 "$torva" $extra --report "row$n.csv" > out.txt 2> err.txt) || status=$?
    expect_eq "$mark $extra: status" 0 "$status"
    [ -s "$d/TORVA.PRN" ] || fail "$mark $extra: the dialogue printed nothing"
    # The same but for the lines naming the tables, at its end.
    # (A path too long for its line gives way at its front to "...".)
    expect_table "$mark $extra: the report's beam table" \
      "  Beam table " "$tables_dir/BEAMTAB.DAT" ", check value $beam_check" \
      "$(grep '^  Beam table ' "$s/TORVA.PRN")"
    expect_table "$mark $extra: the report's last line" \
      "  Properties table " "$tables_dir/BEAMPROP.DAT" ", check value $props_check" \
      "$(tail -n 1 "$s/TORVA.PRN")"
    without_tables "$s/TORVA.PRN" > "$s/without.prn"
    cmp "$d/TORVA.PRN" "$s/without.prn" ||
      fail "$mark $extra: the schedule's report differs from the dialogue's: $(diff "$d/TORVA.PRN" "$s/without.prn" | head -5)"
  done
  grep -qF "CAPACITY OF EACH SECTION" "schedule$n--capacity/TORVA.PRN" ||
    fail "$mark: no capacity block with --capacity"
  rm "row$n.csv"
done

# --- Design criteria ---------------------------------------------------------
# The textbook beam under the criteria of its columns or of the command
# line: W 21 x 44, and W 18 x 50 with the depth held to 18 in; the README's
# worked example beside it stays W 16 x 26 without criteria.
printf '%s\n' "mark,type,l,w,Fy,live_limit,live_share,shapes,max_depth" \
  "B-1,1,240,0.1,36" "T-1,1,420,0.1,50,360,0.625,W" "T-2,1,420,0.1,50,360,0.625,W,18" > crit.csv
run crit ../crit.csv
expect_eq "criteria: status" 0 "$status"
expect_eq "criteria: B-1" "B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending" \
  "$(line_of crit B-1)"
expect_eq "criteria: T-1" "T-1     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection" \
  "$(line_of crit T-1)"
expect_eq "criteria: T-2" "T-2      W 18 x 50      2205.00   21.00   66.82  0.94 L/384    live deflection" \
  "$(line_of crit T-2)"
printf '%s\n' "mark,type,l,w,Fy" "T-1,1,420,0.1,50" > textbook.csv
run options --live-limit 360 --live-share 0.625 --shapes W ../textbook.csv
expect_eq "criteria of the command line: T-1" \
  "T-1     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection" \
  "$(line_of options T-1)"
run depth --live-limit 360 --live-share 0.625 --shapes W --max-depth 18 ../textbook.csv
expect_eq "criteria of the command line, depth: T-1" \
  "T-1      W 18 x 50      2205.00   21.00   66.82  0.94 L/384    live deflection" \
  "$(line_of depth T-1)"
# A row's own criteria take the place of the command line's.
printf '%s\n' "mark,type,l,w,Fy,max_depth" "T-1,1,420,0.1,50,18" > deeper.csv
run deeper --live-limit 360 --live-share 0.625 --shapes W ../deeper.csv
grep -qE '^T-1 +W 18 x 50 ' deeper/out.txt || fail "a row's max_depth: $(cat deeper/out.txt)"

# The dialogue under the options and a row under the same criteria give the
# same report, byte for byte; and a beam of two rows under criteria prints
# its design checks too.
rm -rf cdialogue cschedule && mkdir cdialogue cschedule
printf '%s\n' "" "" "crit1.csv" "" E Y T-1 1 50 420 0.1 P Y Q |
  (cd cdialogue && timeout 20 "$torva" --live-limit 360 --live-share 0.625 --shapes W > screen.txt 2> err.txt) ||
  fail "criteria dialogue: $(cat cdialogue/err.txt)"
printf '%s\n' "mark,type,units,weight,Fy,l,w,live_limit,live_share,shapes" \
  "T-1,1,E,Y,50,420,0.1,360,0.625,W" > cschedule/crit1.csv
status=0
(cd cschedule && timeout 20 "$torva" --report crit1.csv > out.txt 2> err.txt) || status=$?
expect_eq "criteria row: status" 0 "$status"
without_tables cschedule/TORVA.PRN > cschedule/without.prn
cmp cdialogue/TORVA.PRN cschedule/without.prn ||
  fail "criteria row: the report differs from the dialogue's: $(diff cdialogue/TORVA.PRN cschedule/without.prn | head -5)"
printf '%s\n' "mark,type,l,w,P,Fy,total_limit" "C,1,240,0.1,,36,360" "C,7,240,,10,36,360" > ctwo.csv
run ctwo --report ../ctwo.csv
expect_eq "criteria, two rows: status" 0 "$status"
grep -qF " DESIGN CHECKS" ctwo/TORVA.PRN || fail "criteria, two rows: no design checks"
grep -qF "Loads superposed" ctwo/TORVA.PRN || fail "criteria, two rows: no remark"

# --- A file as a spreadsheet saves it -----------------------------------------
# A byte-order mark, CRLF, quoted fields, a doubled quote in a mark, a comma
# in a note, columns in another order and case, empty rows of commas, and
# the defaults of the command line for units, weight and Fy.
{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' '"Note","L","W","w","Type","MARK","FY"' '"roof, east",240,,0.1,1,"B ""1""",' \
    ',,,,,,' '"",420,,"0.1",1,T-1,50'
} > sheet.csv
run sheet --fy 36 --weight n --units e ../sheet.csv
expect_eq "spreadsheet: status" 0 "$status"
expect_eq "spreadsheet: B \"1\"" 'B "1"   *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending' \
  "$(grep -F 'B "1"' sheet/out.txt)"
expect_eq "spreadsheet: T-1" "T-1     *W 18 x 40      2205.00   21.00   66.82  0.98 L/190    bending" \
  "$(line_of sheet T-1)"

# --- Bad rows ------------------------------------------------------------------
# Each case: the rows under the header and the stderr line of the fault
# (the file named as on the command line, ../bad.csv). The table line of
# its beam says the same after the mark and "not designed - ", cut to 79
# columns. Every other beam of the file is designed.
bad_header="mark,type,units,weight,Fy,l,w,P,a,b,M,M1,M2,live_limit,live_share,total_limit,shapes"
# (Too strong for any section: 10 x 2400^2 / 8 / (0.66 x 36) = 303030.30 in^3.)
# rows (\n between) | stderr
bad=(
  "X,1,E,N,36,240,abc|bad.csv:3: column w: \"abc\" is not a number - give w in kips/in"
  "X,1,E,N,36,240,|bad.csv:3: column w: is empty - load type 1 asks l and w"
  "X,1,E,N,36,,0.1|bad.csv:3: column l: is empty - load type 1 asks l and w"
  "X,40,E,N,36,240,0.1|bad.csv:3: column type: load type 40 is not one of 1 to 33 - give the number of its beam diagram"
  "X,1,SI,N,36,240,0.1|bad.csv:3: column units: \"SI\" is neither E nor M - write E for English or M for SI units"
  "X,1,E,yes,36,240,0.1|bad.csv:3: column weight: \"yes\" is neither Y nor N - write Y to include the beam's own weight or N to leave it out"
  "X,1,E,N,,240,0.1|bad.csv:3: column Fy: is empty - give the yield strength in ksi, or --fy for every row"
  "X,1,E,N,345,240,0.1|bad.csv:3: column Fy: the yield strength must be from 25 to 100 ksi in English units (Fy = 345)"
  "X,1,M,N,250,6,-25|bad.csv:3: column w: The load w is entered as its magnitude - it must not be negative (w = -25)"
  "X,8,E,N,36,240,,10,80,170|bad.csv:3: column a: a + b must equal the span, l = 240"
  "X,1,E,N,36,240,0.1,10|bad.csv:3: column P: load type 1 takes no P - it asks l and w; leave this cell empty"
  ",1,E,N,36,240,0.1|bad.csv:3: column mark: is empty - give each row the mark of its beam"
  "X,1,E,N,36,240,\"0.1\"x|bad.csv:3: column w: text follows the closing quote of a quoted field - put the whole field in quotes"
  "X,1,E,N,36,240,0.1,,,,,,,,,,,5|bad.csv:3: field 18: has no column in the header - name its column there or leave it empty"
  "X,1,E,N,36,240,0.1\nX,7,E,N,36,250,,10|bad.csv:4: column l: beam X has the span 240 on line 3 - the rows of a beam share their span (this row: 250)"
  "X,1,E,N,36,240,0.1\nX,19,E,N,36,240,0.1|bad.csv:4: column type: load type 19 (a cantilever) cannot join load type 1 (a simple span) of beam X on line 3 - the rows of a beam share its supports"
  "X,1,E,N,36,240,0.1\nX,7,E,N,50,240,,10|bad.csv:4: column Fy: beam X has Fy 36 on line 3 - the rows of a beam share one yield strength (this row: 50)"
  "X,1,E,N,36,2400,10|bad.csv:3: beam X: no section of the table is strong enough (Sx req 303030.30 in3) - check the loads and the span"
  "X,1,M,N,250,1e38,1|bad.csv:3: column l: too large in inches and kips - give a smaller number"
  "X,4,E,N,36,240,0.1,,60,120,,,|bad.csv:3: column c: is empty - load type 4 asks l, w, a, b and c"
  "X,1,E,N,36,240,0.1,,,,,,,,0.5|bad.csv:3: column live_share: needs a live_limit - the share is of the live-load limit"
  "X,1,E,N,36,240,0.1,,,,,,,,,,HP|bad.csv:3: column shapes: takes W, M, S, C and MC, not \"HP\""
  "X,1,E,N,36,240,0.1,,,,,,,360\nX,7,E,N,36,240,,10,,,,,,240|bad.csv:4: column live_limit: beam X is designed under other criteria on line 3 - the rows of a beam share their criteria"
  "X,1,E,N,36,240,10,,,,,,,,,,C|bad.csv:3: beam X: no section of the table passes every check - check the loads and the criteria"
)
for case in "${bad[@]}"; do
  IFS='|' read -r rows want_err <<< "$case"
  mark=X
  [ "${rows:0:1}" = "," ] && mark=""
  line=${want_err#bad.csv:}
  want_line=$(printf '%-7s not designed - line %s, %s' "$mark" "${line%%:*}" "${line#*: }")
  printf '%s\nOK,1,E,N,36,240,0.1\n%b\nOK2,7,E,N,36,240,,10\n' "$bad_header" "$rows" > bad.csv
  run bad ../bad.csv
  expect_eq "bad row [$rows]: status" 1 "$status"
  expect_eq "bad row [$rows]: stderr" "../$want_err" "$(cat bad/err.txt)"
  # The whole of why, broken at words into lines under the first.
  said=$(awk '/not designed -/ { on = 1; printf "%s", $0; next }
              on && /^        [^ ]/ { sub(/^        /, " "); printf "%s", $0; next }
              { on = 0 }' bad/out.txt)
  expect_eq "bad row [$rows]: its lines" "$want_line" "$said"
  expect_eq "bad row [$rows]: OK designed" "OK      *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending" \
    "$(line_of bad OK)"
  grep -qE '^OK2 +\*' bad/out.txt || fail "bad row [$rows]: OK2 not designed"
  # The beams' lines, and those of the tables by their whole paths.
  awk 'length > 79 { exit 1 }' bad/out.txt || fail "bad row [$rows]: a line wider than 79 columns"
  expect_eq "bad row [$rows]: the tables" "Tables: $both_tables" "$(tables_of bad)"
done

# A schedule of bad rows only still runs to the end, every row named.
printf '%s\n' "$bad_header" "A,1,E,N,36,240,x" ",7" "C,99" "D,1,E,N,36,240,0.1,5" > allbad.csv
run allbad ../allbad.csv
expect_eq "all bad: status" 1 "$status"
expect_eq "all bad: stderr lines" 4 "$(wc -l < allbad/err.txt)"
expect_eq "all bad: summary" "4 beams: 0 designed, 4 not designed" "$(summary allbad)"
expect_eq "all bad: lines" 4 "$(grep -c 'not designed - line' allbad/out.txt)"

# --- Files that cannot serve: status 2, one line, nothing designed ------------
mkdir adir
printf '' > empty.csv
printf 'mark,type,span\nB,1,240\n' > header.csv
printf '\n,,\n\n' > blank.csv
# file | stderr
unusable=(
  "none.csv|torva: none.csv: cannot be read - No such file or directory; give the path of a schedule file"
  "adir|torva: adir: cannot be read - Is a directory; give the path of a schedule file"
  "empty.csv|torva: empty.csv: has no header row - a schedule begins with a row naming its columns, such as mark,type,l,w"
  "blank.csv|torva: blank.csv: has no header row - a schedule begins with a row naming its columns, such as mark,type,l,w"
  "header.csv|torva: header.csv: line 1: the header names no column \"span\" - the columns are mark, type, l, w, w1, w2, W, P, P1, P2, M, M1, M2, a, b, c, units, weight, Fy, live_limit, total_limit, live_share, unbraced, tip_braced, shapes, max_depth, min_depth, source, bearing, load_bearing, supports, length, x, x2, braces, brace_spacing and note"
)
for case in "${unusable[@]}"; do
  IFS='|' read -r file want_err <<< "$case"
  status=0
  timeout 10 "$torva" --csv out.csv "$file" > out.txt 2> err.txt || status=$?
  expect_eq "$file: status" 2 "$status"
  expect_eq "$file: stderr" "$want_err" "$(cat err.txt)"
  expect_eq "$file: stdout" "" "$(cat out.txt)"
  [ ! -e out.csv ] || fail "$file: a CSV output was written"
done
# A header and no rows: no beam, nothing wrong.
printf 'mark,type,l\n' > norows.csv
run norows ../norows.csv
expect_eq "no rows: status" 0 "$status"
expect_eq "no rows: table" "
0 beams: 0 designed, 0 not designed
Tables: $both_tables" "$(joined norows)"

# A beam table that cannot serve (an empty one in the working directory,
# which is looked at first): status 2 and the table's own message.
rm -rf notable && mkdir notable
: > notable/BEAMTAB.DAT
status=0
(cd notable && timeout 10 "$torva" ../two.csv > out.txt 2> err.txt) || status=$?
expect_eq "no table: status" 2 "$status"
grep -qE "^torva: .*BEAMTAB.DAT: " notable/err.txt || fail "no table: $(cat notable/err.txt)"
expect_eq "no table: stdout" "" "$(cat notable/out.txt)"

# --- Outputs that cannot be written ----------------------------------------
# Found before the first beam is designed: nothing designed, nothing written.
# (tests/outputs_run.sh has the outputs that would destroy a file.)
run csvdir --csv . ../two.csv
expect_eq "CSV into a directory: status" 2 "$status"
expect_eq "CSV into a directory: stderr" \
  "torva: .: cannot be written - Is a directory; name a file in a folder you can write to" \
  "$(cat csvdir/err.txt)"
expect_eq "CSV into a directory: stdout" "" "$(cat csvdir/out.txt)"
rm -rf prndir && mkdir -p prndir/TORVA.PRN
status=0
(cd prndir && timeout 10 "$torva" --report ../two.csv > out.txt 2> err.txt) || status=$?
expect_eq "TORVA.PRN a directory: status" 2 "$status"
expect_eq "TORVA.PRN a directory: stderr" \
  "torva: TORVA.PRN cannot be written - Is a directory; no beam is designed" "$(cat prndir/err.txt)"
expect_eq "TORVA.PRN a directory: stdout" "" "$(cat prndir/out.txt)"
status=0
timeout 10 "$torva" two.csv > /dev/full 2> err.txt || status=$?
expect_eq "stdout full: status" 4 "$status"
expect_eq "stdout full: stderr" "torva: cannot write the schedule to stdout - No space left on device" \
  "$(cat err.txt)"

# --- --report: every designed beam on a page of its own ---------------------
run report --report ../schedule-example.csv
expect_eq "report: status" 0 "$status"
# Five beams, the one under criteria (T-2, 195 lines) on sheets 3 to 7 of
# at most 60 lines, each with its header.
expect_eq "report: pages" 9 "$(grep -c 'Page [0-9]' report/TORVA.PRN)"
expect_eq "report: form feeds" 8 "$(tr -cd '\f' < report/TORVA.PRN | wc -c)"
sheets_ok report/TORVA.PRN "report"
grep -qF "  Criteria: --live-limit 360 --live-share 0.625 --shapes W" report/TORVA.PRN ||
  fail "report: the beam under criteria has no criteria in its page header"
grep -qF "Loads superposed: M, V and dx are the extremes of their sum" report/TORVA.PRN ||
  fail "report: the beam of two rows has no remark"
# The page header: the schedule's name as the title, no company, engineer
# or date; with --company, --engineer, --title and --date those, on every
# page, a control character escaped.
expect_eq "report: a header without the options" \
  "  Company:                                            Engineer :
  Title  : ../schedule-example.csv                    Date     :" \
  "$(grep -m 1 -A 1 '^  Company:' report/TORVA.PRN | sed 's/ *$//')"
run headed --report --company "Brix Engineering" --engineer "J. Doe" --title "Floor 2"$'\a' \
  --date 1987-06-01 ../schedule-example.csv
expect_eq "headed: status" 0 "$status"
expect_eq "headed: every page" 9 "$(grep -c '^  Company: Brix Engineering  *Engineer : J. Doe$' headed/TORVA.PRN)"
expect_eq "headed: the title and date" 9 \
  "$(grep -cF '  Title  : Floor 2\x07                                Date     : 1987-06-01' headed/TORVA.PRN)"
# Run again into the same file: the first page begins with a form feed.
(cd report && timeout 10 "$torva" --report ../schedule-example.csv > /dev/null)
expect_eq "report twice: form feeds" 17 "$(tr -cd '\f' < report/TORVA.PRN | wc -c)"

# --- --diagrams and --svg DIR: the reactions, diagrams and drawing of each beam
# Every designed beam's report ends with its block, after its capacity
# block; each gets a drawing named by its mark, whose title block names the
# section and the check that govern as the table does. B-2, the beam of two
# rows, by hand: 0.1 kip/in and 10 kips at the centre of 240 in, 12 + 5 =
# 17 kips at each support, 720 + 600 = 1320 kip-in, deflection 0.470588 in.
mkdir drawings
run drawn --report --capacity --diagrams --svg ../drawings ../schedule-example.csv
expect_eq "drawn: status" 0 "$status"
expect_eq "drawn: stderr" "" "$(cat drawn/err.txt)"
cmp -s example/out.txt drawn/out.txt || fail "drawn: the table changed"
expect_eq "drawn: blocks" 5 "$(grep -c '^REACTIONS AND DIAGRAMS - ' drawn/TORVA.PRN)"
awk '/CAPACITY OF EACH SECTION/ { c = NR } /^REACTIONS AND DIAGRAMS/ { if (c == 0) exit 1; c = 0 }' \
  drawn/TORVA.PRN || fail "drawn: a block stands before its capacity block"
grep -qxF "REACTIONS AND DIAGRAMS - W 18 x 35" drawn/TORVA.PRN || fail "drawn: no block of B-2"
expect_eq "drawn: files" "B-1_load_type_1.svg B-2_load_types_1+7.svg R-1_load_type_1.svg T-1_load_type_1.svg T-2_load_type_1.svg" \
  "$(ls drawings | tr '\n' ' ' | sed 's/ $//')"
python3 - drawings <<'PY' || fail "drawn: the drawings"
import os, sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
def texts(name):
    root = ET.parse(os.path.join(sys.argv[1], name)).getroot()
    assert float(root.get("height")) <= 800, (name, root.get("height"))
    return {e.get("id"): e.text for e in root.iter(ns + "text") if e.get("id")}
b2 = texts("B-2_load_types_1+7.svg")
want = {
    "chosen": "Chosen section W 18 x 35: bending governs, utilisation 0.965",
    "reaction-1": "R1 17.00 Kips up",
    "reaction-2": "R2 17.00 Kips up",
    "moment-max": "max 1320.00 K-in. sagging at x = 120.00 in.",
    "deflection-max": "max 0.471 in. down at x = 120.00 in.",
}
for key, text in want.items():
    assert b2.get(key) == text, (key, b2.get(key))
t2 = texts("T-2_load_type_1.svg")
assert t2["chosen"] == "Chosen section W 21 x 44: live deflection governs, utilisation 0.888", t2
assert t2["criteria"] == ("Criteria: the classic allowable stresses, --live-limit 360 "
                          "--live-share 0.625 --shapes W"), t2
PY
grep -q "Beam B-2 - load types 1+7 - W 18 x 35" drawings/B-2_load_types_1+7.svg ||
  fail "drawn: the title of the beam of two rows"
# A drawing that cannot be written is said, the others are written, and
# the run ends with status 2.
rm drawings/*
mkdir drawings/B-1_load_type_1.svg
run lost --svg ../drawings ../schedule-example.csv
expect_eq "lost drawing: status" 2 "$status"
expect_eq "lost drawing: stderr" \
  "../schedule-example.csv:2: beam B-1: the drawing cannot be written: ../drawings/B-1_load_type_1.svg: Is a directory; check that the folder given with --svg exists and can be written" \
  "$(cat lost/err.txt)"
expect_eq "lost drawing: the others" 5 "$(ls drawings | wc -l)"

# A bracing spacing no shorter than the beam (96 typed meaning inches, on
# a beam of 8 ft) braces it at the supports alone: its criteria in force
# say so in the report, the drawing and the package; a shorter one says
# nothing of it, and the table is that of the beam braced at its supports.
printf '%s\n' "mark,type,units,weight,Fy,l,w,unbraced" "S-1,1,E,N,36,96,0.1,96" \
  "S-2,1,E,N,36,96,0.1,4" > short.csv
rm -rf shortdrawings
mkdir shortdrawings
run short --report --svg ../shortdrawings --html ../short.html ../short.csv
expect_eq "short span: status" 0 "$status"
expect_eq "short span: the report" "           the beam is 8 ft long, no longer than the spacing: the flange is
           braced at the supports alone" "$(grep -A1 'the beam is 8 ft long' short/TORVA.PRN)"
python3 - shortdrawings short.html <<'PY' || fail "short span: the drawings and the package"
import os, re, sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
said = "the beam is 8 ft long, no longer than the spacing: the flange is braced at the supports alone"
def words(name):
    root = ET.parse(os.path.join(sys.argv[1], name)).getroot()
    return " ".join(" ".join(e.text.split()) for e in root.iter(ns + "text") if e.text)
assert said in words("S-1_load_type_1.svg"), words("S-1_load_type_1.svg")
assert "no longer than the spacing" not in words("S-2_load_type_1.svg")
html = " ".join(open(sys.argv[2]).read().split())
assert html.count(said) == 1, html.count(said)
PY
printf '%s\n' "mark,type,units,weight,Fy,l,w,unbraced" "S-1,1,E,N,36,96,0.1,8" > supports.csv
run supports ../supports.csv
expect_eq "short span: the same design as braced at the supports" "$(line_of supports S-1)" \
  "$(line_of short S-1)"

# --- Control characters of the cells reach no output raw --------------------
# Marks and a cell holding ESC sequences (clear the screen, set the window
# title), the one-byte CSI 0x9B, a NUL and a bell: stdout, stderr, the CSV
# and the report show them escaped ("\x1b"), and hold no byte below 0x20
# but their line ends (CRLF in the CSV, form feeds in the report).
printf 'mark,type,l,w,Fy\n' > hostile.csv
printf 'B\033[2J,1,240,0.1,36\n' >> hostile.csv
printf '\033]0;owned\a,1,240,0.1,36\n' >> hostile.csv
printf 'C\2332J,1,240,0.1,36\n' >> hostile.csv
printf 'D,1,240,0.1,\033[31m36\n' >> hostile.csv
run hostile ../hostile.csv --csv ../hostile-out.csv --report
expect_eq "hostile: status" 1 "$status"
for f in hostile/out.txt hostile/err.txt; do
  [ "$(tr -d '\n' < "$f" | tr -d '\040-\176\200-\377' | wc -c)" -eq 0 ] ||
    fail "hostile: a control byte in $f: $(od -c "$f" | head -5)"
done
[ "$(tr -d '\r\n' < hostile-out.csv | tr -d '\040-\176\200-\377' | wc -c)" -eq 0 ] ||
  fail "hostile: a control byte in the CSV"
[ "$(tr -d '\n\f' < hostile/TORVA.PRN | tr -d '\040-\176\200-\377' | wc -c)" -eq 0 ] ||
  fail "hostile: a control byte in TORVA.PRN"
# A mark with a C0 control is refused (a mark is text on one line); one with
# the byte 0x9B is designed and shows it escaped.
expect_eq "hostile: stdout" 'MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
B\x1b[~ not designed - line 2, column mark: holds a control character - a mark
        is text on one line
\x1b]0~ not designed - line 3, column mark: holds a control character - a mark
        is text on one line
C\x9b2J *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending
D       not designed - line 5, column Fy: "\x1b[31m36" is not a number - give
        the yield strength in ksi

4 beams: 1 designed, 3 not designed
Tables: '"$both_tables" "$(joined hostile)"
grep -qxF '../hostile.csv:5: column Fy: "\x1b[31m36" is not a number - give the yield strength in ksi' \
  hostile/err.txt || fail "hostile: the cell on stderr: $(cat hostile/err.txt)"
grep -qF '\x1b]0;owned\x07,' hostile-out.csv || fail "hostile: the title sequence in the CSV"
grep -qF 'C\x9b2J,' hostile-out.csv || fail "hostile: the one-byte CSI in the CSV"
grep -qF 'Beam Designation  -  C\x9b2J' hostile/TORVA.PRN || fail "hostile: the mark in the report"

# --- No progress line when stderr is no terminal ---------------------------
{
  echo "mark,type,l,w,P,a,b,Fy,weight"
  for i in $(seq 1 3000); do
    echo "U$i,1,$((120 + i % 300)),0.0$((i % 9 + 1)),,,,36,Y"
    echo "U$i,8,$((120 + i % 300)),,$((i % 20 + 1)),60,$((60 + i % 300)),36,Y"
  done
} > many.csv
run many ../many.csv
expect_eq "many: status" 0 "$status"
# On stderr the web warnings of the chosen sections, and nothing else. U17:
# 0.09 kip/in and 18 kips at 60 in on 137 in, W 16 x 26 with its own weight:
# R1 = 6.165 + 18 x 77 / 137 + 0.0021667 x 137 / 2 = 16.431 kips against
# K1-3 0.66 x 36 x 0.25 x (2.5 + 1) x 0.747 = 15.530, which needs 16.431 /
# 5.94 - 1.8675 = 0.90 in.
grep -vE '^\.\./many\.csv:[0-9]+: beam U[0-9]+: [A-Z]+ [0-9.]+ x [0-9.]+: WEB (YIELDING|CRIPPLING) AT ' \
  many/err.txt | grep -q . && fail "many: stderr holds more than the web warnings"
grep -qxF "../many.csv:34: beam U17: W 16 x 26: WEB YIELDING AT R1 - NEEDS 0.90 IN. BEARING" \
  many/err.txt || fail "many: no web warning of U17"
expect_eq "many: summary" "3000 beams: 3000 designed, 0 not designed" "$(summary many)"

# --- Loads by source ----------------------------------------------------------
# D 0.50, L 0.80, S 0.30 kip/ft on 30 ft at Fy 36 (A): D + 0.75L + 0.75S =
# 1.325 kip/ft governs over D + L = 1.30, M = 1.325 / 12 * 360^2 / 8 =
# 1788.75 kip-in (149.1 kip-ft), V = 19.88, Sx req = 1788.75 / 23.76 =
# 75.28. The textbook beam by source (T): D + L = 2205 by ASD; by LRFD
# 1.2D + 1.6L = 1.74 kip/ft, Mu = 3197.25 kip-in (266.4 kip-ft), W 18 x 40
# at phi_b Mn = 0.9 x 50 x 78.4 = 3528: 0.91. Each line numbers the
# combination of its governing check, the key below the table names it,
# and the CSV has it in full. The load multiple scales every source: W 21
# x 44 carries 81.6 x 23.76 / 1788.75 = 1.0839 times A's loads, W 18 x 40
# 3528 / 3197.25 = 1.1034 times T's by LRFD.
printf '%s\n' "mark,type,l,w,Fy,source" "A,1,360,0.041666667,36,D" "A,1,360,0.066666667,36,L" \
  "A,1,360,0.025,36,S" "T,1,420,0.0375,50,D" "T,1,420,0.0625,50,l" > sources.csv
run sources ../sources.csv --csv ../sources-out.csv --capacity --report
expect_eq "sources: status" 0 "$status"
joined sources > /dev/null
holds sources/joined.txt "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
A       *W 21 x 44      1788.75   19.88   75.28  0.92 L/312    bending 1
T       *W 18 x 40      2205.00   21.00   66.82  0.98 L/190    bending 2

Combinations: 1 = D + 0.75L + 0.75S, 2 = D + L

2 beams: 2 designed, 0 not designed
Tables: $both_tables
" "the table by source"
expect_eq "sources: CSV header" \
  "$(head -n 1 example.csv | tr -d '\r' | sed 's/,governs,/,governs,combination,/' |
    sed 's/,multiple_governs,/,multiple_governs,multiple_combination,/' |
    sed 's/,span_governs,/,span_governs,span_combination,/')" \
  "$(head -n 1 sources-out.csv | tr -d '\r')"
# The capacity names its combination too: A's load multiple is bending
# under D + 0.75L + 0.75S.
expect_eq "sources: A in the CSV" "A,bending,D + 0.75L + 0.75S,1.08389,bending,D + 0.75L + 0.75S" \
  "$(grep '^A,' sources-out.csv | cut -d, -f1,28,29,39,40,41)"
expect_eq "sources: T in the CSV" "T,bending,D + L" "$(grep '^T,' sources-out.csv | cut -d, -f1,28,29)"
for line in " Sources of the loads above, in turn: D, L, S" \
  "   D, D + L, D + S, D + 0.75L + 0.75S" \
  " M under D + 0.75L + 0.75S, V under D + 0.75L + 0.75S" \
  "     Loads by source: M and V the largest of the combinations, dx of all loads" \
  "  on the envelope of the ASD combinations."; do
  grep -qxF "$line" <(sed 's/ *$//' sources/TORVA.PRN) || fail "sources: no line [$line] in the report"
done
grep -qF "Loads superposed" sources/TORVA.PRN && fail "sources: the report says the loads are superposed"
run lrfd ../sources.csv --check aisc360 --design lrfd --report --csv ../lrfd-out.csv --capacity
joined lrfd > /dev/null
# By LRFD the required modulus is Zx req = Mu / (0.90 Fy): A 2740.50 /
# 32.4 = 84.58, T 3197.25 / 45 = 71.05 (against Zx 95.4 and 78.4).
holds lrfd/joined.txt "MARK     BEAM            M K-in  V Kips  Zx req  UTIL DEFL.    GOVERNS
A       *W 21 x 44      2740.50   30.45   84.58  0.89 L/312    bending 1
T       *W 18 x 40      3197.25   30.45   71.05  0.91 L/190    bending 2

Combinations: 1 = 1.2D + 1.6L + 0.5S, 2 = 1.2D + 1.6L

2 beams: 2 designed, 0 not designed
Tables: $both_tables
" "the table by LRFD"
expect_eq "lrfd: T in the CSV" "T,bending,1.2D + 1.6L,--check aisc360 --design lrfd,1.10345" \
  "$(grep '^T,' lrfd-out.csv | cut -d, -f1,28-30,39)"
expect_eq "lrfd: Zx_req in the CSV" "Zx_req 71.05" \
  "$(head -n 1 lrfd-out.csv | cut -d, -f13) $(grep '^T,' lrfd-out.csv | cut -d, -f13)"
grep -qF "        BEAM         Sx  Zx req. Lc ft." lrfd/TORVA.PRN || fail "lrfd: no Zx req. in the report"
expect_eq "lrfd: governs" "                governs  yielding under 1.2D + 1.6L, utilisation 0.906" \
  "$(grep -F 'under 1.2D + 1.6L,' lrfd/TORVA.PRN | head -n 1)"
expect_eq "lrfd: A governs" "                governs  yielding under 1.2D + 1.6L + 0.5S, utilisation 0.887" \
  "$(grep -F 'under 1.2D + 1.6L + 0.5S,' lrfd/TORVA.PRN | head -n 1)"
expect_eq "lrfd: A selected" " SELECTED  W 21 x 44: yielding under 1.2D + 1.6L + 0.5S governs, utilisation
           0.887
           AISC 360-16 load and resistance factor design, --check aisc360
           --design lrfd" "$(grep -A3 '^ SELECTED  W 21 x 44' lrfd/TORVA.PRN | sed 's/ *$//')"

# Under a live limit on L and S the deflection that governs names no number:
# the key's second line says what each limit judges. A's live case is
# L + S = 1.1 kip/ft: 5 w l^4 / (384 E I) = 0.820 in on W 21 x 44 (Ix 843,
# E 29,000), span/439; T has no S, its L/405 that of the textbook.
run roof ../sources.csv --live-limit 360 --live-sources L,S
joined roof > /dev/null
holds roof/joined.txt "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
A       *W 21 x 44      1788.75   19.88   75.28  0.92 L/439    bending 1
T       *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection

Combinations: 1 = D + 0.75L + 0.75S
Deflections: live under L, S, unfactored

2 beams: 2 designed, 0 not designed
Tables: $both_tables
" "the deflection key"

# Bad rows by source: a source that is none, a row with a source and a
# live share (refused before the live limit it also lacks): one line each
# naming the row and column, their beams not designed, the others are.
printf '%s\n' "mark,type,l,w,Fy,source,live_share" "A,1,360,0.04,36,D," "A,1,360,0.06,36,W," \
  "B,1,240,0.1,36,L,0.5" "C,1,240,0.1,36,," "D,1,240,0.1,36,S," > bad-sources.csv
run badsources ../bad-sources.csv
expect_eq "bad sources: status" 1 "$status"
expect_eq "bad sources: stderr" \
  "../bad-sources.csv:3: column source: \"W\" is not a load source - write D, L, Lr, S or R
../bad-sources.csv:4: column live_share: a row with a source gives no live share - all of its load is L; leave this cell empty" \
  "$(cat badsources/err.txt)"
expect_eq "bad sources: A" "A       not designed - line 3, column source: \"W\" is not a load source - write" \
  "$(line_of badsources A)"
expect_eq "bad sources: C" "C       *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending" \
  "$(line_of badsources C)"
expect_eq "bad sources: D" "D       *W 16 x 26       720.00   12.00   30.30  0.79 L/501    bending 1" \
  "$(line_of badsources D)"
expect_eq "bad sources: summary" "4 beams: 2 designed, 2 not designed" \
  "$(grep ' beams: ' badsources/out.txt)"

# A schedule whose rows have no source, and the same with an empty source
# column: the same screen, report and CSV, byte for byte.
cp schedule-example.csv plain.csv
sed -e '1s/$/,source/' -e '2,$s/$/,/' plain.csv > empty-source.csv
for extra in "" "--check aisc360"; do
  cp plain.csv beams.csv
  # shellcheck disable=SC2086
  run plain ../beams.csv --report --csv out.csv $extra
  cp empty-source.csv beams.csv
  # shellcheck disable=SC2086
  run empty ../beams.csv --report --csv out.csv $extra
  cmp plain/TORVA.PRN empty/TORVA.PRN || fail "no source $extra: the reports differ"
  cmp plain/out.csv empty/out.csv || fail "no source $extra: the CSVs differ"
  cmp plain/out.txt empty/out.txt || fail "no source $extra: the screens differ"
  # --design asd, the default, changes nothing either; and nothing of the
  # combinations shows.
  cp plain.csv beams.csv
  # shellcheck disable=SC2086
  run asd ../beams.csv --report --csv out.csv $extra --design asd
  cmp plain/TORVA.PRN asd/TORVA.PRN || fail "--design asd $extra: the reports differ"
  cmp plain/out.csv asd/out.csv || fail "--design asd $extra: the CSVs differ"
  cmp plain/out.txt asd/out.txt || fail "--design asd $extra: the screens differ"
  ! grep -qE "Combinations|combination|Loads by source|Sources? of the loads" \
    plain/out.txt plain/out.csv plain/TORVA.PRN || fail "no source $extra: a combination shows"
  # The classic table is the one the README shows (above); so is its CSV header.
  if [ -z "$extra" ]; then
    cmp plain/out.txt example/out.txt || fail "no source: the screen is not the example's"
    expect_eq "no source: CSV header" "$(head -n 1 example.csv)" "$(head -n 1 plain/out.csv)"
  fi
done

# Refused in one line (exit 2): LRFD under the classic method, --source
# with --live-share, a source or a basis that is none.
for bad in "--design lrfd|--design lrfd needs --check aisc360: the classic method is allowable stress design alone" \
  "--check aisc360 --design usd|--design takes asd or lrfd, not 'usd'" \
  "--source W|--source takes D, L, Lr, S or R, not 'W'" \
  "--source D --live-limit 360 --live-share 0.5|--source and --live-share together: the live share splits loads without a source - give one of them" \
  "--live-sources L,D|--live-sources takes L, Lr, S and R, separated by commas, not 'D'"; do
  # shellcheck disable=SC2086
  run refused ../sources.csv ${bad%%|*}
  expect_eq "${bad%%|*}: status" 2 "$status"
  expect_eq "${bad%%|*}: stderr" "torva: ${bad#*|} - see torva --help" "$(cat refused/err.txt)"
done

echo "schedule runs: all passed"
