#!/usr/bin/env bash
# CPU time used by the program while it waits for a key: it runs in a real
# terminal (tmux), once at its first question and once at the selection
# menu, and its user + system time (ticks of /proc/<pid>/stat) is read
# before and after 5 seconds of waiting. A program that waits by blocking
# stays at 0 ticks; more than 2 ticks in a wait fails the script.
#
#   bash tests/bench/idle_cpu.sh [build/torva] [seconds]
set -euo pipefail
torva=$(realpath "${1:-build/torva}")
seconds=${2:-5}
scratch=$(mktemp -d)
session="torva-idle-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$scratch"' EXIT

tmux new-session -d -s "$session" -x 80 -y 25 -c "$scratch" "exec '$torva'"
pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
sleep 0.2
grep -qF "($(basename "$torva"))" "/proc/$pid/stat" || { echo "idle_cpu: pane $pid is not the program" >&2; exit 1; }

wait_for() {  # waits up to 5 s for a text on the screen
  local i
  for ((i = 0; i < 50; i++)); do
    tmux capture-pane -p -t "$session" | grep -qF "$1" && return 0
    sleep 0.1
  done
  echo "idle_cpu: \"$1\" never came on the screen" >&2
  exit 1
}

ticks() {  # utime + stime of the program; its name has no blanks
  awk '{ print $14 + $15 }' "/proc/$pid/stat"
}

worst=0
measure() {  # $1: where the program waits
  local before after used
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  used=$((after - before))
  echo "idle_cpu: $used ticks of CPU in ${seconds} s waiting at $1 ($(getconf CLK_TCK) ticks a second)"
  ((used > worst)) && worst=$used
  return 0
}

wait_for "Company:"
measure "the first question"

answer() { tmux send-keys -t "$session" -l "$1"; tmux send-keys -t "$session" Enter; }
for text in "Brix" "J. Doe" "Idle" "2024-01-01" "E" "N" "B-1" "1" "36" "240" "0.1"; do
  answer "$text"
done
wait_for "SELECT - (P-Print Data"
measure "the selection menu"

tmux send-keys -t "$session" q
((worst <= 2)) || { echo "idle_cpu: the program uses CPU while it waits" >&2; exit 1; }
