#!/usr/bin/env bash
# The drawings of --svg in a real browser: headless Chromium lays out the
# drawing of every load type (with and without the own weight), in SI, under
# design criteria, under AISC 360 with many options, and with a long
# designation, and tests/drawing_probe.js reads the layout back: each
# drawing fits a window of 800 by 800 px, no text reaches out of it, and
# no text stands over another.
#
# usage: drawings_browser_run.sh TORVA
# Skips (status 77) with a message when Chromium or python3 is missing;
# .ci/run installs them.
set -euo pipefail
torva=$1
. "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP: $* - .ci/run installs it (Debian chromium, python3)"
  exit 77
}
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || skip "no chromium on PATH"
command -v python3 > /dev/null || skip "no python3"
cd "$scratch"
mkdir drawn

# Every load type, each problem after N, with the own weight (Y) and
# without it (N).
quantities=(
  "240 0.1" "240 20" "240 20" "240 0.1 60 100 80" "240 0.1 100" "240 0.1 0.05 60 100 80"
  "240 10" "240 10 80 160" "240 10 60" "240 10 60 80" "240 10 6 60 80" "240 0.1" "240 10"
  "240 10 80 160" "240 0.1" "240 10" "240 10 80 160" "120 20" "120 0.1" "120 0.1 100"
  "120 10 40 80" "120 10" "120 10 100" "240 0.1 60" "240 0.1 60" "240 10 60" "240 0.1 60"
  "240 10 80 160" "240 0.1" "240 10" "240 10 80 160" "240 0.1 150 -80" "240 10 150 80")
for weight in Y N; do
  answers=(Brix "J. Doe" "All types" 1987 E "$weight")
  for type in $(seq 1 33); do
    # shellcheck disable=SC2206 # the quantities are split on purpose
    answers+=("$weight $type" "$type" 36 ${quantities[$((type - 1))]})
    if [ "$type" -lt 33 ]; then answers+=(N); else answers+=(Q); fi
  done
  printf '%s\n' "${answers[@]}" | run_in_folder "types_$weight" --svg "$scratch/drawn"
done

# SI; the textbook beam under criteria; the overhang under a total-load
# limit; AISC 360 with every option, which the title block wraps; and a
# designation of 255 characters.
printf '%s\n' Brix "J. Doe" SI 1987 M Y S-1 1 250 6 25 N S-24 24 250 6 15 1.5 Q |
  run_in_folder si --svg "$scratch/drawn"
printf '%s\n' Brix "J. Doe" Floor 1987 E N T-1 1 50 420 0.1 Q |
  run_in_folder criteria --svg "$scratch/drawn" --live-limit 360 --live-share 0.625 --shapes W
printf '%s\n' Brix "J. Doe" Roof 1987 E Y O-24 24 36 240 0.1 60 Q |
  run_in_folder total --svg "$scratch/drawn" --total-limit 240
printf '%s\n' Brix "J. Doe" Floor 1987 E N A-1 1 50 420 0.1 Q |
  run_in_folder aisc --svg "$scratch/drawn" --check aisc360 --unbraced 11.6667 --cb 1.1 \
    --live-limit 360 --total-limit 240 --live-share 0.625 --shapes W,M,S --max-depth 24 \
    --min-depth 8 --rejected 10
long=$(head -c 255 /dev/zero | tr '\0' 'W')
printf '%s\n' Brix "J. Doe" Long 1987 E N "$long" 1 36 240 0.1 Q | run_in_folder long --svg "$scratch/drawn"
# A schedule: its example, and a beam of five rows whose spread loads
# (and own weight) stand on four levels and whose point loads share the
# span with them.
mark="M-1,E,Y,36,240"
printf '%s\n' "mark,units,weight,Fy,l,type,w,P,a,b,c" "$mark,1,0.05,,,," "$mark,4,0.1,,60,100,80" \
  "$mark,5,0.08,,100,," "$mark,7,,10,,," "$mark,8,,5,60,180," > busy.csv
cp "$here/../docs/schedule-example.csv" .
mkdir drawn/schedule
(cd drawn/schedule && timeout 20 "$torva" --svg . ../../busy.csv > /dev/null 2> ../../busy.err) ||
  fail "the busy schedule: $(cat busy.err)"
(cd drawn/schedule &&
  timeout 20 "$torva" --svg . ../../schedule-example.csv > /dev/null 2> ../../example.err) ||
  fail "the example schedule: $(cat example.err)"
expect_eq "drawings made" 72 "$(find drawn -maxdepth 1 -name '*.svg' | wc -l)"
expect_eq "drawings of the schedules" 6 "$(ls drawn/schedule | wc -l)"

# One page of every drawing, each in a figure of its own, and the probe.
python3 - drawn "$here/drawing_probe.js" > page.html <<'PY'
import os, sys
print('<!DOCTYPE html><html><head><meta charset="utf-8"><title>drawings</title></head>'
      '<body style="margin:0">')
names = [n for n in os.listdir(sys.argv[1]) if n.endswith(".svg")]
names += ["schedule/" + n for n in os.listdir(os.path.join(sys.argv[1], "schedule"))]
for name in sorted(names):
    svg = open(os.path.join(sys.argv[1], name), encoding="utf-8").read()
    svg = svg[svg.index("<svg"):]
    print(f'<figure data-name="{name}" style="margin:0">{svg}</figure>')
print("<script>" + open(sys.argv[2], encoding="utf-8").read() + "</script></body></html>")
PY
profile=$(mktemp -d "$scratch/profile.XXXXXX")
sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
timeout 120 "$chromium" --headless --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync "${sandbox[@]}" \
  --user-data-dir="$profile" --window-size=800,800 --dump-dom "file://$scratch/page.html" \
  > dom.html 2> browser.log || { cat browser.log >&2; fail "chromium did not lay out the page"; }
python3 - dom.html <<'PY' || fail "the drawings in the browser"
import html.parser, sys
class Figures(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.figures, self.probed = [], False
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "figure":
            self.figures.append((attrs.get("data-name"), attrs.get("data-faults")))
        if tag == "body" and attrs.get("data-probed") == "yes":
            self.probed = True
page = Figures()
page.feed(open(sys.argv[1], encoding="utf-8").read())
assert page.probed, "the probe did not run"
assert len(page.figures) == 78, len(page.figures)
bad = [(name, faults) for name, faults in page.figures if faults is None or faults]
for name, faults in bad:
    print(f"FAIL: {name}: {faults}", file=sys.stderr)
sys.exit(1 if bad else 0)
PY

echo "drawings in the browser: all passed"
