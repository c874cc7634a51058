#!/usr/bin/env bash
# The progress line of a long schedule in a real terminal (tmux, 80x25):
# with stderr on the terminal and the table going to a file, a schedule
# that takes more than a second shows "designed N of M beams" while it
# runs, blanks it out at the end, and leaves nothing of it in the table.
# (With stderr not a terminal the line never comes: schedule_run.sh.)
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"
cd "$scratch"

# 20000 beams under a deflection limit: each judged against every section
# of the table, a few seconds in all on the one thread of --jobs 1.
{
  echo "mark,type,l,w,Fy,live_limit"
  for i in $(seq 1 20000); do echo "U$i,1,$((120 + i % 360)),0.0$((i % 9 + 1)),36,360"; done
} > long.csv

tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 \
  "cd '$scratch' && '$torva' --jobs 1 long.csv > out.txt; echo \$? > status; sleep 60"
wait_for "designed "
line=$(pane | grep -F "designed ")
[[ "$line" =~ ^designed\ [0-9]+\ of\ 20000\ beams$ ]] || fail "progress line: [$line]"
# The run takes a while, the more so under the sanitizers: up to 300 s.
for _ in $(seq 1 3000); do
  [ -s status ] && break
  sleep 0.1
done
[ -s status ] || fail "the schedule did not end within 300 s"
expect_eq "status" 0 "$(cat status)"
# The line is blanked out: the pane holds nothing of it at the end.
pane | grep -qF "designed " && fail "the progress line stayed: $(pane | grep -F 'designed ')"
expect_eq "summary" "20000 beams: 20000 designed, 0 not designed" "$(grep -B 1 '^Tables: ' out.txt | head -n 1)"
grep -q $'\r' out.txt && fail "the table holds a carriage return"

echo "schedule in a terminal: all passed"
