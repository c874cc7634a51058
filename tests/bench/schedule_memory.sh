#!/usr/bin/env bash
# Peak memory of a schedule run against the number of its beams:
#
#   bash tests/bench/schedule_memory.sh build/torva [SMALL [LARGE]]
#
# writes two schedules in a scratch directory, of SMALL (1,000) and LARGE
# (100,000) beams, every third of two rows (a uniform load and a point
# load on one span, each beam its own span and loads, own weight
# included), runs `torva --csv out.csv --report` on each there, and prints
# the peak resident memory of each run (the kernel's maxrss of the run,
# KB) and their ratio, which stays below 2 however many beams the file
# holds: the run holds a few bytes a row beside the file's text, and the
# beams in hand.
set -euo pipefail
torva=$(realpath "$1")
small=${2:-1000}
large=${3:-100000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A schedule of $1 beams into the file $2.
write_schedule() {
  python3 -c '
import random, sys
beams, path = int(sys.argv[1]), sys.argv[2]
rng = random.Random(23)
with open(path, "w") as f:
    f.write("mark,type,units,weight,Fy,l,w,P\n")
    for i in range(beams):
        span = rng.uniform(96, 480)
        f.write(f"B{i},1,E,Y,36,{span:.1f},{rng.uniform(0.01, 0.08):.4f},\n")
        if i % 3 == 0:
            f.write(f"B{i},7,E,Y,36,{span:.1f},,{rng.uniform(1, 15):.2f}\n")
' "$1" "$2"
}

# The exit status and the peak resident memory (KB) of one run on the
# schedule $1, in a process of its own so that the figure is that run's.
peak() {
  rm -f TORVA.PRN out.csv
  python3 -c '
import resource, subprocess, sys
code = subprocess.call(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(code, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
' "$torva" --csv out.csv --report "$1"
}

cd "$scratch"
write_schedule "$small" small.csv
write_schedule "$large" large.csv
read -r small_status small_kb < <(peak small.csv)
read -r large_status large_kb < <(peak large.csv)
echo "schedule of $small beams with --csv --report: status $small_status, peak $small_kb KB"
echo "schedule of $large beams with --csv --report: status $large_status, peak $large_kb KB"
awk -v a="$small_kb" -v b="$large_kb" \
  'BEGIN { printf "peak memory ratio %.2f (target: at most 2)\n", b / a }'
