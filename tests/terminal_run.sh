#!/usr/bin/env bash
# The real program in a real terminal (tmux, 80x25): the heading to the
# column, a whole problem typed, the results and the menu, P and Y, S, N,
# and q, which ends the run with status 0 and the terminal as it was. Then
# resizing: started at 60x20, the notice; typed text kept; the whole screen
# back at 80x25 and at 100x30, where it scrolls within its own 25 rows.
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
after_s=$(pane)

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

# Resizing. A server of its own: the first may still be shutting down.
tmux -L "$tmux_socket" kill-server
rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$tmux_socket"
tmux_socket="$tmux_socket-resize"
rm -f "$scratch/status" "$scratch/stty.before" "$scratch/stty.after" "$scratch/TORVA.PRN"
tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 60 -y 20 \
  "cd '$scratch' && stty -a > stty.before; '$torva'; echo \$? > status; stty -a > stty.after; \
   seq 1 40; sleep 60"
cursor() {
  tmux -L "$tmux_socket" display -p -t torva '#{cursor_x},#{cursor_y}'
}
# settle COMMAND TEXT: until COMMAND prints TEXT (at most 10 s); the check
# that follows tells what differed.
settle() {
  for _ in $(seq 1 200); do
    if [ "$($1)" = "$2" ]; then return 0; fi
    sleep 0.05
  done
}
top_rows() { pane | head -n 25; }
row_29() { pane_row 29; }
notice="Please enlarge the window to at least 80 x 25 (now 60 x 20)."
wait_for "$notice"
expect_eq "the notice alone at 60x20" "$notice" "$(pane)"

# Typed while the notice is shown: the company, and part of the engineer.
type_line "Brix Engineering"
tmux -L "$tmux_socket" send-keys -t torva -l -- "J. D"
sleep 0.3
expect_eq "the notice while typing" "$notice" "$(pane)"
tmux -L "$tmux_socket" resize-window -t torva -x 80 -y 25
wait_for "Engineer: J. D"
expected=$(printf '%s\n' "$rule" \
  "            ***  Brix Programs by Brix Engineering Software  ***" \
  "                    Structural Steel Beam Design - TORVA" "$rule" "" \
  "       Company: Brix Engineering" "       Engineer: J. D")
expect_eq "the whole screen at 80x25" "$expected" "$(pane)"
expect_eq "rows at 80x25" 25 "$(pane | wc -l)"
expect_eq "cursor after the redraw" "21,6" "$(cursor)"

# One column short: the notice again, and the answer goes on meanwhile.
tmux -L "$tmux_socket" resize-window -t torva -x 79 -y 25
wait_for "Please enlarge the window to at least 80 x 25 (now 79 x 25)."
type_line "oe"
tmux -L "$tmux_socket" resize-window -t torva -x 100 -y 30
wait_for "Problem Title :"
expect_eq "the engineer typed across the notice" "       Engineer: J. Doe" "$(pane_row 7)"
expect_eq "cursor at the next question" "23,7" "$(cursor)"

# The same problem as above, to the menu, P and Y, and S: the 25 rows at the
# top are those of the 80x25 run, the 5 below stay blank as the screen
# scrolls.
for answer in "Roof beam R1" "1987-06-01" "E" "N" "B-1" "1" "36" "240" "0.1"; do
  type_line "$answer"
done
wait_for "Q-Quit) ?"
press p
wait_for "Start a new page ? (Y/N)"
type_line "Y"
wait_for_file "$scratch/TORVA.PRN"
press s
settle top_rows "$after_s"
expect_eq "the top 25 rows at 100x30" "$after_s" "$(top_rows)"
expect_eq "rows at 100x30" 30 "$(pane | wc -l)"
expect_eq "the 5 rows below" "" "$(pane | tail -n 5 | tr -d '\n')"

press q
wait_for_file "$scratch/status"
expect_eq "exit status after the resizes" 0 "$(cat "$scratch/status")"
wait_for_file "$scratch/stty.after"
# The settings as before, but for the size.
expect_eq "terminal settings after the resizes" "$(sed 1d "$scratch/stty.before")" \
  "$(sed 1d "$scratch/stty.after")"
# The scroll region is given back: what comes after scrolls the whole window.
settle row_29 40
expect_eq "the row above the last after the run" "40" "$(row_29)"

echo "terminal run: all passed"
