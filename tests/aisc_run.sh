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
# d of the first section, its lowest mantissa byte changed: no longer the
# d of the beam table.
cp "$shipped/BEAMPROP.DAT" .
offset=$((120 + 36))
put_byte BEAMPROP.DAT "$offset" $(($(byte_at BEAMPROP.DAT "$offset") ^ 1))
refused mismatch
grep -qF "\"W 44 x 335\": d is " mismatch.err || fail "mismatch: does not name the section and d"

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

echo "aisc runs: all passed"
