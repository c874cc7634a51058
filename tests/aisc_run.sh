#!/usr/bin/env bash
# The AISC 360 check of the real program through its stream back end:
# --check and its values, the properties table loaded beside the beam
# table and refused when it is missing, damaged or does not match, and
# nothing changed without the option.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"
shipped=$(dirname "$torva")
shipped=$(cd "$shipped" && pwd)

# put_byte FILE OFFSET VALUE: one byte of FILE replaced in place.
put_byte() {
  printf "$(printf '\\%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# run NAME ARGS... < input: stdout in NAME.out, stderr in NAME.err, $status.
run() {
  local name=$1
  shift
  status=0
  timeout 10 "$torva" "$@" > "$name.out" 2> "$name.err" || status=$?
  [ "$status" -le 128 ] || fail "$name: the program crashed (status $status)"
}

# --check takes classic or aisc360 alone: any other value ends the run
# before the first screen with one line naming it, status 2.
for value in AISC360 aisc "aisc360 " classic,aisc360; do
  run bad "--check=$value" < /dev/null
  expect_eq "--check=$value: status" 2 "$status"
  expect_eq "--check=$value: message" \
    "torva: --check takes classic or aisc360, not '$value' - see torva --help" "$(cat bad.err)"
  expect_eq "--check=$value: stdout" "" "$(cat bad.out)"
done
run bad --check < /dev/null
expect_eq "--check without its value: status" 2 "$status"
"$torva" --help > help.txt
grep -qE '^  --check RULES +Rules each section is checked by: classic \(the$' help.txt ||
  fail "no --check line in the usage"

# With the shipped tables the run asks its first question.
for args in "--check aisc360" "--check=aisc360" "--check classic" "--check aisc360 --check classic"; do
  # shellcheck disable=SC2086
  run first $args <<< "Brix"
  expect_eq "torva $args: status at end of input" 3 "$status"
  grep -qF "       Company: Brix" first.out || fail "torva $args: no company question"
done

# The properties table is looked for beside the beam table the run uses:
# here the one copied into the working directory, without its neighbour.
cp "$shipped/BEAMTAB.DAT" .
refused() {
  local name=$1
  run "$name" --check aisc360 <<< "Brix"
  expect_eq "$name: status" 1 "$status"
  grep -qF "Company:" "$name.out" && fail "$name: a question was asked"
  [ "$(wc -l < "$name.err")" -eq 1 ] || fail "$name: more than one line on stderr"
  grep -qF "torva: $scratch/BEAMPROP.DAT: " "$name.err" ||
    grep -qF "torva: BEAMPROP.DAT: " "$name.err" || fail "$name: the message does not name the file"
}
refused missing
grep -qF "beamtab props" missing.err || fail "missing: no way out named"
: > BEAMPROP.DAT
refused empty
head -c 1000 "$shipped/BEAMPROP.DAT" > BEAMPROP.DAT
refused cut-short
# d of the first section, its lowest mantissa byte changed: the check value
# no longer matches.
cp "$shipped/BEAMPROP.DAT" .
offset=$((120 + 36))
put_byte BEAMPROP.DAT "$offset" $(($(byte_at BEAMPROP.DAT "$offset") ^ 1))
refused damaged
grep -qF "BEAMPROP.DAT: is damaged - its check value is " damaged.err ||
  fail "damaged: does not say the check value does not match"
# The shipped properties beside a beam table of other sections (the
# shipped one without its lightest section).
grep -v '^M,M3X2.9,' "$(dirname "$0")/../data/sections.csv" > fewer.csv
"$shipped/tools/beamtab" write fewer.csv BEAMTAB.DAT > /dev/null
cp "$shipped/BEAMPROP.DAT" .
refused mismatch
grep -qF "BEAMPROP.DAT: record 1 holds \"M 3 x 2.9\" but row 1 of " mismatch.err ||
  fail "mismatch: does not name the record and the row"
cp "$shipped/BEAMTAB.DAT" .

# Without --check aisc360 the properties table is not read: a damaged one
# changes nothing.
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
run plain < answers.txt
expect_eq "no option, damaged properties: status" 0 "$status"
mv TORVA.PRN plain.prn
run classic --check classic < answers.txt
expect_eq "--check classic: status" 0 "$status"
cmp -s plain.out classic.out || fail "--check classic changed the screen"
cmp -s plain.prn TORVA.PRN || fail "--check classic changed TORVA.PRN"
rm BEAMTAB.DAT BEAMPROP.DAT TORVA.PRN

# Designs under AISC 360, each in a directory of its own with the shipped
# tables beside the program: NAME/screen.txt (trailing blanks removed) and
# NAME/TORVA.PRN; each run ends through Q with nothing on stderr.
design() {
  local name=$1
  shift
  mkdir "$name"
  status=0
  (cd "$name" && timeout 20 "$torva" "$@" 2> errors.txt | sed 's/[[:space:]]*$//' > screen.txt) ||
    status=$?
  expect_eq "$name: status" 0 "$status"
  expect_eq "$name: stderr" "" "$(cat "$name/errors.txt")"
}
header="    BEAM          Sx     bend  shear   live  total  governing check     use"
# The line after the first one that is exactly $2 in file $1.
line_after() {
  awk -v line="$2" 'found { print; exit } $0 == line { found = 1 }' "$1"
}
# The lines of file $1 from the first one that is exactly $2, $3 of them.
lines_from() {
  awk -v line="$2" -v n="$3" '$0 == line { found = 1 } found && n-- > 0' "$1"
}

# The textbook beam: 35 ft simple span, 0.1 kip/in, Fy 50, own weight left
# out: Ma = 2205 kip-in, Va = 21 kips.
textbook() {
  printf '%s\n' "Brix Engineering" "J. Doe" "Textbook beam" 2024-06-01 E N B-1 1 50 420 0.1 "$@"
}

# Braced throughout Mn = Fy Zx needs Zx >= 2205 * 1.67 / 50 = 73.65 in^3:
# W 18 x 40 (Zx 78.4) carries 3920 / 1.67 = 2347.31 kip-in, 0.939; Lp =
# 1.76 * 1.27 * sqrt(580) = 53.83 in = 4.49 ft, Lr 157.23 in = 13.10 ft;
# shear 0.6 * 50 * 17.9 * 0.315 / 1.50 = 112.77 kips, 0.186. W 18 x 35
# (Zx 66.5) carries 1991.02, 1.107. The web at each 21 kip reaction, on k =
# 0.927 in: J10-3 50 * 0.315 * 3.5 * 0.927 / 1.50 = 34.07 kips, 0.616;
# J10-5a 0.40 * 0.315^2 * sqrt(29000 * 50 * 0.525 / 0.315) * (1 + 3 *
# (0.927 / 17.9) * (0.315 / 0.525)^1.5) / 2.00 = 33.08 kips, 0.635.
textbook P Y Q | design braced --check aisc360
expect_eq "braced: the lightest passing section" \
  "*W 18 x 40       68.40  0.939  0.186      -      -  yielding          0.939" \
  "$(line_after braced/screen.txt "$header")"
prn=braced/TORVA.PRN
grep -qxF "  Criteria: --check aisc360" "$prn" || fail "braced: no criteria in the page header"
expect_eq "braced: the design checks of W 18 x 40" \
  " *W 18 x 40     bending  Ma    2205.00 K-in  Mn/Ob    2347.31 K-in  ratio 0.939
                         Lb   0.00 ft  Cb 1.00  yielding
                         Mp    3920.00 K-in  Lp   4.49 ft  Lr  13.10 ft
                shear    Va   21.00 Kips  Vn/Ov  112.77 Kips  ratio 0.186
                live     not limited
                total    not limited
                web      R1   at   0.00 ft  R   21.00 Kips  needs lb   0.93 in
                           J10-3  yielding   Rn/O    34.07 Kips  ratio 0.616
                           J10-5a crippling  Rn/O    33.08 Kips  ratio 0.635
                         R2   at  35.00 ft  R   21.00 Kips  needs lb   0.93 in
                           J10-3  yielding   Rn/O    34.07 Kips  ratio 0.616
                           J10-5a crippling  Rn/O    33.08 Kips  ratio 0.635
                governs  yielding, utilisation 0.939" \
  "$(lines_from "$prn" " *W 18 x 40     bending  Ma    2205.00 K-in  Mn/Ob    2347.31 K-in  ratio 0.939" 13)"
grep -qxF "  W 18 x 35      bending Ma 2205.00 > Mn/Ob 1991.02 K-in, utilisation 1.107" "$prn" ||
  fail "braced: W 18 x 35 not passed over for its bending"
grep -qxF "  method   AISC 360-16 allowable strength design (--check aisc360)" "$prn" ||
  fail "braced: no method in force"
# The classic table of the report keeps its columns for the same sections.
grep -qF "    *W 18 x 40     68.40  66.82" "$prn" || fail "braced: no classic row of W 18 x 40"

# With --capacity the capacities follow the same method: W 18 x 40 carries
# 1 / 0.939375 = 1.0645 times the load, and Ma = w l^2 / 8 reaches 2347.305
# kip-in at l = sqrt(8 * 2347.305 / 0.1) = 433.34 in.
textbook P Y Q | design capacity --check aisc360 --capacity
grep -qxF "    *W 18 x 40           1.064  bending               433.34  bending" \
  capacity/TORVA.PRN || fail "capacity: not the capacity of W 18 x 40 under AISC 360"

# Braced at the third points: W 18 x 50 buckles at 2446.97 kip-in (203.9
# kip-ft, Cb 1.01), 0.901; W 21 x 48 is the lightest that passes, 0.863.
textbook P Y Q | design thirds --check aisc360 --unbraced 11.6667
expect_eq "thirds: the lightest passing section" \
  "CW 21 x 48       93.00  0.863  0.146      -      -  LT buckling       0.863" \
  "$(line_after thirds/screen.txt "$header")"
grep -qxF " W 18 x 50       88.90  0.901  0.164      -      -  LT buckling       0.901" \
  thirds/screen.txt || fail "thirds: no row of W 18 x 50"
grep -qE "^  W 18 x 50     bending  Ma    2205\.00 K-in  Mn/Ob    2446\.9[78] K-in  ratio 0\.901$" \
  thirds/TORVA.PRN || fail "thirds: no design checks of W 18 x 50"
grep -qxF "                         Lb  11.67 ft  Cb 1.01  lateral-torsional buckling" \
  thirds/TORVA.PRN || fail "thirds: no Lb, Cb and limit state"

# SI: 10 m under 15 kN/m, Fy 345 MPa (50.04 ksi): Ma = 187.5 kN-m, Va =
# 75 kN. W 18 x 35 (W460X52): Mp = 50.04 * 66.5 = 3327.5 kip-in = 375.99
# kN-m, / 1.67 = 225.14: 0.833. The metric designation under the US one.
printf '%s\n' Brix "J. Doe" "SI beam" 2024 M N B-2 1 345 10 15 P Y Q | design si --check aisc360
expect_eq "si: the lightest passing section" \
  "*W 18 x 35       57.60  0.833  0.159      -      -  yielding          0.833" \
  "$(line_after si/screen.txt "$header")"
expect_eq "si: the design checks of W 18 x 35" \
  " *W 18 x 35     bending  Ma     187.52 kN-m  Mn/Ob     225.14 kN-m  ratio 0.833
  W460X52                Lb   0.00 m   Cb 1.00  yielding
                         Mp     375.99 kN-m  Lp   1.31 m   Lr   3.76 m
                shear    Va   75.00 kN    Vn/Ov  472.76 kN    ratio 0.159" \
  "$(lines_from si/TORVA.PRN " *W 18 x 35     bending  Ma     187.52 kN-m  Mn/Ob     225.14 kN-m  ratio 0.833" 4)"

# Fy 100: the webs of the light M 12 and M 10 shapes are above 3.76
# sqrt(E/Fy) = 64.03. 661.5 kip-in over 10 ft: M 12 x 11.8 (h/tw 62.5) is
# the lightest M that passes, by flange local buckling (bf/2tf 6.81):
# 1430 - 590 * (6.81 - 6.4712) / 10.5582 = 1411.07, / 1.67 = 844.95; the
# lighter ones outside the check are named as such. The web is left out
# here; the run after this one checks it.
printf '%s\n' Brix "J. Doe" "High strength" 2024 E N B-3 1 100 120 0.3675 P Y Q |
  design outside --check aisc360 --shapes M --rejected 10 --no-web-checks
expect_eq "outside: the lightest passing section" \
  "CM 12 x 11.8     12.00  0.783  0.417      -      -  FL buckling       0.783" \
  "$(line_after outside/screen.txt "$header")"
[ "$(grep -cxF "  M 12 x 10      bending outside this check: web h/tw above 3.76 sqrt(E/Fy)" \
  outside/TORVA.PRN)" = 1 ] || fail "outside: M 12 x 10 not named outside the check"
[ "$(grep -c "outside this check:" outside/TORVA.PRN)" = 5 ] ||
  fail "outside: not the five lighter sections outside the check"
grep -qxF "  web      local yielding and crippling not checked (--no-web-checks)" \
  outside/TORVA.PRN || fail "outside: the web not named as not checked"

# With the web: M 12 x 11.8 cripples at its 22.05 kip reactions on k =
# 0.563 in: J10-5a 0.40 * 0.177^2 * sqrt(29000 * 100 * 0.225 / 0.177) * (1 +
# 3 * (0.563 / 12) * (0.177 / 0.225)^1.5) / 2.00 = 13.21 kips, 1.669; by
# J10-5b it needs (44.1 / 24.058 - 1) / 0.69774 + 0.2 = 1.39367, * 12 / 4
# = 4.18 in. M 5 x 18.9 is the lightest M that passes.
printf '%s\n' Brix "J. Doe" "High strength" 2024 E N B-3 1 100 120 0.3675 P Y Q |
  design web --check aisc360 --shapes M --rejected 10
expect_eq "web: the lightest passing section" \
  " M 5 x 18.9       9.67  0.995  0.349      -      -  yielding          0.995" \
  "$(line_after web/screen.txt "$header")"
expect_eq "web: M 12 x 11.8 passed over for its web" \
  "  M 12 x 11.8    web crippling R 22.05 > Rn/O 13.21 Kips, utilisation 1.669
                 at R1, 0.00 ft: needs a bearing of 4.18 in" \
  "$(lines_from web/TORVA.PRN "  M 12 x 11.8    web crippling R 22.05 > Rn/O 13.21 Kips, utilisation 1.669" 2)"
cat braced/TORVA.PRN thirds/TORVA.PRN si/TORVA.PRN outside/TORVA.PRN web/TORVA.PRN | tr -d '\f' |
  awk 'length > 79' | grep -q . &&
  fail "a report line is wider than 79 columns"

echo "aisc runs: all passed"
