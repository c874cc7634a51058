#!/usr/bin/env bash
# Time from the start of the program to its first question: with empty piped
# input the program shows the splash, loads the beam table, asks for the
# company and stops at the end of input. The mean over many runs is shown,
# and the same less the cost of starting /bin/true the same way (the shell's
# fork, exec and pipe).
#
#   bash tests/bench/startup.sh [build/torva] [runs]
set -euo pipefail
torva=$(realpath "${1:-build/torva}")
runs=${2:-500}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# It must really reach the first question.
printf '' | "$torva" > screen.txt 2> /dev/null || true
grep -qF "Company:" screen.txt || { echo "startup: no first question from $torva" >&2; exit 1; }

mean_us() {  # mean wall time of one run of "$@" with empty piped input
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do
    printf '' | "$@" > /dev/null 2>&1 || true
  done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

"$torva" < /dev/null > /dev/null 2>&1 || true  # warm the page cache
program=$(mean_us "$torva")
baseline=$(mean_us /bin/true)
echo "startup: start to first question: ${program} us mean over ${runs} runs" \
  "(${baseline} us of it is starting /bin/true: $((program - baseline)) us net)"
