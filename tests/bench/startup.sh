#!/usr/bin/env bash
# Time from the start of the program to its first question: with empty piped
# input the program shows the splash, loads the beam table, asks for the
# company and stops at the end of input. The mean over many runs is shown,
# and the same less the cost of starting /bin/true the same way (the shell's
# fork, exec and pipe); then the same under --check aisc360 and how much
# longer that takes. Both load the beam table and the properties table
# beside it (every run reads it for the web checks).
#
#   bash tests/bench/startup.sh [build/torva] [runs]
set -euo pipefail
torva=$(realpath "${1:-build/torva}")
runs=${2:-500}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# It must really reach the first question, with either check.
for check in classic aisc360; do
  printf '' | "$torva" --check "$check" > screen.txt 2> /dev/null || true
  grep -qF "Company:" screen.txt ||
    { echo "startup: no first question from $torva --check $check" >&2; exit 1; }
done

mean_us() {  # mean wall time of one run of "$@" with empty piped input
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do
    printf '' | "$@" > /dev/null 2>&1 || true
  done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

"$torva" --check aisc360 < /dev/null > /dev/null 2>&1 || true  # warm the page cache
# The two runs in turn, so that a change of the machine's load falls on both.
program=0 aisc=0
for _ in 1 2 3 4 5; do
  program=$((program + $(mean_us "$torva")))
  aisc=$((aisc + $(mean_us "$torva" --check aisc360)))
done
program=$((program / 5)) aisc=$((aisc / 5))
baseline=$(mean_us /bin/true)
echo "startup: start to first question: ${program} us mean over $((runs * 5)) runs" \
  "(${baseline} us of it is starting /bin/true: $((program - baseline)) us net)"
echo "startup: with --check aisc360: ${aisc} us," \
  "$((aisc - program)) us more than the classic start (target: at most 300 us more)"
