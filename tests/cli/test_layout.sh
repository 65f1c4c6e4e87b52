#!/usr/bin/env bash
# quill layout: the JSON form for the sample circuit, and its failures.
. "$(dirname "$0")/preamble.sh" "$@"
need_sample

status 0 layout "$SAMPLE"
[ ! -s "$WORK/err" ] || fail "layout of the sample wrote to stderr: $(cat "$WORK/err")"
out=$(cat "$WORK/out")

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

status 2 layout  # no file: a usage error
status 1 layout "$BUILD/samples/does-not-exist.dat"
echo "ok"
