# Helpers for the end-to-end tests: a scratch directory, a tmux server of
# the test's own, and checks that say what differed.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [ "$2" != "$3" ]; then
    printf 'FAIL: %s\n  expected: [%s]\n  actual:   [%s]\n' "$1" "$2" "$3" >&2
    exit 1
  fi
}

scratch=$(mktemp -d)
tmux_socket="torva-test-$$"
cleanup() {
  tmux -L "$tmux_socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The pane's rows, one per line, trailing blanks removed.
pane() {
  tmux -L "$tmux_socket" capture-pane -p -t torva | sed 's/[[:space:]]*$//'
}

# pane_row N: row N (from 1) of the pane.
pane_row() {
  pane | sed -n "${1}p"
}

# wait_for TEXT: until the pane shows TEXT (at most 10 s).
wait_for() {
  for _ in $(seq 1 200); do
    if pane | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  pane >&2
  fail "the screen never showed: $1"
}

# wait_for_file FILE: until FILE exists and is not empty (at most 10 s).
wait_for_file() {
  for _ in $(seq 1 200); do
    if [ -s "$1" ]; then return 0; fi
    sleep 0.05
  done
  fail "$1 never appeared"
}

# type_line TEXT: types TEXT and Enter.
type_line() {
  tmux -L "$tmux_socket" send-keys -t torva -l -- "$1"
  tmux -L "$tmux_socket" send-keys -t torva Enter
}

# press KEY: one key (tmux key name or a character).
press() {
  tmux -L "$tmux_socket" send-keys -t torva "$1"
}

# start_in_terminal TORVA: runs the program in an 80x25 terminal, in the
# scratch directory; the terminal settings before and after, and the exit
# status, land in files there.
start_in_terminal() {
  tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 \
    "cd '$scratch' && stty -a > stty.before; '$1'; echo \$? > status; stty -a > stty.after; sleep 60"
}
