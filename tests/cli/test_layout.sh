#!/usr/bin/env bash
# quill layout: the JSON form for the sample circuit, and its failures.
# usage: test_layout.sh QUILL BUILD_DIR
set -u
quill=$1
sample=$2/samples/sample.dat
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -f "$sample" ] || { echo "FAIL: no sample circuit at $sample"; exit 1; }

out=$("$quill" layout "$sample" 2>/tmp/quill_layout_err.$$)
[ $? -eq 0 ] || fail "layout of the sample exited non-zero"
[ -s /tmp/quill_layout_err.$$ ] && fail "layout of the sample wrote to stderr: $(cat /tmp/quill_layout_err.$$)"
rm -f /tmp/quill_layout_err.$$

for key in trackUnitCount pitUnitCount lengthMeters trackSectors pitSectors trackUnits ccSectors \
           trackScenery pitScenery; do
    grep -q "^  \"$key\": " <<<"$out" || fail "no top-level key $key"
done
grep -qx '  "trackUnitCount": 900,' <<<"$out" || fail "sample should have 900 track units"
grep -qx '  "lengthMeters": "4389",' <<<"$out" || fail "sample should be 4389 m long"
# The first sector: a straight of 70 units from the start line.
grep -q '^    {"start":\[-12.0,-124.0\],"end":\[58.0,-124.0\],' <<<"$out" || fail "first sector's ends"
# Records carry every field of their form.
for field in '"midpoint"' '"firstUnit"' '"rightWallShown"' '"kerbSelector"' '"radius2"' '"ribbonDistance"' \
             '"lowDetailOn"'; do
    grep -q "$field" <<<"$out" || fail "no field $field"
done
# Reals keep their precision.
grep -q '"radius":20.371832716344873' <<<"$out" || fail "radius of the first corner at full precision"

"$quill" layout >/dev/null 2>&1
[ $? -eq 2 ] || fail "no file should be a usage error"
"$quill" layout "$2/samples/does-not-exist.dat" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing file should fail"

[ $failures -eq 0 ] && echo "ok"
exit $failures
