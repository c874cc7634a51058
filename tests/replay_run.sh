#!/usr/bin/env bash
# Replay: --record FILE writes every answer and key, one per line, as the
# piped mode reads them, and `torva < FILE` runs the same dialogue again.
# The record's first line names the options of the run ("# torva" alone
# without any), and a replay runs under them or says why not.
# A session typed in a real terminal (tmux) with edits, ignored keys and a
# function key at the any-key wait, replayed piped: the same answers, the
# same screen and the same TORVA.PRN, byte for byte. A piped run recorded
# and replayed: identical. An interrupted run keeps what was typed; a file
# that cannot serve is named with its fault.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"

# What the terminal session below must leave in its record: the answers as
# finished (the edits done), the keys one per line; F1 and Up at the menu
# left out, F5 at "(enter when ready)" as Enter.
expected_record='# torva
Brix Engineering
J. Doe
Roof beam R1
1987-06-01
E
N
B-0
1
36
240
1000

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
abc
0.1
x
p
Y
s
n
B-2
22
50
120
10
p
N
q
'

# --- A session typed in a real terminal --------------------------------
mkdir "$scratch/terminal"
tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 \
  "cd '$scratch/terminal' && '$torva' --record record.txt; echo \$? > status; sleep 60"
wait_for "Company:"

# type TEXT: the characters of TEXT, without Enter.
type() { tmux -L "$tmux_socket" send-keys -t torva -l -- "$1"; }

type "Brix Engineerinf"
press BSpace
type_line "g"
for answer in "J. Doe" "Roof beam R1" "1987-06-01"; do type_line "$answer"; done
# Each line is in the file as soon as it is complete, the run still going.
for _ in $(seq 1 200); do
  [ "$(wc -l < "$scratch/terminal/record.txt")" -ge 5 ] && break
  sleep 0.05
done
holds "$scratch/terminal/record.txt" "$(printf '%s\n' "# torva" "Brix Engineering" "J. Doe" \
  "Roof beam R1" "1987-06-01")
" "the record while the run goes on"

# A load no section carries; F5 at the wait starts the problem again.
for answer in E N B-0 1 36 240 1000; do type_line "$answer"; done
wait_for "(enter when ready)"
press F5
wait_for "Company:"
for answer in "Brix Engineering" "J. Doe" "Roof beam R1" "1987-06-01" E N B-1 1 36; do
  type_line "$answer"
done
type "2400"
press BSpace
press Enter
type_line "abc"
type_line "0.1"
wait_for "Q-Quit) ?"

press F1
press Up
press x
press p
wait_for "Start a new page ? (Y/N)"
type "Yx"
press BSpace
press Enter
wait_for_file "$scratch/terminal/TORVA.PRN"
press s
wait_for "*W 14 x 30       42.00   30.30    7.10       0.495"
press n
wait_for "Beam designation per dwg.:"
for answer in B-2 22 50 120 10; do type_line "$answer"; done
wait_for "*W 16 x 26       38.40   36.36    4.03       0.638"
press p
wait_for "Start a new page ? (Y/N)"
type_line "N"
wait_for "Start a new page ? (Y/N) N"
sleep 0.3
press q
wait_for_file "$scratch/terminal/status"
expect_eq "exit status of the terminal run" 0 "$(cat "$scratch/terminal/status")"
# The terminal's last screen, its empty rows left out (the piped mode
# shows a row written over as two lines: the blanked row, then the text).
terminal_screen=$(pane | grep -v '^$')
holds "$scratch/terminal/record.txt" "$expected_record" "the record of the terminal run"

# --- Replayed through the piped mode --------------------------------------
mkdir "$scratch/replay"
cd "$scratch/replay"
status=0
timeout 10 "$torva" < ../terminal/record.txt > screen.txt 2> errors.txt || status=$?
expect_eq "exit status of the replay" 0 "$status"
expect_eq "stderr of the replay" "" "$(cat errors.txt)"
cmp ../terminal/TORVA.PRN TORVA.PRN || fail "the replay printed other bytes than the terminal run"
sed 's/[[:space:]]*$//' screen.txt > plain.txt
for line in \
  "       Company: Brix Engineering" \
  "       Beam designation per dwg.: ? B-0" \
  "                      LOAD TOO LARGE FOR BEAM SELECTION" \
  "       Beam designation per dwg.: ? B-1" \
  "       Span (l) in. ..........................: ? 240" \
  "       Uniformly dist. load (w) Kips/in. .....: ? abc" \
  "Please answer with a number." \
  "       Uniformly dist. load (w) Kips/in. .....: ? 0.1" \
  "       Start a new page ? (Y/N) Y" \
  "       Beam designation per dwg.: ? B-2" \
  "       Start a new page ? (Y/N) N"; do
  grep -qxF -- "$line" plain.txt || fail "the replay's screen lacks: $line"
done
expect_eq "companies asked" 2 "$(grep -cxF "       Company: Brix Engineering" plain.txt)"
# The replay ends on the terminal's last screen.
expect_eq "the last screen" "$terminal_screen" \
  "$(grep -v '^$' plain.txt | tail -n "$(printf '%s\n' "$terminal_screen" | wc -l)")"

# --- A piped run recorded and replayed --------------------------------------
# CRLF line ends, a tab in an answer, whole words for keys, a refused
# answer to the new-page question: the record holds what the program took.
mkdir "$scratch/piped" "$scratch/again"
cd "$scratch/piped"
printf '%s\r\n' "Brix Engineering" > answers.txt
printf '%s\n' "J. Doe" $'Roof\tbeam R1' 1987-06-01 E N B-1 1 36 240 0.1 print maybe y x "" \
  select new B-2 22 50 120 10 P n Quit >> answers.txt
echo "an older record" > record.txt
status=0
timeout 10 "$torva" --record record.txt < answers.txt > screen.txt 2> errors.txt || status=$?
expect_eq "exit status of the recorded piped run" 0 "$status"
expect_eq "stderr of the recorded piped run" "" "$(cat errors.txt)"
holds record.txt "$(printf '%s\n' "# torva" "Brix Engineering" "J. Doe" "Roofbeam R1" 1987-06-01 E N B-1 1 \
  36 240 0.1 p maybe y x "" s n B-2 22 50 120 10 P n Q)
" "the record of the piped run"
cd "$scratch/again"
status=0
timeout 10 "$torva" --record record.txt < ../piped/record.txt > screen.txt 2> errors.txt ||
  status=$?
expect_eq "exit status of its replay" 0 "$status"
cmp ../piped/screen.txt screen.txt || fail "the replay's screen differs from the piped run's"
cmp ../piped/TORVA.PRN TORVA.PRN || fail "the replay printed other bytes than the piped run"
cmp ../piped/record.txt record.txt || fail "the replay recorded another record"

# --- An interrupted run keeps what was read ---------------------------------
mkdir "$scratch/cut"
cd "$scratch/cut"
status=0
head -n 9 ../piped/answers.txt | timeout 5 "$torva" --record record.txt > /dev/null 2> errors.txt ||
  status=$?
expect_eq "exit status at end of input" 3 "$status"
holds record.txt "$(head -n 10 ../piped/record.txt)
" "the record of a run cut short"

# --- A record that cannot be written during the run -------------------------
mkdir "$scratch/full"
cd "$scratch/full"
status=0
timeout 10 "$torva" --record /dev/full < ../piped/answers.txt > screen.txt 2> errors.txt ||
  status=$?
expect_eq "exit status with a full record device" 0 "$status"
expect_eq "stderr with a full record device" \
  "torva: /dev/full: cannot be written (No space left on device) - the record stops after 0 lines; the run went on without it" \
  "$(cat errors.txt)"
cmp ../piped/screen.txt screen.txt || fail "a failing record changed the screen"
cmp ../piped/TORVA.PRN TORVA.PRN || fail "a failing record changed the report"
status=0
head -n 3 ../piped/answers.txt | timeout 5 "$torva" --record /dev/full > /dev/null 2> errors.txt ||
  status=$?
expect_eq "exit status at end of input, record failed" 3 "$status"
expect_eq "stderr at end of input, record failed" "torva: end of input - the run stops here
torva: /dev/full: cannot be written (No space left on device) - the record stops after 0 lines; the run went on without it" \
  "$(cat errors.txt)"

# --- A record keeps its options ---------------------------------------------
# The textbook beam (35 ft, 0.1 kip/in, Fy 50) held to span/360 on its live
# share: W 21 x 44, where the classic design gives W 18 x 40. Replayed
# without options it is designed under the record's; with others, under
# those, and stderr says so; with --max-depth 18 the first is W 18 x 50.
mkdir -p "$scratch/options/replay" "$scratch/options/other"
cd "$scratch/options"
printf '%s\n' C E T D E N T-1 1 50 420 0.1 P Y Q > answers.txt
criteria=(--live-limit 360 --live-share 0.625 --shapes W)
run_in_folder made "${criteria[@]}" --record ../record.txt < answers.txt
expect_eq "the record's first line" "# torva --live-limit 360 --live-share 0.625 --shapes W" \
  "$(head -n 1 record.txt)"
grep -q '^\*W 21 x 44 ' made/screen.txt || fail "the recorded run did not choose W 21 x 44"
run_in_folder replay --record again.txt < record.txt
cmp made/screen.txt replay/screen.txt || fail "the replay's screen differs from the recorded run's"
cmp made/TORVA.PRN replay/TORVA.PRN || fail "the replay printed other bytes than the recorded run"
cmp record.txt replay/again.txt || fail "the replay recorded another record"
status=0
(cd other && timeout 10 "$torva" "${criteria[@]}" --max-depth 18 < ../record.txt > screen.txt \
  2> errors.txt) || status=$?
expect_eq "a replay with other options: status" 0 "$status"
expect_eq "a replay with other options: stderr" \
  "torva: the record was made with --live-limit 360 --live-share 0.625 --shapes W; this run takes --live-limit 360 --live-share 0.625 --shapes W --max-depth 18 from its command line instead" \
  "$(cat other/errors.txt)"
grep -q '^ W 18 x 50 ' other/screen.txt || fail "the replay with --max-depth 18 did not choose W 18 x 50"

# A first line whose options this run cannot take ends it before the
# first screen, naming the line and why.
cases=(
  "# torva --live-limit 360 --no-such|the record's first line \"# torva --live-limit 360 --no-such\" cannot be used: unknown option '--no-such'"
  "# torva --live-share 2 --live-limit 360|the record's first line \"# torva --live-share 2 --live-limit 360\" cannot be used: --live-share needs a number from 0 to 1, not '2'"
  "# torva --svg 'gone|the record's first line \"# torva --svg 'gone\" cannot be used: an unclosed quote - correct the line, or delete it to replay without options"
  "# torva floor.csv|the record's first line \"# torva floor.csv\" cannot be used: it names a schedule"
  "# torva --help|the record's first line \"# torva --help\" cannot be used: they ask for --help or --version"
)
for case in "${cases[@]}"; do
  IFS='|' read -r header want_err <<< "$case"
  { echo "$header"; tail -n +2 record.txt; } > bad.txt
  status=0
  timeout 5 "$torva" < bad.txt > out.txt 2> err.txt || status=$?
  expect_eq "$header: status" 2 "$status"
  expect_eq "$header: stderr" "torva: $want_err" "$(cat err.txt)"
  expect_eq "$header: stdout" "" "$(cat out.txt)"
done

# --- A file that cannot serve ends the run before the first screen ----------
mkdir "$scratch/refused"
cd "$scratch/refused"
mkdir adir
printf 'Brix\n' > answers.txt
# args | stderr (exact)
cases=(
  "--record adir|torva: adir: cannot be opened for the record (Is a directory) - name a file in a directory you can write to"
  "--record missing/record.txt|torva: missing/record.txt: cannot be opened for the record (No such file or directory) - name a file in a directory you can write to"
  "--record answers.txt|torva: answers.txt: is the input of this run - record into another file"
  "--record ./answers.txt|torva: ./answers.txt: is the input of this run - record into another file"
  "--record|torva: --record: 1 required TEXT missing - see torva --help"
  "--record=|torva: --record: 1 required TEXT missing - see torva --help"
)
for case in "${cases[@]}"; do
  IFS='|' read -r args want_err <<< "$case"
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  timeout 5 "$torva" $args < answers.txt > out.txt 2> err.txt || status=$?
  expect_eq "torva $args: status" 2 "$status"
  expect_eq "torva $args: stderr" "$want_err" "$(cat err.txt)"
  expect_eq "torva $args: stdout" "" "$(cat out.txt)"
  holds answers.txt "Brix
" "torva $args: the input"
  [ ! -e TORVA.PRN ] || fail "torva $args: TORVA.PRN was made"
done
status=0
timeout 5 "$torva" --record "" < answers.txt > out.txt 2> err.txt || status=$?
expect_eq "an empty file name: status" 2 "$status"
expect_eq "an empty file name: stderr" "torva: --record: a file name is needed - see torva --help" \
  "$(cat err.txt)"

echo "replay runs: all passed"
