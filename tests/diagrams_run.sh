#!/usr/bin/env bash
# --diagrams and --svg DIR in the real program, driven through the stream
# back end: the block after the printed report (the overhang of load type
# 24, worked out by hand), the drawing of every one of the 33 load types
# parsed as XML with its labelled extremes, SI units, the command line's
# refusals, without the options the same screen and TORVA.PRN as ever,
# and in a real terminal the word when the drawing cannot be written.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# The overhang of load type 24: l = 240 in, w = 0.1 kip/in, a = 60 in, own
# weight left out. By hand: R1 = w(l² - a²)/(2l) = 11.25 kips, R2 = w(l +
# a)²/(2l) = 18.75 kips; the largest sagging moment R1²/(2w) = 632.81 kip-in
# at x = R1/w = 112.5 in; w·a²/2 = 180 kip-in hogging over the support.
overhang=(Brix "J. Doe" "Roof" 1987-06-01 E N B-24 24 36 240 0.1 60 P Y Q)
printf '%s\n' "${overhang[@]}" | run_in_folder plain
printf '%s\n' "${overhang[@]}" | run_in_folder svg_only --svg "$scratch"
mkdir drawn
printf '%s\n' "${overhang[@]}" | run_in_folder both --diagrams --svg "$scratch/drawn"

# Without --diagrams nothing changes: the same screen and the same printer
# file, with or without --svg; with it, the classic report stands whole at
# the start of the printer file.
cmp -s plain/screen.txt svg_only/screen.txt || fail "--svg changed the screen"
cmp -s plain/TORVA.PRN svg_only/TORVA.PRN || fail "--svg changed TORVA.PRN"
cmp -s plain/screen.txt both/screen.txt || fail "--diagrams changed the screen"
size=$(wc -c < plain/TORVA.PRN)
cmp -s plain/TORVA.PRN <(head -c "$size" both/TORVA.PRN) ||
  fail "--diagrams changed the classic report"
grep -qF "REACTIONS" plain/TORVA.PRN && fail "a block without --diagrams"

block=$(tail -c +$((size + 1)) both/TORVA.PRN)
for line in \
  "REACTIONS AND DIAGRAMS - W 14 x 22" \
  "    R1        pinned           0.00        11.25 up" \
  "    R2        pinned         240.00        18.75 up" \
  "    free end                 300.00         none" \
  "    Loads 30.00 Kips down in all; reactions 30.00 Kips up in all" \
  "    max      11.25 Kips at x = 0.00 in." \
  "    min     -12.75 Kips at x = 240.00 in." \
  "    max     632.81 K-in. sagging at x = 112.50 in." \
  "    min    -180.00 K-in. hogging at x = 240.00 in." \
  "  from the beam model: the classic table gives no deflection for this load type"; do
  grep -qxF -- "$line" <<< "$block" || fail "no block line [$line]"
done
tr -d '\f' <<< "$block" | awk 'length > 79 { exit 1 }' ||
  fail "a block line is wider than 79 columns"
expect_eq "the block's closing line" "$(printf '%079d' 0 | tr 0 -)" "$(tail -n 1 <<< "$block")"

# The drawing of the same design: SVG 1.1 that parses, with no script, the
# hand values labelled, the reactions drawn with them, and the title block
# naming the section, what governs it and by how much (M / (0.66 Fy Sx) =
# 632.81 / (0.66 x 36 x 29.0) = 0.918) and the criteria.
[ "$(ls drawn)" = "B-24_load_type_24.svg" ] || fail "drawn/ holds: $(ls drawn)"
python3 - drawn/B-24_load_type_24.svg <<'PY' || fail "the overhang's drawing"
import sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == ns + "svg" and root.get("version") == "1.1", root.attrib
assert not any(e.tag in (ns + "script", ns + "style") for e in root.iter())
labels = {e.get("id"): e.text for e in root.iter(ns + "text") if e.get("class") == "extreme"}
want = {
    "shear-max": "max 11.25 Kips at x = 0.00 in.",
    "shear-min": "min -12.75 Kips at x = 240.00 in.",
    "moment-max": "max 632.81 K-in. sagging at x = 112.50 in.",
    "moment-min": "min -180.00 K-in. hogging at x = 240.00 in.",
}
for key, text in want.items():
    assert labels.get(key) == text, (key, labels.get(key))
assert set(labels) >= {"deflection-max", "deflection-min"}, labels
texts = {e.get("id"): e.text for e in root.iter(ns + "text") if e.get("id")}
want = {
    "reaction-1": "R1 11.25 Kips up",
    "reaction-2": "R2 18.75 Kips up",
    "chosen": "Chosen section W 14 x 22: bending governs, utilisation 0.918",
    "criteria": "Criteria: the classic design, bending at 0.66 Fy and web shear at 0.4 Fy (less for a slender web)",
    "model": "Drawn on the beam model: Ix = 199.00 in^4, E = 30,000 ksi, own weight not included",
}
for key, text in want.items():
    assert texts.get(key) == text, (key, texts.get(key))
assert "reaction-3" not in texts, texts
assert float(root.get("height")) <= 800, root.get("height")
PY

# Under criteria the title block names the check of the criteria that
# governs: the textbook beam, W 21 x 44 at 0.888 of span/360 on its live
# share.
printf '%s\n' Brix "J. Doe" Floor 1987 E N T-1 1 50 420 0.1 Q |
  run_in_folder criteria --svg "$scratch/drawn" --live-limit 360 --live-share 0.625 --shapes W
python3 - drawn/T-1_load_type_1.svg <<'PY' || fail "the drawing under criteria"
import sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
texts = {e.get("id"): e.text for e in ET.parse(sys.argv[1]).getroot().iter(ns + "text")}
assert texts["chosen"] == "Chosen section W 21 x 44: live deflection governs, utilisation 0.888", texts
assert texts["criteria"] == ("Criteria: the classic allowable stresses, --live-limit 360 "
                             "--live-share 0.625 --shapes W"), texts
PY

# Every load type drawn in one run, each problem after N: 33 files, each
# SVG 1.1 that parses, its title naming the design, each quantity with a
# labelled extreme. (32 takes an end moment of either sign, 33 none below
# zero.)
answers=(Brix "J. Doe" "All types" 1987 E Y)
quantities=(
  "240 0.1" "240 20" "240 20" "240 0.1 60 100 80" "240 0.1 100" "240 0.1 0.05 60 100 80"
  "240 10" "240 10 80 160" "240 10 60" "240 10 60 80" "240 10 6 60 80" "240 0.1" "240 10"
  "240 10 80 160" "240 0.1" "240 10" "240 10 80 160" "120 20" "120 0.1" "120 0.1 100"
  "120 10 40 80" "120 10" "120 10 100" "240 0.1 60" "240 0.1 60" "240 10 60" "240 0.1 60"
  "240 10 80 160" "240 0.1" "240 10" "240 10 80 160" "240 0.1 150 -80" "240 10 150 80")
for type in $(seq 1 33); do
  # shellcheck disable=SC2206 # the quantities are split on purpose
  answers+=("T $type" "$type" 36 ${quantities[$((type - 1))]})
  if [ "$type" -lt 33 ]; then answers+=(N); else answers+=(Q); fi
done
mkdir every
printf '%s\n' "${answers[@]}" | run_in_folder all_types --svg "$scratch/every"
expect_eq "drawings of the 33 load types" 33 "$(ls every | wc -l)"
python3 - every <<'PY' || fail "the drawings of the load types"
import os, sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
for n in range(1, 34):
    path = os.path.join(sys.argv[1], f"T_{n}_load_type_{n}.svg")
    root = ET.parse(path).getroot()
    assert root.tag == ns + "svg" and root.get("version") == "1.1", path
    title = root.find(ns + "title").text
    assert title.startswith(f"Beam T {n} - load type {n} - "), (path, title)
    ids = {e.get("id") for e in root.iter(ns + "text") if e.get("class") == "extreme"}
    for quantity in ("shear", "moment", "deflection"):
        assert ids & {quantity + "-max", quantity + "-min"}, (path, quantity, ids)
    assert not any(e.tag == ns + "script" for e in root.iter()), path
    assert float(root.get("height")) <= 800, (path, root.get("height"))
PY

# SI: a simple span of 6 m under 1.5 kN/m. By hand 4.5 kN at each end and
# w·l²/8 = 6.75 kN-m; the program holds the span as 236.22 in and the load
# in kip/in, so the block shows the SI values through both conversions.
printf '%s\n' Brix "J. Doe" SI 1987 M N S-1 1 250 6 1.5 P N Q | run_in_folder si --diagrams
for line in \
  "    support   kind              x m     force kN       moment kN-m" \
  "    R1        pinned          0.000         4.50 up" \
  "    R2        pinned          6.000         4.50 up" \
  "    max       6.75 kN-m sagging at x = 3.000 m"; do
  grep -qxF -- "$line" si/TORVA.PRN || fail "SI: no block line [$line]"
done

# The command line refuses a folder that is not there, before any screen.
for args in "--svg $scratch/missing" "--svg"; do
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  timeout 5 "$torva" $args < /dev/null > out.txt 2> err.txt || status=$?
  expect_eq "torva $args: status" 2 "$status"
  expect_eq "torva $args: one line on stderr" 1 "$(wc -l < err.txt)"
  grep -q "see torva --help" err.txt || fail "torva $args: no pointer to --help"
  [ -s out.txt ] && fail "torva $args: the dialogue started"
done

# What a person sees in a real terminal when the folder has gone by the
# time of the design: the reason below the results table, the menu below
# it, and the run going on.
command -v tmux >/dev/null || fail "tmux is not installed"
mkdir "$scratch/gone"
printf '#!/bin/sh\nexec "%s" --svg "%s/gone"\n' "$torva" "$scratch" > "$scratch/torva-svg"
chmod +x "$scratch/torva-svg"
start_in_terminal "$scratch/torva-svg"
wait_for "Company:"
for answer in Brix "J. Doe" Roof 1987 E N B-1 1 36 240; do type_line "$answer"; done
rmdir "$scratch/gone"
type_line 0.1
wait_for "Q-Quit) ?"
rule=$(printf '+%.0s' $(seq 1 79))
menu=$(pane | grep -n "SELECT - (P-Print Data" | tail -n 1 | cut -d: -f1)
below=$(pane | grep -nxF "$rule" | tail -n 1 | cut -d: -f1)
[ -n "$below" ] && [ "$below" -lt "$menu" ] || fail "terminal: no rule above the menu"
said=$(pane | sed -n "$((below + 1)),$((menu - 1))p")
expect_eq "terminal: the fault between the table and the menu" \
  "DRAWING NOT WRITTEN - $scratch/gone/B-1_load_type_1.svg: No such file or directory; check that the folder given with --svg exists and can be written" \
  "$(tr '\n' ' ' <<< "$said" | sed 's/ $//')"
awk 'length > 79 { exit 1 }' <<< "$said" || fail "terminal: a fault line wider than 79"
press q
for _ in $(seq 1 100); do [ -s "$scratch/status" ] && break; sleep 0.05; done
expect_eq "terminal: status after q" 0 "$(cat "$scratch/status")"

echo "diagrams runs: all passed"
