#!/usr/bin/env bash
# quill check's findings on the sample circuit: the lap that no longer closes
# when its last sector is 10 units short (48.768 m), in text and JSON, a track
# without sectors, a file that does not read, and the exit statuses (errors
# fail, warnings only with --strict, usage errors exit 2).
. "$(dirname "$0")/preamble.sh" "$@"
need_sample
need_jq

# The sound sample: "lapClosure" is there, as info, with its figures.
status 0 check --json "$SAMPLE"
jq -e '.findings | map(select(.severity != "info")) | length == 0' "$WORK/out" >/dev/null ||
  fail "the sample has findings beyond info: $(cat "$WORK/out")"
jq -e '.findings[] | select(.kind == "lapClosure") | .gapMetres == 0 and .where.list == "track"
  and .where.index == 27 and .where.command == null' "$WORK/out" >/dev/null ||
  fail "no closed lapClosure on the sample: $(cat "$WORK/out")"
jq -e '.problems == [] and .sound' "$WORK/out" >/dev/null || fail "the sample's problems changed"

# The last sector 10 units short.
length=$("$QUILL" dump "$SAMPLE" | jq '.trackSectors[27].length')
status 0 set "$SAMPLE" "trackSectors[27].length=$((length - 10))" -o "$WORK/short.dat"
status 0 check --json "$WORK/short.dat"
jq -e '[.findings[] | select(.kind == "lapClosure")] | length == 1 and .[0].severity == "warning"
  and (.[0].gapMetres - 48.768 | fabs) < 1e-6 and (.[0].headingDegrees | fabs) < 1e-6
  and .[0].where == {"list": "track", "index": 27, "command": null}' "$WORK/out" >/dev/null ||
  fail "no lap warning of 48.768 m: $(cat "$WORK/out")"
jq -e '.findings[] | select(.kind == "lapClosure") | .message | startswith("The lap does not close")' \
  "$WORK/out" >/dev/null || fail "the lap warning's text"
# Warnings alone pass, unless --strict.
status 1 check --strict "$WORK/short.dat"
grep -q "^  warning: Track sector 27: The lap does not close: the last sector ends 48.77 m" "$WORK/out" ||
  fail "no warning line: $(cat "$WORK/out")"
status 1 check "$WORK/short.dat" --json --strict

# A track without a sector: an error, so check fails though the file is sound.
"$QUILL" dump "$SAMPLE" | jq '.trackSectors = [] | .cameras = [] | .bumps = []' > "$WORK/empty.json"
status 0 build "$WORK/empty.json" -o "$WORK/empty.dat"
status 1 check --json "$WORK/empty.dat"
jq -e '.sound and (.findings | map(select(.severity == "error")) | map(.kind)) == ["noTrackSectors"]' \
  "$WORK/out" >/dev/null || fail "no noTrackSectors error: $(cat "$WORK/out")"

# A file that does not read: its reports are the findings, as errors.
head -c 100 "$SAMPLE" > "$WORK/cut.dat"
status 1 check --json "$WORK/cut.dat"
jq -e '.findings | length > 0 and all(.severity == "error" and .where == null)' "$WORK/out" >/dev/null ||
  fail "a cut file's findings: $(cat "$WORK/out")"

status 2 check --strict --strict "$SAMPLE"
status 2 check --strict
echo "check findings: all passed"
