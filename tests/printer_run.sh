#!/usr/bin/env bash
# The printer file through the real program: where a run's first page
# begins (new, empty or used file, a print that failed before it), and
# programs printing long reports into one file at the same time.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
cd "$scratch"

# answers DESIGNATION KEY...: one English problem (simple beam, 0.1 kip/in
# over 240 in, 36 ksi), then the menu keys and answers given.
answers() {
  printf '%s\n' "Brix Engineering" "J. Doe" "Roof beam R1" "1987-06-01" E N "$1" 1 36 240 0.1
  shift
  printf '%s\n' "$@"
}

# run_in DIR KEY...: one run in DIR, the screen kept in DIR/screen.txt.
run_in() {
  local dir=$1
  shift
  local status=0
  answers B-1 "$@" | (cd "$dir" && timeout 10 "$torva" > screen.txt 2> errors.txt) || status=$?
  expect_eq "status of a run in $dir" 0 "$status"
}

# The report of one Y printing, from a run into a new file; its page 2 as a
# later Y of the same run prints it, and the body alone as N prints it.
mkdir reference
run_in reference P Y Q
page1=$(cat reference/TORVA.PRN; echo .)
page1=${page1%.}
page2=${page1/Page 1 /Page 2 }
[ "$page2" != "$page1" ] || fail "the reference report has no page 1"
case "$page1" in *$'\f'*) fail "a form feed in the first report of a run into a new file" ;; esac
mkdir body
run_in body P N Q
body=$(cat body/TORVA.PRN; echo .)
body=${body%.}
case "$page1" in *"$body") ;; *) fail "the N report is not the body of the Y report" ;; esac
header=${page1%"$body"}
earlier=$'an earlier run\n'

# Cases: NAME, what TORVA.PRN holds before the run (none, empty or text),
# the keys of the run, and the file expected after it. Every run begins at
# page 1; its first page header begins with a form feed only when the file
# already holds text that this run did not print.
check_case() {
  local name=$1 before=$2 expected=$4
  local -a keys
  read -r -a keys <<< "$3"
  mkdir "$name"
  case "$before" in
    none) ;;
    empty) : > "$name/TORVA.PRN" ;;
    text) printf '%s' "$earlier" > "$name/TORVA.PRN" ;;
  esac
  run_in "$name" "${keys[@]}" Q
  holds "$name/TORVA.PRN" "$expected" "$name"
}
check_case new-file none "P Y" "$page1"
check_case empty-file empty "P Y" "$page1"
check_case file-with-text text "P Y" "$earlier"$'\f'"$page1"
check_case two-pages none "P Y P Y" "$page1"$'\f'"$page2"
check_case body-then-page none "P N P Y" "$body$header$body"
check_case text-body-then-page text "P N P Y" "$earlier$body"$'\f'"$header$body"

# A second run appending to the file of the first: its page 1 does not
# share the first run's last sheet.
run_in new-file P Y Q
holds new-file/TORVA.PRN "$page1"$'\f'"$page1" "second run"

# A print that fails leaves the page state as it was: the print after it
# is the run's first page, page 1 with no form feed.
mkdir failed-first
mkdir failed-first/TORVA.PRN
fed_run "$torva" failed-first
feed "Brix Engineering" "J. Doe" "Roof beam R1" "1987-06-01" E N B-1 1 36 240 0.1
menus 1
feed P Y
menus 2
rmdir failed-first/TORVA.PRN
feed P Y
menus 3
fed_end
grep -qxF "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - Is a directory, NOT PRINTED" \
  failed-first/screen.txt || fail "no message for the failed print"
holds failed-first/TORVA.PRN "$page1" "failed print, then a good one"

# Programs printing into one file at once: each report (over 4 KB, with a
# long header and designation) is whole and in its place. Split at the form feeds,
# the file holds the reports of every program, each one in order and
# unbroken, exactly as the program prints them alone.
programs="A B C"
reports=60
long_answers() {
  # An answer keeps 255 characters: four-byte characters make the header
  # answers and the designation long enough.
  local long
  long=$(for _ in $(seq 1 250); do printf '\360\220\215\210'; done)
  printf '%s\n' "$1-$long" "$1-$long" "$1-$long" "$1-$long" E N "$1-$long" 1 36 240 0.1
  for _ in $(seq 1 "$reports"); do printf 'P\nY\n'; done
  echo Q
}
mkdir together
for p in $programs; do
  long_answers "$p" > "$p.txt"
  mkdir "alone-$p"
  (cd "alone-$p" && timeout 30 "$torva" < "../$p.txt" > /dev/null 2>&1) || fail "$p alone failed"
  [ "$(wc -c < "alone-$p/TORVA.PRN")" -gt $((reports * 4096)) ] || fail "the reports are not over 4 KB"
done
pids=()
for p in $programs; do
  (cd together && exec timeout 60 "$torva" < "../$p.txt" > /dev/null 2>&1) &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || fail "a program printing at the same time failed"; done
LC_ALL=C awk -v RS='\f' -v ORS='' '
  {
    n = split($0, parts, "Beam Designation  -  ")
    if (n != 2) { print "report " NR " holds " (n - 1) " designations\n" > "/dev/stderr"; bad = 1; next }
    owner = substr(parts[2], 1, 1)
    out = "joined-" owner
    if (seen[owner]++) printf "\f" > out
    printf "%s", $0 > out
  }
  END { exit bad }' together/TORVA.PRN || fail "reports of programs printing at once are mixed"
for p in $programs; do
  cmp -s "joined-$p" "alone-$p/TORVA.PRN" || fail "the reports of program $p are broken or out of order"
done

echo "printer runs: all passed"
