#!/usr/bin/env bash
# quill profile end to end on the sample circuit: the CSV agrees with quill
# layout at every sector start, the drawing is written, and misuse is refused.
. "$(dirname "$0")/preamble.sh" "$@"

if ! "$QUILL" --help | grep -q "profile"; then
  echo "quill was built without the editor: no profile command to test"
  exit 0
fi
need_sample
need_jq

status 0 profile "$SAMPLE" --csv
cp "$WORK/out" "$WORK/profile.csv"
[ "$(head -n 1 "$WORK/profile.csv")" = "unit,distanceMetres,heightMetres,gradientDegrees" ] || fail "header"
status 0 layout "$SAMPLE"
units=$(jq '.trackUnitCount' "$WORK/out")
[ "$(wc -l < "$WORK/profile.csv")" -eq $((units + 2)) ] || fail "not one row per unit boundary 0..$units"
# Without --csv the same rows.
status 0 profile "$SAMPLE"
cmp -s "$WORK/out" "$WORK/profile.csv" || fail "the default output is not the CSV"

# Every sector start: the row of its first unit holds heightStart x 4.8768 and gradientStart.
"$QUILL" layout "$SAMPLE" | jq -r '.trackSectors[] | "\(.firstUnit) \(.heightStart * 4.8768) \(.gradientStart)"' \
  > "$WORK/starts"
[ -s "$WORK/starts" ] || fail "no sectors in the layout"
awk -F, 'NR == FNR { split($0, s, " "); want[s[1]] = s[2] " " s[3]; next }
         FNR > 1 && ($1 in want) {
           split(want[$1], w, " ")
           if (($2 - $1 * 4.8768) ^ 2 > 1e-6 || ($3 - w[1]) ^ 2 > 1e-10 || ($4 - w[2]) ^ 2 > 1e-10) {
             print "unit " $1 ": " $0 " against " want[$1]; bad = 1
           }
           seen++
         }
         END { if (bad || seen == 0) exit 1 }' "$WORK/starts" "$WORK/profile.csv" || fail "CSV and layout differ"
# The sample has a hill: not every height is the same.
[ "$(cut -d, -f3 "$WORK/profile.csv" | tail -n +2 | sort -u | wc -l)" -gt 10 ] || fail "a flat profile"

status 0 profile "$SAMPLE" -o "$WORK/profile.png" --size 640x240
[ "$(head -c 8 "$WORK/profile.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
status 0 profile "$SAMPLE" -o "$WORK/profile.svg"
grep -q "<svg" "$WORK/profile.svg" || fail "not an SVG"
grep -q "Altitude (m)" "$WORK/profile.svg" || fail "the SVG has no altitude axis"

status 2 profile "$SAMPLE" --csv -o "$WORK/x.png"
status 2 profile "$SAMPLE" -o "$WORK/x.nope"
status 2 profile "$SAMPLE" --size 10x10
status 2 profile
status 1 profile "$WORK/missing.dat"
echo "profile: ok"
