#!/usr/bin/env bash
# The real program in a real terminal (tmux, 80x25): the heading to the
# column, a whole problem typed, the results and the menu, P and Y, S, N,
# and q, which ends the run with status 0 and the terminal as it was.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"

start_in_terminal "$torva"
wait_for "Company:"

rule=$(printf '+%.0s' $(seq 1 79))
expect_eq "row 1" "$rule" "$(pane_row 1)"
expect_eq "row 2" "            ***  Brix Programs by Brix Engineering Software  ***" "$(pane_row 2)"
expect_eq "row 3" "                    Structural Steel Beam Design - TORVA" "$(pane_row 3)"
expect_eq "row 4" "$rule" "$(pane_row 4)"
expect_eq "row 5" "" "$(pane_row 5)"
expect_eq "row 6" "       Company:" "$(pane_row 6)"

for answer in "Brix Engineering" "J. Doe" "Roof beam R1" "1987-06-01" "E" "N" "B-1" "1" "36" \
  "240"; do
  type_line "$answer"
done
# Backspace edits the answer before Enter: "0.19" becomes "0.1".
tmux -L "$tmux_socket" send-keys -t torva -l -- "0.19"
press BSpace
press Enter
wait_for "SELECT - (P-Print Data"

wait_for "Q-Quit) ?"
menu=$(pane | grep -n "SELECT - (P-Print Data" | tail -n 1 | cut -d: -f1)
expect_eq "menu line" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(pane_row "$menu")"
header=$(pane | grep -n "    BEAM          Sx    Sx req   Lc ft.     dX in." | cut -d: -f1)
[ -n "$header" ] || fail "no results header"
expect_eq "rule line above the menu" "$rule" "$(pane_row $((menu - 1)))"
expect_eq "economy row" "*W 16 x 26       38.40   30.30    5.60       0.478" \
  "$(pane_row $((header + 1)))"
expect_eq "first adequate row" " W 8 x 35        31.20   30.30    8.47       1.134" \
  "$(pane_row $((menu - 2)))"

# Function and cursor keys are ignored: the screen does not change.
before=$(pane)
press F1
press Up
press x
sleep 0.3
expect_eq "screen after ignored keys" "$before" "$(pane)"

# P and Y: the question on the row below the menu, the menu again below it.
press p
wait_for "Start a new page ? (Y/N)"
type_line "Y"
wait_for_file "$scratch/TORVA.PRN"
sleep 0.3
question=$(pane | grep -n "Start a new page ? (Y/N) Y" | cut -d: -f1)
expect_eq "question row" $((menu + 1)) "$question"
expect_eq "menu after printing" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(pane_row $((question + 1)))"
grep -qF "Beam Designation  -  B-1" "$scratch/TORVA.PRN" || fail "the report is not in TORVA.PRN"

# S: the next group is listed below, and the menu again.
press s
wait_for "*W 14 x 30       42.00   30.30    7.10       0.495"
# The header goes whole to the line below the menu text; the menu follows.
row=$(pane | grep -n "^\*W 14 x 30" | cut -d: -f1)
expect_eq "header after S" "    BEAM          Sx    Sx req   Lc ft.     dX in." "$(pane_row $((row - 1)))"
expect_eq "menu before the header" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(pane_row $((row - 2)))"
expect_eq "menu after S" \
  " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?" \
  "$(pane | grep -v '^$' | tail -n 1)"

# N: a new problem from the designation question, the header kept.
press n
wait_for "Beam designation per dwg.:"
for answer in "B-2" "22" "50" "120" "10"; do
  type_line "$answer"
done
# 10 kips at the free end of 120 in at 50 ksi: 1200 kip-in, 36.36 in^3.
wait_for "*W 16 x 26       38.40   36.36    4.03       0.638"
wait_for "Q-Quit) ?"
press q
wait_for_file "$scratch/status"
expect_eq "exit status after q" 0 "$(cat "$scratch/status")"
wait_for_file "$scratch/stty.after"
expect_eq "terminal settings after the run" "$(cat "$scratch/stty.before")" \
  "$(cat "$scratch/stty.after")"

echo "terminal run: all passed"
