#!/usr/bin/env bash
# The HTML calculation package in a real browser: headless Chromium prints
# each package to PDF on Letter and on A4 paper, and the PDF is read back
# with poppler's tools. The packages: that of the example schedule
# (docs/schedule-example.csv) and of a dialogue run from piped answers,
# both written by torva --html, one of a dialogue whose heading is entered
# again partway, and two built by hand for the layout of a beam not
# designed. Every sheet carries the header and "Page n of N";
# each beam's page begins a sheet and shows its selected section and its
# governing check; a schedule's first sheet is its summary; nothing is
# wider than the printable width, in the page images of the PDF and in the
# DOM laid out at that width; and the document is valid HTML with no
# script and no reference to anything outside it.
#
# usage: package_run.sh TORVA PACKAGE_SAMPLE HTML_VALIDATE SCHEDULE_EXAMPLE
# Skips (status 77) with a message when Chromium, poppler-utils or the
# validator is missing; .ci/run installs them.
set -euo pipefail
torva=$1
sample=$2
validator=$3
example=$4
. "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP: $* - .ci/run installs it (Debian chromium and poppler-utils; npm install in tests/html)"
  exit 77
}
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || skip "no chromium on PATH"
command -v pdftotext > /dev/null && command -v pdftoppm > /dev/null && command -v pdfinfo > /dev/null ||
  skip "no pdftotext, pdftoppm and pdfinfo (poppler-utils)"
[ -x "$validator" ] || skip "no HTML validator at $validator"
command -v python3 > /dev/null || skip "no python3"
cd "$scratch"

# One browser at a time, each with a new empty profile; the sandbox is
# left out only for root, which Chromium refuses it to.
browser() {
  local profile
  profile=$(mktemp -d "$scratch/profile.XXXXXX")
  local sandbox=()
  [ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
  timeout 120 "$chromium" --headless --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    "${sandbox[@]}" --user-data-dir="$profile" "$@" 2> "$profile.log" ||
    { cat "$profile.log" >&2; fail "chromium $*"; }
  rm -rf "$profile" "$profile.log"
}

# The paper sizes, with the printable width in CSS px (96 to the inch)
# between the package's side margins of 14 mm.
papers=("letter 8.5in 710" "A4 210mm 688")
margin_mm=14

# page_text PDF N: the text of page N, laid out.
page_text() {
  pdftotext -layout -f "$2" -l "$2" "$1" -
}

# The header texts every sheet carries, one a line: set before each
# check_package.
header=""

# check_package HTML WHAT SUMMARY BEAM... : SUMMARY is the schedule's name
# or "-" for a dialogue's package; each BEAM is "MARK|SECTION|GOVERNING",
# or "MARK|-|" for a beam not designed.
check_package() {
  local html=$1 what=$2 summary=$3
  shift 3
  local beams=("$@")
  local texts=()
  mapfile -t texts <<< "$header"

  # Valid HTML, self-contained, without script.
  "$validator" "$html" > "$what.validate" 2>&1 || { cat "$what.validate" >&2; fail "$what: not valid HTML"; }
  grep -qiE '<script|<iframe|<object|<embed|<link|<img| src=| href=|url\(|@import' "$html" &&
    fail "$what: a script or a reference outside the document"
  [ "$(head -c 16 "$html")" = "<!DOCTYPE html>" ] || fail "$what: no HTML5 doctype"

  for paper in "${papers[@]}"; do
    read -r name size width <<< "$paper"
    local copy="$what-$name.html" pdf="$what-$name.pdf"
    sed "0,/<\/style>/s|</style>|@page { size: $name; }</style>|" "$html" > "$copy"
    browser --no-pdf-header-footer --print-to-pdf="$scratch/$pdf" "file://$scratch/$copy"
    local pages
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
    local least=${#beams[@]}
    [ "$summary" = - ] || least=$((least + 1))
    [ "$pages" -ge "$least" ] || fail "$what on $name: $pages sheets for $least pages"
    pdfinfo "$pdf" | grep -q "^Page size:.*($([ "$name" = A4 ] && echo A4 || echo letter))" ||
      fail "$what on $name: printed on $(pdfinfo "$pdf" | grep '^Page size')"

    # Every sheet: the header texts and its page number.
    for i in $(seq 1 "$pages"); do
      local text
      text=$(page_text "$pdf" "$i")
      for expected in "${texts[@]}" "Page $i of $pages"; do
        grep -qF -- "$expected" <<< "$text" || fail "$what on $name: sheet $i without [$expected]"
      done
    done

    # The first line below the header of each sheet that begins a page.
    local first=()
    for i in $(seq 1 "$pages"); do
      first+=("$(page_text "$pdf" "$i" | sed 's/^ *//; s/ *$//' | grep -v '^$' | sed -n 3p)")
    done
    if [ "$summary" != - ]; then
      expect_eq "$what on $name: the first sheet" "Beam schedule $summary" "${first[0]}"
      local summaryText
      summaryText=$(page_text "$pdf" 1)
      for beam in "${beams[@]}"; do
        IFS='|' read -r mark section governing <<< "$beam"
        if [ "$section" = - ]; then
          grep -qE "^ *$mark +Not designed: " <<< "$summaryText" ||
            fail "$what on $name: the summary has no line of $mark, not designed"
        else
          grep -qE "^ *$mark +$section +$governing +[0-9.]+ +R1 " <<< "$summaryText" ||
            fail "$what on $name: the summary has no line [$mark $section $governing]"
        fi
      done
    fi
    for beam in "${beams[@]}"; do
      IFS='|' read -r mark section governing <<< "$beam"
      local at=0
      for i in $(seq 1 "$pages"); do
        [ "${first[$((i - 1))]}" = "Beam $mark" ] && { at=$i; break; }
      done
      [ "$at" -gt 0 ] || fail "$what on $name: no sheet begins with beam $mark"
      # The selection stands on the sheet that begins the beam's page.
      local text
      text=$(page_text "$pdf" "$at")
      if [ "$section" = - ]; then
        grep -qF "Not designed: " <<< "$text" || fail "$what on $name: $mark does not say why it is not designed"
      else
        grep -qF "Selected section $section" <<< "$text" ||
          fail "$what on $name: sheet $at shows no selected section $section of $mark"
        grep -qF "Governing check $governing, utilisation " <<< "$text" ||
          fail "$what on $name: sheet $at shows no governing check $governing of $mark"
      fi
    done

    # A picture of every sheet: no ink in the side margins.
    pdftoppm -gray -r 72 "$pdf" "$what-$name-sheet"
    python3 "$here/html/pdf_margins.py" "$margin_mm" 72 "$what-$name"-sheet*.pgm ||
      fail "$what on $name: something is wider than the printable width"

    # The DOM laid out at the printable width with the print rules in
    # force: no element reaches past the right edge, none scrolls sideways.
    sed 's/@media print/@media all/' "$html" |
      awk -v probe="$here/html/width_probe.html" '
        /<\/body>/ { while ((getline line < probe) > 0) print line }
        { print }' > "$what-$name-dom.html"
    browser --window-size="$width,1200" --dump-dom "file://$scratch/$what-$name-dom.html" > "$what-$name.dom"
    grep -qF 'data-wide=""' "$what-$name.dom" ||
      fail "$what on $name: wider than $width px: $(grep -o 'data-wide="[^"]*"' "$what-$name.dom")"
  done
}

# The package of the example schedule, headed as a dialogue's would be; the
# run's outputs are those of a run without --html.
cp "$example" schedule-example.csv
heading=(--company "Brix Engineering" --engineer "J. Doe" --title "Floor 2 framing"
  --date 2024-06-01)
status=0
"$torva" schedule-example.csv --html example.html "${heading[@]}" > example.out 2> example.err ||
  status=$?
expect_eq "the example schedule: status" 0 "$status"
expect_eq "the example schedule: stderr" "" "$(cat example.err)"
"$torva" schedule-example.csv > plain.out 2>&1
cmp -s example.out plain.out || fail "--html changed the schedule's table"
header="Brix Engineering
Engineer: J. Doe
Floor 2 framing
Date: 2024-06-01"
check_package example.html example schedule-example.csv \
  "B-1|W 16 x 26|bending" "T-1|W 18 x 40|bending" "T-2|W 21 x 44|live deflection" \
  "B-2|W 18 x 35|bending" "R-1|W 16 x 31|bending"

# The package of a dialogue under criteria, two beams from piped answers,
# one printed on TORVA.PRN on the way: the screen and the printed report
# are those of a run without --html.
answers=("Brix Engineering" "J. Doe" "Floor 2 framing" "2024-06-01" E N T-2 1 50 420 0.1 P Y N
  B-1 1 36 240 0.1 Q)
criteria=(--live-limit 360 --live-share 0.625 --shapes W)
mkdir -p dialogue plain
printf '%s\n' "${answers[@]}" | (cd dialogue && "$torva" "${criteria[@]}" --html ../dialogue.html > screen.txt 2> errors.txt) ||
  fail "the dialogue with --html did not end with status 0: $(cat dialogue/errors.txt)"
expect_eq "the dialogue with --html: stderr" "" "$(cat dialogue/errors.txt)"
printf '%s\n' "${answers[@]}" | (cd plain && "$torva" "${criteria[@]}" > screen.txt 2>&1)
cmp -s dialogue/screen.txt plain/screen.txt || fail "--html changed the screen"
cmp -s dialogue/TORVA.PRN plain/TORVA.PRN || fail "--html changed TORVA.PRN"
header="Brix Engineering
Engineer: J. Doe
Floor 2 framing
Date: 2024-06-01"
check_package dialogue.html dialogue - "T-2|W 21 x 44|live deflection" "B-1|W 16 x 26|bending"

# The heading entered again partway through a dialogue (a problem that no
# section carries goes back to the top): every sheet of a beam's page keeps
# the header it was designed under, in print as on the screen.
answers=("Brix Engineering" "J. Doe" "Floor 2 framing" "2024-06-01" E N T-2 1 50 420 0.1 N
  X-9 1 36 240 1000 "" "Arches Ltd" "A. Roe" "Roof" "2024-07-01" E N B-1 1 36 240 0.1 Q)
mkdir -p reheaded
printf '%s\n' "${answers[@]}" | (cd reheaded && "$torva" --html ../reheaded.html > screen.txt 2> errors.txt) ||
  fail "the dialogue headed twice did not end with status 0: $(cat reheaded/errors.txt)"
"$validator" reheaded.html > reheaded.validate 2>&1 ||
  { cat reheaded.validate >&2; fail "reheaded: not valid HTML"; }
browser --no-pdf-header-footer --print-to-pdf="$scratch/reheaded.pdf" "file://$scratch/reheaded.html"
pages=$(pdfinfo reheaded.pdf | awk '/^Pages:/ { print $2 }')
second=0
for i in $(seq 1 "$pages"); do
  [ "$(page_text reheaded.pdf "$i" | sed 's/^ *//; s/ *$//' | grep -v '^$' | sed -n 3p)" = "Beam B-1" ] &&
    { second=$i; break; }
done
[ "$second" -gt 1 ] || fail "reheaded: no sheet after the first begins with beam B-1"
for i in $(seq 1 "$pages"); do
  text=$(page_text reheaded.pdf "$i")
  if [ "$i" -lt "$second" ]; then
    want=("Brix Engineering" "Engineer: J. Doe" "Floor 2 framing" "Date: 2024-06-01")
    other="Arches Ltd"
  else
    want=("Arches Ltd" "Engineer: A. Roe" "Roof" "Date: 2024-07-01")
    other="Brix Engineering"
  fi
  for expected in "${want[@]}" "Page $i of $pages"; do
    grep -qF -- "$expected" <<< "$text" || fail "reheaded: sheet $i without [$expected]"
  done
  grep -qF -- "$other" <<< "$text" && fail "reheaded: sheet $i shows [$other]"
done

# Without --company and the rest the schedule's file is the title of every
# sheet.
"$torva" schedule-example.csv --html untitled.html > /dev/null
grep -qF '@top-center { content: "schedule-example.csv\A Date: ";' untitled.html ||
  fail "the package of a schedule without --title is not headed by its file"

# The layout of a package built by hand (report/testsupport/PackageFixtures.h),
# with a beam not designed.
header="Brix Engineering
Engineer: J. Doe
Floor 2 framing
Date: 2024-06-01"
"$sample" sample-schedule.html schedule
check_package sample-schedule.html sample-schedule floor2.csv \
  "T-2|W 21 x 44|live deflection" "B-2|W 18 x 35|bending" "X-1|-|"
"$sample" sample-dialogue.html
check_package sample-dialogue.html sample-dialogue - \
  "T-2|W 21 x 44|live deflection" "B-2|W 18 x 35|bending" "X-1|-|"
echo "package: the example schedule, a dialogue and the layout in Chromium on Letter and A4"
