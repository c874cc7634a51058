#!/usr/bin/env bash
# The web at reactions and point loads in the real program: the warning line
# of a classic design under its table and in TORVA.PRN, in English and SI,
# none where the web passes, the line that says the web was not checked
# (--no-web-checks, no properties table beside the beam table), and
# --web-checks choosing by the 1989 rules.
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
  "      W 18 x 35: WEB YIELDING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING" \
  "$(under_table english/screen.txt)"
expect_eq "english: the warnings of the report" \
  "  W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING
  W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING
  W 18 x 35: WEB YIELDING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING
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
  "      W 18 x 35: WEB YIELDING AT LOAD 0.914 M - NEEDS 241.3 MM BEARING" \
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

cat english/TORVA.PRN si/TORVA.PRN classic/TORVA.PRN | tr -d '\f' | awk 'length > 79' | grep -q . &&
  fail "a report line is wider than 79 columns"

echo "web runs: all passed"
