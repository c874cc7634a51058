#!/usr/bin/env bash
# --capacity in the real program, driven through the stream back end: the
# block after the printed report for the README's worked example, a short
# heavy point load whose webs govern, SI units with the own weight, its
# place before the reactions and diagrams block, and without the option the
# same screen and TORVA.PRN as ever; under design criteria the textbook
# beam with a live-load deflection limit.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# block_of NAME [PLAIN]: what the options added to NAME/TORVA.PRN after the
# classic report of folder PLAIN (plain_NAME), which must stand whole at its
# start, with the same screen.
block_of() {
  local plain=${2:-plain_$1} size
  size=$(wc -c < "$plain/TORVA.PRN")
  cmp -s "$plain/TORVA.PRN" <(head -c "$size" "$1/TORVA.PRN") ||
    fail "$1: --capacity changed the classic report"
  cmp -s "$plain/screen.txt" "$1/screen.txt" || fail "$1: --capacity changed the screen"
  tail -c +$((size + 1)) "$1/TORVA.PRN"
}

# expect_lines WHAT BLOCK LINE...: each LINE is a whole line of BLOCK.
expect_lines() {
  local what=$1 block=$2
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<< "$block" || fail "$what: no line [$line]"
  done
}

rule=$(printf '%079d' 0 | tr 0 -)

# The worked example: 0.1 kip/in on 240 in at 36 ksi, own weight left out.
# By hand, Mc = Sx 0.66 Fy: W 16 x 26 (Sx 38.4) 912.384 kip-in, so the
# multiple is 912.384 / 720 = 1.2672 and the span sqrt(8 Mc / w) = 270.168
# in; S 12 x 35 (38.1) 1.2573 and 269.110 in; MC 13 x 31.8 (36.7) 1.2111
# and 264.12 in. The webs (Vc = 0.4 Fy d tw, 56.52 kips for W 16 x 26
# against w l / 2 = 12) are far from governing.
example=(Brix "J. Doe" "Roof beam R1" 1987-06-01 E N B-1 1 36 240 0.1 P Y Q)
printf '%s\n' "${example[@]}" | run_in_folder plain_example
printf '%s\n' "${example[@]}" | run_in_folder example --capacity
block=$(block_of example)
expect_lines "example" "$block" \
  "CAPACITY OF EACH SECTION" \
  "            own weight not included" \
  "  Both rounded down. Checks: bending at 0.66 Fy, web shear at 0.4 Fy (less for" \
  "  a slender web)." \
  "        BEAM          multiple  governed by         span in.  governed by" \
  "    *W 16 x 26           1.267  bending               270.16  bending" \
  "     S 12 x 35           1.257  bending               269.11  bending" \
  "     MC 13 x 31.8        1.211  bending               264.12  bending"
# One line a section listed, in the report's order.
expect_eq "example: sections" \
  "$(grep -E '^    [ *C][A-Z]+ [0-9]' plain_example/TORVA.PRN | cut -c1-18)" \
  "$(grep -E '^    [ *C][A-Z]+ [0-9]' <<< "$block" | cut -c1-18)"
tr -d '\f' <<< "$block" | awk 'length > 79 { exit 1 }' ||
  fail "a block line is wider than 79 columns"
expect_eq "the block's closing line" "$rule" "$(tail -n 1 <<< "$block")"
grep -qF "CAPACITY" plain_example/TORVA.PRN && fail "a block without --capacity"

# A point load of 100 kips at the centre of 24 in: W 14 x 22 (d 13.7, tw
# 0.23) carries only 14.4 x 3.151 / 50 = 0.9075 of it in shear, and P/2
# does not fall with the span; MC 10 x 33.6 (Sx 27.8, d 10, tw 0.575)
# carries 660.53 / 600 = 1.1009 in bending, shear 82.8 / 50 = 1.656, and
# spans 4 x 660.53 / 100 = 26.42 in.
point=(Brix "J. Doe" "Stub" 1987-06-01 E N B-2 7 36 24 100 P N Q)
printf '%s\n' "${point[@]}" | run_in_folder plain_point
printf '%s\n' "${point[@]}" | run_in_folder point --capacity
expect_lines "point" "$(block_of point)" \
  "    *W 14 x 22           0.907  shear                   none  shear" \
  "     MC 10 x 33.6        1.100  bending                26.42  bending"

# SI with the own weight: 15 kN/m on 6 m at 250 MPa, that is 0.0856521
# kip/in on 236.2206 in at 36.25925 ksi. W 14 x 22 (Sx 29, 22/12000 kip/in):
# (1051.52 - 12.787) / 597.40 = 1.1403, and sqrt(8 Mc / (w + g)) = 251.92
# in = 6.3987 m.
si=(Brix "J. Doe" "Floor" 1987-06-01 M Y B-3 1 250 6 15 P N Q)
printf '%s\n' "${si[@]}" | run_in_folder plain_si
printf '%s\n' "${si[@]}" | run_in_folder si --capacity
expect_lines "si" "$(block_of si)" \
  "            with its own weight, which is not multiplied" \
  "        BEAM          multiple  governed by           span m  governed by" \
  "    *W 14 x 22           1.140  bending                6.398  bending"

# Under criteria, the textbook beam (35 ft, 0.1 kip/in, Fy 50, own weight
# left out) with live deflection span/360 on 0.625 of the load: the block
# follows the criteria page and its checks are every check in force. By
# hand, E = 29,000 ksi, Fb = 0.66 Fy = 33 ksi: W 21 x 44 (Ix 843) deflects
# 0.625 x 5 w l^4 / (384 E I) = 1.03583 in under the live load against
# 1.16667 in, u = 0.887858, so the multiple is 1 / u = 1.1263 and, the
# deflection over the span growing with l^3, the span 420 / u^(1/3) =
# 436.987 in; bending would allow 81.6 x 33 / 2205 = 1.2212. W 24 x 55
# (Ix 1350, Sx 114): bending governs the multiple, 114 x 33 / 2205 =
# 1.7061 (the live deflection 1.8037), the live deflection the span,
# 420 x 1.8037^(1/3) = 511.254 in (bending sqrt(8 x 3762 / 0.1) = 548.6).
textbook=(Brix "J. Doe" "Textbook beam" 2024-06-01 E N B-1 1 50 420 0.1 P Y Q)
criteria=(--live-limit 360 --live-share 0.625 --shapes W)
printf '%s\n' "${textbook[@]}" | run_in_folder plain_textbook "${criteria[@]}"
printf '%s\n' "${textbook[@]}" | run_in_folder textbook "${criteria[@]}" --capacity
expect_lines "textbook" "$(block_of textbook)" \
  "  Both rounded down. Checks: the criteria in force above (bending, shear, live" \
  "  deflection span/360)." \
  "    *W 21 x 44           1.126  live deflection       436.98  live deflection" \
  "    *W 24 x 55           1.706  bending               511.25  live deflection"

# With --diagrams the capacity block comes first, closed by its own rule.
printf '%s\n' "${example[@]}" | run_in_folder both --capacity --diagrams
both=$(block_of both plain_example)
expect_eq "both: the start" "$(printf '\nCAPACITY OF EACH SECTION')" "$(head -n 2 <<< "$both")"
grep -qzF -- "     W 8 x 35            1.029  bending               243.52  bending

$rule

REACTIONS AND DIAGRAMS - W 16 x 26" <<< "$both" || fail "both: the capacity block does not lead"

# The option is on the usage text.
# (Read whole first: grep -q would stop reading, and the program writing the
# rest of the text would end on a broken pipe.)
help=$("$torva" --help)
grep -qE '^  --capacity +Add to each printed report' <<< "$help" || fail "no --capacity in --help"

echo "capacity_run: ok"
