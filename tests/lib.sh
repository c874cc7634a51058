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

# run_in_folder NAME ARGS... < answers: a run of $torva in folder NAME (made
# if need be) that must end through Q with status 0 and nothing on stderr;
# its screen in NAME/screen.txt.
run_in_folder() {
  local name=$1
  shift
  mkdir -p "$name"
  local status=0
  (cd "$name" && timeout 20 "$torva" "$@" > screen.txt 2> errors.txt) || status=$?
  expect_eq "$name: status" 0 "$status"
  expect_eq "$name: stderr" "" "$(cat "$name/errors.txt")"
}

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

# holds FILE TEXT WHAT: FILE holds exactly TEXT (trailing line ends too).
holds() {
  local actual
  actual=$(cat "$1"; echo .)
  expect_eq "$3: $1" "$2" "${actual%.}"
}

# fed_run TORVA DIR: a run in DIR fed through a pipe of its own, so that
# the test can change things between two answers; `feed` sends answers to
# it, `menus N` waits until the screen has shown the selection menu N
# times, and `fed_end` answers Q and checks that the run ended well.
fed_run() {
  local torva=$1
  shift
  fed_dir=$1
  mkfifo "$fed_dir/in"
  (cd "$fed_dir" && exec timeout 20 "$torva" < in > screen.txt 2> errors.txt) &
  fed_pid=$!
  exec 3> "$fed_dir/in"
}
feed() { printf '%s\n' "$@" >&3; }
menus() {
  for _ in $(seq 1 200); do
    [ "$(grep -cF "SELECT - (P-Print Data" "$fed_dir/screen.txt" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "the menu was not shown $1 times in $fed_dir"
}
fed_end() {
  feed Q
  exec 3>&-
  local status=0
  wait "$fed_pid" || status=$?
  expect_eq "status of the fed run in $fed_dir" 0 "$status"
}


# sheets_ok FILE WHAT: FILE is a printed report of sheets, each begun by a
# form feed but the first: every sheet holds at most 60 lines, begins with
# the page header's title box and carries its page number, numbered on
# from the first ("Page 1" unless a third argument gives another).
sheets_ok() {
  awk -v what="$2" -v first="${3:-1}" '
    BEGIN { RS = "\f"; box = "*******************************************************************************" }
    {
      n = split($0, lines, "\n")
      if (lines[n] == "") n--
      if (n > 60) { printf "FAIL: %s: sheet %d holds %d lines\n", what, NR, n > "/dev/stderr"; bad = 1 }
      if (lines[1] != box) { printf "FAIL: %s: sheet %d begins without its page header\n", what, NR > "/dev/stderr"; bad = 1 }
      want = sprintf("%72s", "") "Page " (first + NR - 1) " "
      if (lines[10] != want) {
        printf "FAIL: %s: sheet %d has [%s] for its page number\n", what, NR, lines[10] > "/dev/stderr"; bad = 1
      }
    }
    END { exit bad }' "$1" || exit 1
}
