#!/usr/bin/env bash
# Signals in a real terminal (tmux), at a question and at the menu. Every
# signal whose default action ends the program (Ctrl-C, Ctrl-\, SIGTERM,
# SIGHUP, SIGUSR1, SIGALRM, SIGPIPE and more) ends it with that signal's
# status and the terminal's settings as they were before the run. kill -TSTP
# stops it with the settings given back; fg brings the screen back whole, in
# raw mode, and the run goes on. Ctrl-Z does not stop it.
#
# The program runs under a non-interactive shell with job control (dash,
# set -m): it gets a process group of its own and the terminal, as from a
# prompt, but the shell neither saves nor mends the terminal's settings.
# (bash puts its own settings back after a job that was killed or stopped,
# and would hide a program that leaves the terminal raw.) The shell traps
# SIGINT, as it would otherwise end itself after a job that Ctrl-C ended; the
# program gets the default action back at exec, as from any prompt.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"

# Every case has a tmux server of its own: a server whose last session has
# just been killed may still be shutting down, and a new session asked of it
# then fails ("server exited unexpectedly").
case_number=0

# start_case AFTER: a fresh terminal (80x25) whose shell saves the settings,
# runs the program, then runs the shell text AFTER; the program's status goes
# to the file status, the settings after it to stty.after.
start_case() {
  case_number=$((case_number + 1))
  tmux_socket="torva-test-$$-$case_number"
  rm -f "$scratch"/status* "$scratch"/stty.*
  tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 -c "$scratch" \
    "dash -c \"set -m; trap : INT; ulimit -c 0; stty -a > stty.before; '$torva'; $1; sleep 60\""
}

# The server ends; its socket file, which tmux leaves behind, goes too.
end_case() {
  tmux -L "$tmux_socket" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$tmux_socket"
}

torva_pid() {
  local shell
  shell=$(tmux -L "$tmux_socket" display -p -t torva '#{pane_pid}')
  pgrep -P "$shell" -x torva
}

# The terminal's settings seen from outside, as the program has them now.
settings_now() {
  stty -a -F "$(tmux -L "$tmux_socket" display -p -t torva '#{pane_tty}')"
}

# expect_file_eq WHAT FILE EXPECTED: FILE appears with the text EXPECTED.
expect_file_eq() {
  wait_for_file "$scratch/$2"
  expect_eq "$1" "$3" "$(cat "$scratch/$2")"
}

# to_the_menu: a whole problem answered, up to the selection menu.
to_the_menu() {
  for answer in C E T D E N B-1 1 36 240 0.1; do type_line "$answer"; done
  wait_for "Q-Quit) ?"
}

# ending_case WHERE HOW STATUS: the program ends by the signal of HOW
# (a key, or the name of a signal sent with kill) with STATUS.
ending_case() {
  start_case 'echo \$? > status; stty -a > stty.after'
  wait_for "Company:"
  if [ "$1" = menu ]; then to_the_menu; fi
  case "$2" in
    ctrl-c) press C-c ;;
    ctrl-backslash) press 'C-\' ;;
    # Ctrl-Z is ignored; q then ends the run as usual.
    ctrl-z) press C-z; sleep 0.3; press q ;;
    *) kill "-$2" "$(torva_pid)" ;;
  esac
  expect_file_eq "status after $2 at the $1" status "$3"
  expect_file_eq "terminal settings after $2 at the $1" stty.after "$(cat "$scratch/stty.before")"
  end_case
}

ending_case question ctrl-c 130
ending_case menu ctrl-c 130
ending_case question ctrl-backslash 131
ending_case menu ctrl-backslash 131
ending_case question TERM 143
ending_case menu TERM 143
ending_case question HUP 129
ending_case menu HUP 129
ending_case question QUIT 131
ending_case question USR1 138
ending_case menu USR1 138
ending_case question ALRM 142
ending_case menu ALRM 142
ending_case question PIPE 141
ending_case menu PIPE 141
ending_case question USR2 140
ending_case question ABRT 134
ending_case question XCPU 152
ending_case question RTMIN 162
ending_case question RTMAX 192
ending_case menu ctrl-z 0

# stop_case WHERE: kill -TSTP, the settings while stopped, then fg (the
# shell's next command): the screen as it was, raw mode as before, and the
# run goes on to its end with q.
stop_case() {
  start_case 'echo \$? > status.stopped; stty -a > stty.stopped; fg; echo \$? > status; stty -a > stty.after'
  wait_for "Company:"
  if [ "$1" = menu ]; then
    to_the_menu
  else
    # Typed text, not yet entered, is kept across the stop.
    tmux -L "$tmux_socket" send-keys -t torva -l -- "Brix"
    wait_for "Company: Brix"
  fi
  local screen raw
  screen=$(pane)
  raw=$(settings_now)
  kill -TSTP "$(torva_pid)"
  expect_file_eq "status when stopped at the $1" status.stopped 148
  expect_file_eq "terminal settings while stopped at the $1" stty.stopped \
    "$(cat "$scratch/stty.before")"
  # fg: raw mode again, and the whole screen drawn again over the shell's
  # "Stopped" line.
  for _ in $(seq 1 200); do
    if [ "$(pane)" = "$screen" ]; then break; fi
    sleep 0.05
  done
  expect_eq "screen after fg at the $1" "$screen" "$(pane)"
  expect_eq "terminal settings after fg at the $1" "$raw" "$(settings_now)"
  if [ "$1" = question ]; then
    type_line " Engineering"
    wait_for "Engineer:"
    expect_eq "answer typed across the stop" "       Company: Brix Engineering" "$(pane_row 6)"
    for answer in E T D E N B-1 1 36 240 0.1; do type_line "$answer"; done
    wait_for "Q-Quit) ?"
  fi
  press q
  expect_file_eq "status after q at the $1" status 0
  expect_file_eq "terminal settings at the end" stty.after "$(cat "$scratch/stty.before")"
  end_case
}

stop_case question
stop_case menu

echo "signal runs: all passed"
