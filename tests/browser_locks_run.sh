#!/usr/bin/env bash
# Chromium is heavy: every test whose script launches it holds the
# resource lock "chromium", so that ctest -j runs one such test at a time.
# Reads the tests as ctest lists them in the build tree BUILD.
set -euo pipefail
build=$1
. "$(dirname "$0")/lib.sh"

ctest --test-dir "$build" --show-only=json-v1 > "$scratch/tests.json" ||
  fail "ctest cannot list the tests of $build"
python3 - "$scratch/tests.json" <<'PY' || exit 1
import json, re, sys

launches = re.compile(r'"\$chromium"')
tests = json.load(open(sys.argv[1]))["tests"]
browsers, unlocked = [], []
for test in tests:
    scripts = [arg for arg in test.get("command", []) if arg.endswith(".sh")]
    if not any(launches.search(open(script).read()) for script in scripts):
        continue
    browsers.append(test["name"])
    locks = [p["value"] for p in test.get("properties", []) if p["name"] == "RESOURCE_LOCK"]
    if not any("chromium" in lock for lock in locks):
        unlocked.append(test["name"])
if len(browsers) < 2:
    sys.exit("FAIL: found %d tests that launch chromium (%s), expected at least 2"
             % (len(browsers), ", ".join(browsers)))
if unlocked:
    sys.exit("FAIL: launch chromium without RESOURCE_LOCK chromium: " + ", ".join(unlocked))
PY
