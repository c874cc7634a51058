#!/usr/bin/env bash
# Ctrl-C, SIGTERM and SIGHUP in a real terminal (tmux), at a question and
# at the menu: the program ends, the exit status tells of the signal, and
# the terminal's settings are as they were before the run. Ctrl-Z does not
# stop it.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"

torva_pid() {
  local shell
  shell=$(tmux -L "$tmux_socket" display -p -t torva '#{pane_pid}')
  pgrep -P "$shell" -x torva
}

# one_case WHERE HOW STATUS: an interactive shell in the terminal starts
# the program as a person would; after the signal the same shell tells the
# status and the terminal's settings.
one_case() {
  rm -f "$scratch/status" "$scratch/stty.before" "$scratch/stty.after"
  tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 -c "$scratch" \
    "env PS1='shell> ' bash --norc --noprofile -i"
  type_line "stty -a > stty.before"
  type_line "'$torva'"
  wait_for "Company:"
  if [ "$1" = menu ]; then
    for answer in C E T D E N B-1 1 36 240 0.1; do type_line "$answer"; done
    wait_for "Q-Quit) ?"
  fi
  case "$2" in
    ctrl-c) press C-c ;;
    sigterm) kill -TERM "$(torva_pid)" ;;
    sighup) kill -HUP "$(torva_pid)" ;;
    # Ctrl-Z must not stop the program with the terminal raw: it is ignored,
    # and q then ends the run as usual.
    ctrl-z) press C-z; sleep 0.3; press q ;;
  esac
  wait_for "shell>"
  type_line 'echo $? > status; stty -a > stty.after'
  wait_for_file "$scratch/status"
  expect_eq "status after $2 at the $1" "$3" "$(cat "$scratch/status")"
  wait_for_file "$scratch/stty.after"
  expect_eq "terminal settings after $2 at the $1" "$(cat "$scratch/stty.before")" \
    "$(cat "$scratch/stty.after")"
  tmux -L "$tmux_socket" kill-session -t torva
}

one_case question ctrl-c 130
one_case menu ctrl-c 130
one_case question sigterm 143
one_case menu sigterm 143
one_case menu sighup 129
one_case menu ctrl-z 0

echo "signal runs: all passed"
