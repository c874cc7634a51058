#!/usr/bin/env bash
# The web at reactions and point loads in the real program: the warning line
# of a classic design under its table and in TORVA.PRN, in English and SI,
# none where the web passes, the line that says the web was not checked
# (--no-web-checks, no properties table beside the beam table), and
# --web-checks choosing by the 1989 rules; a schedule's warnings in its
# table, CSV and report, each force of a beam by source under its own worst
# combination.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"
shipped=$(cd "$(dirname "$torva")" && pwd)

# The answers of one problem, then P, Y (a new page) and Q.
problem() {
  printf '%s\n' "Brix Engineering" "J. Doe" "Web" 2024-07-01 "$@" P Y Q
}
rule=$(printf '+%.0s' $(seq 79))
# The line after the results table's closing rule on the screen.
under_table() {
  sed 's/[[:space:]]*$//' "$1" |
    awk -v rule="$rule" 'found { print; exit } /^    BEAM  / { table = 1 } table && $0 == rule { found = 1 }'
}

# 100 kips at mid-span of 6 ft, Fy 50: the classic design picks W 18 x 35
# (tw 0.3, tf 0.425, kdes 0.827, d 17.7). By the 1989 rules under the load
# K1-2 0.66 x 50 x 0.3 x 5 x 0.827 = 40.94 kips (ratio 2.443), K1-4 67.5 x
# 0.09 x sqrt(50 x 0.425 / 0.3) = 51.13; the bearing both need, (100 /
# 51.13 - 1) x 17.7 / (3 x 0.59306) = 9.51 in. At each 50 kip reaction on
# k: K1-3 9.9 x 2.8945 = 28.66, K1-5 25.754 x 1.08313 = 27.90, which needs
# (50 / 25.754 - 1) x 17.7 / 1.77918 = 9.37 in.
problem E N B-1 7 50 72 100 | run_in_folder english
expect_eq "english: the warning under the table" \
  "      W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING" \
  "$(under_table english/screen.txt)"
expect_eq "english: the warnings of the report" \
  "  W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING
  W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING
  W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING
-------------------------------------------------------------------------------" \
  "$(tail -n 4 english/TORVA.PRN)"
# The report stays one stream: one page header, no form feed.
expect_eq "english: page headers" 1 "$(grep -c 'Page [0-9]' english/TORVA.PRN)"
expect_eq "english: form feeds" 0 "$(tr -cd '\f' < english/TORVA.PRN | wc -c)"

# SI: 1.8288 m, 444.822 kN, Fy 345 MPa (50.038 ksi): the same beam in
# metric units, the position 0.914 m; K1-4 51.148 kips against 100 needs
# (100 / 51.148 - 1) x 9.94840 = 9.5018 in = 241.3 mm.
problem M N B-2 7 345 1.8288 444.822 | run_in_folder si
expect_eq "si: the warning under the table" \
  "      W 18 x 35: WEB CRIPPLING AT LOAD 0.914 M - NEEDS 241.3 MM BEARING" \
  "$(under_table si/screen.txt)"

# The worked example passes its web (12 kips against K1-3 15.53 and K1-5
# 16.30 on W 16 x 26): the menu follows the table, and the report ends as
# it always did.
problem E N B-3 1 36 240 0.1 | run_in_folder passes
expect_eq "passes: the menu under the table" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(under_table passes/screen.txt)"
grep -q "WEB" passes/TORVA.PRN && fail "passes: a web line in the report"

# --no-web-checks: not checked, and said so in both places.
problem E N B-1 7 50 72 100 | run_in_folder off --no-web-checks
expect_eq "off: under the table" \
  "           WEB YIELDING AND CRIPPLING NOT CHECKED: --no-web-checks" "$(under_table off/screen.txt)"
grep -qxF "  WEB YIELDING AND CRIPPLING NOT CHECKED: --no-web-checks" off/TORVA.PRN ||
  fail "off: the report does not say the web was not checked"

# No properties table beside the beam table: the classic run goes on and
# says the web was not checked; --check aisc360 and --web-checks refuse.
mkdir alone
cp "$shipped/BEAMTAB.DAT" alone/
(cd alone && problem E N B-1 7 50 72 100 | timeout 20 "$torva" > screen.txt 2> errors.txt) ||
  fail "alone: the classic run did not end through Q"
expect_eq "alone: under the table" \
  "        WEB YIELDING AND CRIPPLING NOT CHECKED - NO PROPERTIES TABLE" \
  "$(under_table alone/screen.txt)"
for option in "--check aisc360" "--web-checks"; do
  status=0
  # shellcheck disable=SC2086
  (cd alone && timeout 10 "$torva" $option < /dev/null > out.txt 2> err.txt) || status=$?
  expect_eq "alone, $option: status" 1 "$status"
  grep -qF "BEAMPROP.DAT" alone/err.txt || fail "alone, $option: the message does not name the table"
done

# --web-checks: the classic criteria with the 1989 rules choose the lightest
# section whose web carries the load; W 18 x 35 is passed over for it.
problem E N B-1 7 50 72 100 | run_in_folder classic --web-checks --shapes W
grep -qxF "  W 18 x 35      web yielding R 100.00 > Rall 40.94 Kips, utilisation 2.443" \
  classic/TORVA.PRN || fail "classic: W 18 x 35 not passed over for its web"
grep -qxF "  web      local yielding R/(tw (lb + 5k)) <= 0.66 Fy, 2.5k within d of an" \
  classic/TORVA.PRN || fail "classic: no web rules in the criteria in force"

# --source L: the loads are L, the combinations D and D + L, and the
# warning names the load's combination.
problem E N B-1 7 50 72 100 | run_in_folder sourced --source L
expect_eq "sourced: the warning under the table" \
  "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L - NEEDS 9.51 IN. BEARING" \
  "$(under_table sourced/screen.txt)"

# A classic schedule: each force of a beam by source in its own worst
# combination, on stderr and in the report; the beam stands designed, and
# the run's exit status is 0 as for any designed beam.
# X5: the 100 kips as L and 2.5 kip/in of S on the same span, W 21 x 44
# (tw 0.35, tf 0.45, kdes 0.95, d 20.7). Each reaction is largest under D +
# 0.75L + 0.75S, 0.75 x 50 + 0.75 x 90 = 105 kips, and K1-5 34 x 0.1225 x
# sqrt(50 x 0.45 / 0.35) = 33.394 needs (105 / 33.394 - 1) / (3 x 0.685936
# / 20.7) = 21.57 in; the load is largest under D + L, 100 kips (75 under
# D + 0.75L + 0.75S), and K1-4 66.297 needs (100 / 66.297 - 1) / 0.099411
# = 5.11 in, longer than the 3.91 in K1-2 needs. V 105 at the ends
# and M = 0.75 x 100 x 72 / 4 + 0.75 x 2.5 x 72^2 / 8 = 2565 kip-in.
printf '%s\n' "mark,type,units,weight,Fy,l,w,P,source" "U1,7,E,N,50,72,,100," \
  "X5,7,E,N,50,72,,100,L" "X5,1,E,N,50,72,2.5,,S" > web.csv
status=0
timeout 20 "$torva" --csv web-out.csv --report web.csv > web-out.txt 2> web-err.txt || status=$?
expect_eq "schedule: status" 0 "$status"
expect_eq "schedule: the table" "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
U1      *W 18 x 35      1800.00   50.00   54.55  0.95 L/1416   bending
X5      *W 21 x 44      2565.00  105.00   77.73  0.95 L/1101   bending 1

Combinations: 1 = D + 0.75L + 0.75S

2 beams: 2 designed, 0 not designed" "$(sed "/^Tables: /,$ d" web-out.txt)"
expect_eq "schedule: stderr" "web.csv:2: beam U1: W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING
web.csv:2: beam U1: W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING
web.csv:2: beam U1: W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING
web.csv:3: beam X5: W 21 x 44: WEB CRIPPLING AT R1 UNDER D + 0.75L + 0.75S - NEEDS 21.57 IN. BEARING
web.csv:3: beam X5: W 21 x 44: WEB CRIPPLING AT R2 UNDER D + 0.75L + 0.75S - NEEDS 21.57 IN. BEARING
web.csv:3: beam X5: W 21 x 44: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L - NEEDS 5.11 IN. BEARING" \
  "$(cat web-err.txt)"
expect_eq "schedule: the report's warnings of X5" "  W 21 x 44: WEB CRIPPLING AT R1 UNDER D + 0.75L + 0.75S
    - NEEDS 21.57 IN. BEARING
  W 21 x 44: WEB CRIPPLING AT R2 UNDER D + 0.75L + 0.75S
    - NEEDS 21.57 IN. BEARING
  W 21 x 44: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L - NEEDS 5.11 IN. BEARING" \
  "$(grep -A1 'W 21 x 44: WEB' TORVA.PRN | grep -v '^--$' | head -n 5)"
# A section the search checks has no warning.
status=0
timeout 20 "$torva" --check aisc360 --csv aisc-out.csv web.csv > aisc-out.txt 2> aisc-err.txt ||
  status=$?
expect_eq "schedule, aisc360: status" 0 "$status"
grep -q "WEB" aisc-out.txt aisc-err.txt && fail "schedule, aisc360: a web warning"
grep -q "web_warning" web-out.csv && fail "schedule: web_warning without --web-warnings"

# --web-warnings: the same warnings under each beam's line in the table
# and in the CSV's web_warning, and why the web was not checked; the rest
# of the table and of each record as without it.
status=0
timeout 20 "$torva" --web-warnings --csv warned-out.csv web.csv > warned-out.txt 2> warned-err.txt ||
  status=$?
expect_eq "--web-warnings: status" 0 "$status"
expect_eq "--web-warnings: the table" "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
U1      *W 18 x 35      1800.00   50.00   54.55  0.95 L/1416   bending
        W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING
        W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING
        W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING
X5      *W 21 x 44      2565.00  105.00   77.73  0.95 L/1101   bending 1
        W 21 x 44: WEB CRIPPLING AT R1 UNDER D + 0.75L + 0.75S
          - NEEDS 21.57 IN. BEARING
        W 21 x 44: WEB CRIPPLING AT R2 UNDER D + 0.75L + 0.75S
          - NEEDS 21.57 IN. BEARING
        W 21 x 44: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L
          - NEEDS 5.11 IN. BEARING

Combinations: 1 = D + 0.75L + 0.75S

2 beams: 2 designed, 0 not designed" "$(sed "/^Tables: /,$ d" warned-out.txt)"
expect_eq "--web-warnings: stderr as without it" "$(cat web-err.txt)" "$(cat warned-err.txt)"
web_column=$(head -n 1 warned-out.csv | tr ',' '\n' | grep -nx web_warning | cut -d: -f1)
expect_eq "--web-warnings: the column before reason" "web_warning,reason" \
  "$(head -n 1 warned-out.csv | tr -d '\r' | cut -d, -f"$web_column"-$((web_column + 1)))"
expect_eq "--web-warnings: U1's web_warning" \
  "W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING; W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING; W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING" \
  "$(grep '^U1,' warned-out.csv | cut -d, -f"$web_column")"
expect_eq "--web-warnings: the records otherwise the same" "$(tr -d '\r' < web-out.csv)" \
  "$(tr -d '\r' < warned-out.csv | cut -d, -f"$web_column" --complement)"
# A section the search checks has none; where the search leaves the web
# out, the table says so below it and each record in its web_warning.
timeout 20 "$torva" --web-warnings --check aisc360 --csv aisc-warned.csv web.csv > /dev/null 2>&1 ||
  fail "--web-warnings, aisc360: the run failed"
expect_eq "--web-warnings, aisc360: web_warning" ",," \
  "$(tail -n +2 aisc-warned.csv | cut -d, -f"$web_column" | tr -d '\r' | tr '\n' ',')"
status=0
timeout 20 "$torva" --web-warnings --live-limit 360 --csv limit-out.csv web.csv > limit-out.txt \
  2>&1 || status=$?
expect_eq "--web-warnings, --live-limit: status" 0 "$status"
grep -qxF "Web yielding and crippling not checked: classic criteria without --web-checks" \
  limit-out.txt || fail "--web-warnings, --live-limit: the table does not say the web was not checked"
expect_eq "--web-warnings, --live-limit: web_warning" \
  "web yielding and crippling not checked: classic criteria without --web-checks" \
  "$(grep '^U1,' limit-out.csv | cut -d, -f"$web_column")"

# Under --check aisc360 each force of the chosen section in its own worst
# combination: X5 on --bearing 30 --load-bearing 2 takes W 21 x 57 (tw
# 0.405, tf 0.65, kdes 1.15, d 21.1); each reaction of 105 kips under D +
# 0.75L + 0.75S needs by J10-5b ((210 / 100.088 - 1) / 0.491827 + 0.2) / 4
# x 21.1 = 12.83 in; the load of 100 under D + L, J10-2 50 x 0.405 x (5 x
# 1.15 + 2) / 1.50 = 104.63 kips, 0.956.
grep -v '^U1' web.csv > x5.csv
mkdir x5
(cd x5 && timeout 20 "$torva" --check aisc360 --shapes W --bearing 30 --load-bearing 2 --report \
  ../x5.csv > out.txt 2> err.txt) || fail "x5: the run failed"
expect_eq "x5: the web of W 21 x 57" "                web      R1   at   0.00 ft  R  105.00 Kips  needs lb  12.83 in
                           under D + 0.75L + 0.75S
                           J10-3  yielding   Rn/O   443.81 Kips  ratio 0.237
                           J10-5b crippling  Rn/O   185.10 Kips  ratio 0.567
                         R2   at   6.00 ft  R  105.00 Kips  needs lb  12.83 in
                           under D + 0.75L + 0.75S
                           J10-3  yielding   Rn/O   443.81 Kips  ratio 0.237
                           J10-5b crippling  Rn/O   185.10 Kips  ratio 0.567
                         load at   3.00 ft  R  100.00 Kips  needs lb   1.66 in
                           under D + L
                           J10-2  yielding   Rn/O   104.63 Kips  ratio 0.956
                           J10-4  crippling  Rn/O   114.09 Kips  ratio 0.877
                governs  web yielding under D + L, utilisation 0.956" \
  "$(grep -A12 '^                web      R1 ' x5/TORVA.PRN | sed 's/ *$//')"

cat english/TORVA.PRN si/TORVA.PRN classic/TORVA.PRN TORVA.PRN x5/TORVA.PRN | tr -d '\f' |
  awk 'length > 79' | grep -q . && fail "a report line is wider than 79 columns"
awk 'length > 79' web-out.txt warned-out.txt | grep -v '^Tables: ' | grep -q . &&
  fail "a table line is wider than 79 columns"

echo "web runs: all passed"
