#!/usr/bin/env bash
# A schedule's CSV on a full disk, through the real program: the CSV that
# does not fit is not written at all - the earlier CSV of that name stays
# as it was, no scratch file or part of one is left - the run says so and
# ends with status 2; with room again the same run writes it whole. The
# disk is a small tmpfs, mounted in a mount namespace of the test's own
# where the system allows it; without the right to mount (root) the test is
# skipped.
set -euo pipefail
torva=$1
if [ -z "${TORVA_OWN_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  TORVA_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
cd "$scratch"

mkdir disk
if ! mount -t tmpfs -o size=256k tmpfs disk 2>/dev/null; then
  echo "SKIP: a small tmpfs cannot be mounted here (this needs root and the right to mount)"
  exit 77
fi
trap 'umount "$scratch/disk" 2>/dev/null || true; cleanup' EXIT

# 400 beams: a CSV of some 140 KB, more than the disk holds once the filler
# is on it.
awk 'BEGIN { print "mark,type,l,w,Fy"
             for (i = 1; i <= 400; i++) printf "B%d,1,%d,0.0%d,36\n", i, 120 + i % 300, i % 9 + 1 }' \
  > floor.csv
printf 'the earlier CSV\r\n' > disk/out.csv
# Part of the disk free: the CSV begins to go in, then the disk is full.
head -c 163840 /dev/zero > disk/filler
status=0
timeout 20 "$torva" --csv disk/out.csv floor.csv > out.txt 2> err.txt || status=$?
expect_eq "full disk: status" 2 "$status"
grep -qxF "torva: disk/out.csv: cannot be written - No space left on device; the CSV output is lost, the file as it was" \
  err.txt || fail "full disk: no message for the CSV: $(tail -n 3 err.txt)"
expect_eq "full disk: the earlier CSV" "the earlier CSV" "$(tr -d '\r' < disk/out.csv)"
expect_eq "full disk: the files on the disk" "filler out.csv" "$(ls -A disk | tr '\n' ' ' | sed 's/ $//')"
expect_eq "full disk: the table still on stdout" "400 beams: 400 designed, 0 not designed" \
  "$(grep -B 1 '^Tables: ' out.txt | head -n 1)"

# A disk full to the last byte: the same.
cat /dev/zero >> disk/filler 2>/dev/null || true
[ "$(df --output=avail disk | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the disk is not full"
status=0
timeout 20 "$torva" --csv disk/out.csv floor.csv > out.txt 2> err.txt || status=$?
expect_eq "disk full to the last byte: status" 2 "$status"
expect_eq "disk full to the last byte: the earlier CSV" "the earlier CSV" \
  "$(tr -d '\r' < disk/out.csv)"
expect_eq "disk full to the last byte: the files" "filler out.csv" \
  "$(ls -A disk | tr '\n' ' ' | sed 's/ $//')"

# Room again: the CSV whole, in place of the earlier one.
rm disk/filler
status=0
timeout 20 "$torva" --csv disk/out.csv floor.csv > out.txt 2> err.txt || status=$?
expect_eq "room again: status" 0 "$status"
expect_eq "room again: records" 401 "$(grep -c $'\r$' disk/out.csv)"
expect_eq "room again: the files" "out.csv" "$(ls -A disk)"

echo "output full disk runs: all passed"
