#!/usr/bin/env bash
# Text beyond ASCII, the editing of an answer and the answer length, through
# the real program: the same answers piped and typed in a real terminal
# (tmux, 80x25, a UTF-8 locale) give the same TORVA.PRN, byte for byte,
# with "Träger Ü1 Straße" in it, a title that wraps at column 80 by
# characters, a date cut at 255 characters, and 0.4 Fy of 14.415 shown as
# 14.42.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
command -v tmux >/dev/null || fail "tmux is not installed"
export LC_ALL=C.UTF-8
cd "$scratch"

trager='Träger Ü1 Straße'
title=$(printf 'ä%.0s' $(seq 1 70))
date=$(printf 'x%.0s' $(seq 1 300))
date255=${date:0:255}

# Piped: one line per answer.
mkdir piped
printf '%s\n' "$trager" "J. Doe" "$title" "$date" E N "$trager" 1 36.0375 240 0.1 P Y Q \
  > piped/answers.txt
status=0
(cd piped && timeout 10 "$torva" < answers.txt > screen.txt 2> errors.txt) || status=$?
expect_eq "piped: exit status" 0 "$status"
expect_eq "piped: stderr" "" "$(cat piped/errors.txt)"

# The screen is UTF-8; widths count characters: the title wraps after 57
# of its 70 characters, the date shows 255 of its 300.
screen=$(sed 's/[[:space:]]*$//' piped/screen.txt)
grep -qxF "       Company: $trager" <<< "$screen" || fail "piped: company line"
grep -qxF "       Beam designation per dwg.: ? $trager" <<< "$screen" ||
  fail "piped: designation line"
grep -qxF "       Problem Title : ${title:0:57}" <<< "$screen" || fail "piped: title row 1"
grep -qxF "${title:57}" <<< "$screen" || fail "piped: title row 2"
expect_eq "piped: the date, cut at 255 over four rows" \
  "       Date : ${date255:0:66} ${date255:66:80} ${date255:146:80} ${date255:226}" \
  "$(grep -E '^( {7}Date : )?x+$' <<< "$screen" | tr '\n' ' ' | sed 's/ $//')"

# The report, as UTF-8, its columns counted in characters.
report=piped/TORVA.PRN
[ -f "$report" ] || fail "no TORVA.PRN from the piped run"
expect_eq "report: company and engineer" \
  "  Company: $trager                           Engineer : J. Doe" "$(sed -n 8p "$report")"
expect_eq "report: title, too long for the tab stop" "  Title  : $title" \
  "$(sed -n 9p "$report")"
expect_eq "report: date" "$(printf '%54s' '')Date     : $date255" "$(sed -n 10p "$report")"
expect_eq "report: designation centred" \
  "$(printf '%23s' '')Beam Designation  -  $trager" "$(sed -n 14p "$report")"
expect_eq "report: economy row, Fv = 0.4 x 36.0375 = 14.415 shown as 14.42" \
  "    *W 16 x 26     38.40  30.27   5.59   0.478    3.06  14.42    720.00   12.00" \
  "$(grep -F '*W 16 x 26' "$report")"
iconv -f UTF-8 -t UTF-8 "$report" > /dev/null || fail "report: not valid UTF-8"

# Typed in a terminal, with editing keys on the way to the same answers.
mkdir typed
tmux -L "$tmux_socket" -f /dev/null new-session -d -s torva -x 80 -y 25 \
  "cd '$scratch/typed' && LC_ALL=C.UTF-8 '$torva'; echo \$? > status; sleep 60"
keys() { tmux -L "$tmux_socket" send-keys -t torva -l -- "$1"; }
wait_for "Company:"
# "Trger ..." with the "ä" inserted after Home and two Rights.
keys "Trger Ü1 Straße"
press Home; press Right; press Right; keys "ä"; press End
press Enter
type_line "J. Doe"
wait_for "Problem Title :"
type_line "$title"
wait_for "Date :"
title_row=$(pane | grep -n "Problem Title :" | cut -d: -f1)
expect_eq "typed: title row 1" "       Problem Title : ${title:0:57}" "$(pane_row "$title_row")"
expect_eq "typed: title row 2" "${title:57}" "$(pane_row $((title_row + 1)))"
keys "$date"  # the terminal stops taking characters at 255
press Enter
wait_for "Do you want English"
expect_eq "typed: the date, cut at 255 over four rows" \
  "       Date : ${date255:0:66} ${date255:66:80} ${date255:146:80} ${date255:226}" \
  "$(pane | grep -E '^( {7}Date : )?x+$' | tr '\n' ' ' | sed 's/ $//')"
for answer in E N; do type_line "$answer"; done
wait_for "Beam designation per dwg.:"
# A stray "x" before "ße": two Lefts and Backspace take it out.
keys "Träger Ü1 Straxße"
press Left; press Left; press BSpace
wait_for "? $trager"
expect_eq "typed: designation row" "       Beam designation per dwg.: ? $trager" \
  "$(pane | grep -F 'Beam designation per dwg.:')"
press Enter
wait_for "Load type"
type_line 1
wait_for "Yield Strength"
# Digits typed after Home are inserted: ".0375" becomes "36.0375".
keys ".0375"; press Home; keys "36"; press Enter
wait_for "Span (l)"
keys "24"; press Left; press End; keys "0"; press Enter
wait_for "Uniformly dist. load"
# "0.91": Home, two Rights and Delete take out the "9".
keys "0.91"; press Home; press Right; press Right; press DC; press Enter
wait_for "Q-Quit) ?"
press p
wait_for "Start a new page ? (Y/N)"
type_line Y
wait_for_file "$scratch/typed/TORVA.PRN"
sleep 0.3
press q
wait_for_file "$scratch/typed/status"
expect_eq "typed: exit status" 0 "$(cat typed/status)"

if ! cmp -s piped/TORVA.PRN typed/TORVA.PRN; then
  diff piped/TORVA.PRN typed/TORVA.PRN >&2 || true
  fail "piped and typed answers gave different reports"
fi

echo "text runs: all passed"
