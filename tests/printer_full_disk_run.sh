#!/usr/bin/env bash
# The printer file on a full disk, through the real program: a report that
# does not fit is not printed at all (the file is cut back to what it held
# before), the screen says so, the page state stays, and once there is room
# again the next report goes in whole. The disk is a small tmpfs, mounted in
# a mount namespace of the test's own where the system allows it; without
# the right to mount the test is skipped.
set -euo pipefail
torva=$1
if [ -z "${TORVA_OWN_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  TORVA_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
cd "$scratch"

mkdir disk
if ! mount -t tmpfs -o size=64k tmpfs disk 2>/dev/null; then
  echo "SKIP: a small tmpfs cannot be mounted here (this needs root and the right to mount)"
  exit 77
fi
trap 'umount "$scratch/disk" 2>/dev/null || true; cleanup' EXIT

problem=("Brix Engineering" "J. Doe" "Roof beam R1" "1987-06-01" E N B-1 1 36 240 0.1)

# The report of one Y printing and its page 2, from a run on a disk with room.
mkdir reference
printf '%s\n' "${problem[@]}" P Y P Y Q | (cd reference && timeout 10 "$torva" > /dev/null 2>&1)
both=$(cat reference/TORVA.PRN; echo .)
both=${both%.}
page1=${both%%$'\f'*}
page2=${both#*$'\f'}
[ -n "$page1" ] && [ "$page2" != "$both" ] || fail "the reference run did not print two pages"
size=${#page1}
# The disk is counted in pages of 4096 bytes: the report must leave room
# in its last one, so that the report after it is cut short, not refused
# whole.
[ $((size % 4096)) -ne 0 ] || fail "the report fills its last disk page; change the problem"

fed_run "$torva" disk
feed "${problem[@]}"
menus 1
feed P Y
menus 2
holds disk/TORVA.PRN "$page1" "the first report"
cat /dev/zero > disk/filler 2>/dev/null || true
[ "$(df --output=avail disk | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the disk is not full"

feed P Y
menus 3
grep -qxF "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - No space left on device, NOT PRINTED" \
  disk/screen.txt || fail "no message for the full disk"
holds disk/TORVA.PRN "$page1" "a report on the full disk is cut back"

rm disk/filler
feed P Y
menus 4
fed_end
holds disk/TORVA.PRN "$page1"$'\f'"$page2" "the report once there is room again"

echo "printer full disk runs: all passed"
