#!/usr/bin/env bash
# Design criteria through the stream back end: the textbook beam with a
# live-load deflection limit, held to a depth, paged with S and printed; an
# SI run braced at intervals; the same answers without options as ever;
# and option values that are refused before the first screen.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

header="    BEAM          Sx     bend  shear   live  total  governing check     use"
menu=" SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?"

# run NAME OPTIONS... < answers: the program in a directory of its own,
# stdout (trailing blanks removed) in NAME/screen.txt; it must end through Q
# with nothing on stderr.
run() {
  local name=$1
  shift
  mkdir "$name"
  status=0
  (cd "$name" && timeout 20 "$torva" "$@" 2> errors.txt | sed 's/[[:space:]]*$//' > screen.txt) ||
    status=$?
  expect_eq "$name: status" 0 "$status"
  expect_eq "$name: stderr" "" "$(cat "$name/errors.txt")"
}

# The line after the first one that is exactly $2 in file $1.
line_after() {
  awk -v line="$2" 'found { print; exit } $0 == line { found = 1 }' "$1"
}

# The textbook beam: 35 ft simple span, 0.45 + 0.75 kip/ft = 0.1 kip/in,
# Fy 50 ksi, own weight left out (the classic program then offers
# W 18 x 40); live deflection span/360 on 0.625 of the load.
textbook() {
  printf '%s\n' "Brix Engineering" "J. Doe" "Textbook beam" 2024-06-01 E N B-1 1 50 420 0.1 "$@"
}

textbook P Y S Q | run textbook --live-limit 360 --live-share 0.625 --shapes W
expect_eq "textbook: the lightest passing W" \
  "*W 21 x 44       81.60  0.819  0.145  0.888      -  live deflection   0.888" \
  "$(line_after textbook/screen.txt "$header")"
[ "$(grep -cxF "$header" textbook/screen.txt)" = 2 ] || fail "textbook: S showed no second page"
# The first page holds 16 sections, the rule line and the menu: 25 rows
# with the heading.
[ "$(awk -v h="$header" '$0 == h { n++; next } n == 1 && /^\+\+\+/ { exit } n == 1 { rows++ }
     END { print rows }' textbook/screen.txt)" = 16 ] || fail "textbook: the first page is not 16 rows"
prn=textbook/TORVA.PRN
grep -qxF "  Criteria: --live-limit 360 --live-share 0.625 --shapes W" "$prn" ||
  fail "textbook: no criteria in the page header"
grep -qxF "    *W 21 x 44     81.60  66.82   4.71   1.602    2.90  20.00   2205.00   21.00" "$prn" ||
  fail "textbook: no classic row of W 21 x 44"
grep -qxF "                live       1.036 in  span/405 >= span/360" "$prn" ||
  fail "textbook: no live deflection of W 21 x 44"
grep -qxF "  W 18 x 40      live deflection span/294 < span/360, utilisation 1.223" "$prn" ||
  fail "textbook: W 18 x 40 not passed over for its live deflection"
grep -qxF " SELECTED  W 21 x 44: live deflection governs, utilisation 0.888" "$prn" ||
  fail "textbook: no summary of the choice"
grep -A1 -xF "  W 18 x 40      live deflection span/294 < span/360, utilisation 1.223" "$prn" |
  grep -qxF "                 the strength checks' choice and the classic choice" ||
  fail "textbook: W 18 x 40 not named the strength checks' and the classic choice"
grep -qxF "  live     span/360 under 0.625 of the entered loads" "$prn" ||
  fail "textbook: no criteria in force"
[ "$(tail -n 1 "$prn")" = "$(printf '%079d' 0 | tr 0 -)" ] || fail "textbook: no closing line"
# The report runs to 195 lines: on sheets of at most 60, each with its header.
sheets_ok "$prn" textbook
[ "$(tr -cd '\f' < "$prn" | wc -c)" -ge 3 ] || fail "textbook: the report is not on sheets"

# With --diagrams the report ends with the reactions and diagrams of the
# first passing section, the one on top of the screen.
textbook P N Q | run drawn --live-limit 360 --live-share 0.625 --shapes W --diagrams
grep -qxF "REACTIONS AND DIAGRAMS - W 21 x 44" drawn/TORVA.PRN ||
  fail "drawn: no diagrams of W 21 x 44"
[ "$(grep -n "CRITERIA IN FORCE" drawn/TORVA.PRN | cut -d: -f1)" -lt \
  "$(grep -n "REACTIONS AND DIAGRAMS" drawn/TORVA.PRN | cut -d: -f1)" ] ||
  fail "drawn: the diagrams do not follow the design checks"

# Held to 18 in deep: W 18 x 50.
textbook Q | run shallow --live-limit 360 --live-share 0.625 --shapes W --max-depth 18
expect_eq "shallow: the lightest passing W of 18 in at most" \
  " W 18 x 50       88.90  0.752  0.164  0.936      -  live deflection   0.936" \
  "$(line_after shallow/screen.txt "$header")"

# Without options the same answers give the classic table, as ever.
textbook Q | run classic
expect_eq "classic: the economy section" "*W 18 x 40       68.40   66.82    5.39       2.207" \
  "$(line_after classic/screen.txt "    BEAM          Sx    Sx req   Lc ft.     dX in.")"
grep -qF "governing check" classic/screen.txt && fail "classic: the criteria table was shown"

# Channels 18 in deep or more: few pass, and S runs out of them. MC 18 x
# 51.9 needs 2205 / 33 = 66.82 in^3 of its 69.60: 0.960.
textbook S S S Q | run channels --shapes MC --min-depth 18
grep -qxF "                        NO FURTHER BEAMS IN THE TABLE" channels/screen.txt ||
  fail "channels: S did not run out of passing sections"
expect_eq "channels: the lightest passing MC 18" \
  " MC 18 x 51.9    69.60  0.960  0.097      -      -  bending           0.960" \
  "$(line_after channels/screen.txt "$header")"

# SI: a cantilever of 3 m under 5 kN/m, Fy 345 MPa, own weight included,
# braced every 1.5 m from the support, total deflection span/180 on twice
# its length, sections no deeper than 310 mm. The web of M 12 x 10 is
# slender (h/tw 74.7 above 380 / sqrt(50.04) = 53.72): Fv = (Fy / 2.89) x
# (190 / 74.7) sqrt(5.34 / Fy) = 14.39 ksi, not 0.40 Fy = 20.02, so its
# shear is 0.135, not 0.097, of what it carries.
printf '%s\n' Brix "J. Doe" "SI cantilever" 2024 M Y B-2 19 345 3 5 P Y Q |
  run si --total-limit 180 --unbraced 1.5 --max-depth 310
expect_eq "si: the lightest passing section" \
  "*M 12 x 10       10.30  0.739  0.135      -  0.304  bending           0.739" \
  "$(line_after si/screen.txt "$header")"
grep -qxF "  Criteria: --total-limit 180 --unbraced 1.5 --max-depth 310" si/TORVA.PRN ||
  fail "si: no criteria in the page header"
grep -qxF "                         M      23.16 kN-m  Lb   1.50 m   Lc   0.49 m   Cb 1.51" \
  si/TORVA.PRN || fail "si: no bending line of M 12 x 10"

# Bracing 0.012 in apart on a 420 in span cannot be judged: the reason,
# then the message, and the designation question again; a span of 100 in
# (8334 lengths) can.
textbook "" B-2 1 50 100 0.1 Q | run close --unbraced 0.001
grep -qxF "a bracing spacing this small would make more than 10000 unbraced segments -" \
  close/screen.txt || fail "close: no reason why the sections cannot be judged"
expect_eq "close: after the reason" "$(printf '%079d' 0 | tr 0 +)" \
  "$(line_after close/screen.txt "give a larger spacing")"
grep -qxF "               LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA" close/screen.txt ||
  fail "close: no framed message"
[ "$(grep -cxF "$header" close/screen.txt)" = 1 ] || fail "close: the short span was not designed"

# --- Loads by source -----------------------------------------------------------
# The textbook beam by LRFD, its 1.2 kip/ft split by the live share into
# D 0.45 and L 0.75: with the live load held to span/360 the ASD run's
# choice stands, W 18 x 50 of 18 in at most (live deflection 1.092 in);
# its bending is Mu = 1.74 x 35^2 / 8 = 266.4 kip-ft = 3197.25 kip-in
# against 0.9 x 50 x 101 = 4545: 0.703. The rule line below the table
# keys the combinations and the live limit's case; the report names the
# method, the combinations and the limit's case.
key() { printf '%s%s' "$1" "$(printf '%*s' $((79 - ${#1})) '' | tr ' ' +)"; }
textbook P Y Q | run lrfd --live-limit 360 --live-share 0.625 --shapes W --max-depth 18 \
  --check aisc360 --design lrfd
expect_eq "lrfd: W 18 x 50" \
  " W 18 x 50       88.90  0.703  0.159  0.936      -  live deflection   0.936" \
  "$(line_after lrfd/screen.txt "$header")"
expect_eq "lrfd: the key" "$(key "+++ 1 = 1.4D, 2 = 1.2D + 1.6L, 3 = 1.2D + L; live L ")" \
  "$(grep -m 1 '^+++ 1 = ' lrfd/screen.txt)"
for line in "  Criteria: --check aisc360 --design lrfd --live-limit 360 --live-share 0.625" \
  " SELECTED  W 18 x 50: live deflection under L governs, utilisation 0.936" \
  "  method   AISC 360-16 load and resistance factor design (--check aisc360" \
  "                         1.2D + 1.6L         M    3197.25 K-in  V   30.45 Kips" \
  "  live     span/360 under the L loads, unfactored"; do
  grep -qxF "$line" lrfd/TORVA.PRN || fail "lrfd: no line [$line]"
done

# A live load of 0.75 kip/ft alone (--source L) by LRFD: 1.6L governs, Mu
# = 1.2 x 35^2 / 8 = 183.75 kip-ft = 2205 kip-in, W 16 x 31 at 0.9 x 50 x
# 54 = 2430 kip-in: 0.907, under the second of its combinations.
printf '%s\n' Brix "J. Doe" "Live alone" 2024 E N B-1 1 50 420 0.0625 Q |
  run live --source L --check aisc360 --design lrfd
expect_eq "live: W 16 x 31" \
  "*W 16 x 31       47.20  0.907  0.160      -      -  yielding 2        0.907" \
  "$(line_after live/screen.txt "$header")"
expect_eq "live: the key" "$(key "+++ 1 = 1.4D, 2 = 1.2D + 1.6L, 3 = 1.2D + L ")" \
  "$(grep -m 1 '^+++ 1 = ' live/screen.txt)"

# The classic search by source, the own weight included: the textbook's
# 0.1 kip/in as L gives the classic screen of the loads as entered, and
# the report names the source, the combinations and those of M and V.
# Its capacity multiplies the L loads: W 21 x 44 carries (81.6 x 33 -
# 0.044 / 12 x 420^2 / 8) / 2205 = 1.1845 times them.
printf '%s\n' "Brix Engineering" "J. Doe" "Textbook beam" 2024-06-01 E Y B-1 1 50 420 0.1 Q |
  run weighed
printf '%s\n' "Brix Engineering" "J. Doe" "Textbook beam" 2024-06-01 E Y B-1 1 50 420 0.1 P Y Q |
  run sourced --source L --capacity
expect_eq "sourced: the classic screen" "$(grep -A 11 "dX in" weighed/screen.txt)" \
  "$(grep -A 11 "dX in" sourced/screen.txt)"
for line in "     Loads by source: M and V the largest of the combinations, dx of all loads" \
  " Source of the loads above: L" \
  "   D, D + L, D + 0.75L" \
  " M under D + L, V under D + L" \
  "  on the envelope of the ASD combinations." \
  "    *W 21 x 44           1.184  bending               455.85  bending"; do
  grep -qxF "$line" <(sed 's/ *$//' sourced/TORVA.PRN) || fail "sourced: no line [$line]"
done

# A value an option cannot take ends the run before the first screen: one
# line on stderr, status 2, no dialogue, no report.
refused=(
  "--live-limit 0|--live-limit needs a number greater than zero (the limit is span/N), not '0'"
  "--live-share 0.5|--live-share needs --live-limit: the share is of the live-load limit"
  "--shapes W,HP|--shapes takes W, M, S, C and MC, separated by commas, not 'HP'"
  "--unbraced 8 --cb 3|--cb needs a number from 1 to 2.3, not '3'"
  "--max-depth 12 --min-depth 14|--min-depth 14 is more than --max-depth 12"
  "--rejected five|--rejected needs a whole number from 0 to 100, not 'five'"
)
for case in "${refused[@]}"; do
  IFS='|' read -r args message <<< "$case"
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  textbook Q | timeout 5 "$torva" $args > out.txt 2> err.txt || status=$?
  expect_eq "torva $args: status" 2 "$status"
  expect_eq "torva $args: stderr" "torva: $message - see torva --help" "$(cat err.txt)"
  expect_eq "torva $args: stdout" "" "$(cat out.txt)"
  [ ! -e TORVA.PRN ] || fail "torva $args: TORVA.PRN was made"
done

# The usage names every option of the criteria.
"$torva" --help > usage.txt
for option in --live-limit --total-limit --live-share --unbraced --cb --tip-braced --shapes --max-depth \
  --min-depth --rejected; do
  grep -qE "^  $option( |$)" usage.txt || fail "the usage does not name $option"
done

echo "criteria runs: all passed"
