#!/usr/bin/env bash
# A track as text, end to end on the sample circuit: quill build from the
# dump's JSON (the same track back, sound; every rule's refusal names its
# path and leaves an existing output as it was), quill set on values of each
# kind, and quill diff.
. "$(dirname "$0")/preamble.sh" "$@"
need_sample
need_jq

sound() { status 0 check "$1"; grep -q ": sound$" "$WORK/out" || fail "$1 is not sound: $(cat "$WORK/out")"; }

"$QUILL" dump "$SAMPLE" >"$WORK/sample.json"

# --- build -------------------------------------------------------------------
status 0 build "$WORK/sample.json" -o "$WORK/built.dat"
sound "$WORK/built.dat"
diff <(norm "$SAMPLE") <(norm "$WORK/built.dat") || fail "dump -> build -> dump changed the sample"
# Computed keys left out, from the standard input.
jq 'del(.sectionOffsets, .fileChecksum, .history, .messages) | .objectShapes |= map({dataHex})' \
  "$WORK/sample.json" | "$QUILL" build - -o "$WORK/stdin.dat" || fail "build from the standard input"
diff <(norm "$SAMPLE") <(norm "$WORK/stdin.dat") || fail "a form without computed keys built another track"

# Codes 0xEF..0xFE, which the catalogue does not describe, are kept by the
# reader as their one word; they build back as they were dumped.
jq '.trackSectors[3].commands += [{code: 239, args: [5]}, {code: 254, args: [0]}]' "$WORK/sample.json" \
  >"$WORK/odd.json"
status 0 build "$WORK/odd.json" -o "$WORK/odd.dat"
sound "$WORK/odd.dat"
"$QUILL" dump "$WORK/odd.dat" >"$WORK/odd-dump.json"
[ "$(jq -c '[.trackSectors[3].commands[-2:][] | [.code, .args]]' "$WORK/odd-dump.json")" = '[[239,[5]],[254,[0]]]' ] ||
  fail "codes 0xEF and 0xFE did not come back: $(jq -c '.trackSectors[3].commands' "$WORK/odd-dump.json")"
status 0 build "$WORK/odd-dump.json" -o "$WORK/odd-again.dat"
diff <(norm "$WORK/odd.dat") <(norm "$WORK/odd-again.dat") || fail "a track with codes 0xEF..0xFE did not build from its own dump"

# Refusals, one per rule: "JQ-EDIT<TAB>the problem line". Each runs against an
# existing output file, which must stay byte for byte as it was.
printf 'not a track' >"$WORK/existing.dat"
kept=$(cksum <"$WORK/existing.dat")
first_cmd=$(jq '.trackSectors[0].commands | length' "$WORK/sample.json")
kerbs=$(jq '.trackHeader.kerbColourCount' "$WORK/sample.json")
words=$(jq '.cameraWordCount' "$WORK/sample.json")
flags=$(jq '.trackHeader.flags' "$WORK/sample.json")
[ "$first_cmd" -gt 0 ] && [ "$words" = 16 ] && [ $((flags & 0x0240)) = 0 ] &&
  [ "$(jq '.bumps | length' "$WORK/sample.json")" -gt 0 ] || fail "the sample changed: adapt the table below"
bumps=$(jq '.bumps | length' "$WORK/sample.json")
while IFS=$'\t' read -r edit expected; do
  [ -n "$edit" ] || continue
  jq "$edit" "$WORK/sample.json" >"$WORK/bad.json"
  status 1 build "$WORK/bad.json" -o "$WORK/existing.dat"
  grep -qxF "quill build: $expected" "$WORK/err" || fail "edit '$edit': expected '$expected', got: $(cat "$WORK/err")"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "edit '$edit' raised more than its one problem: $(cat "$WORK/err")"
  [ "$(cksum <"$WORK/existing.dat")" = "$kept" ] || fail "edit '$edit' touched the existing output"
done <<TABLE
.trackSectors[1].curvature = 40000	trackSectors[1].curvature: 40000 is outside -32768..32767
.trackSectors[2].length = 256	trackSectors[2].length: 256 is outside 0..255
.objectSetups[0].angleY = -32769	objectSetups[0].angleY: -32769 is outside -32768..32767
.trackHeader.startWidth = 65536	trackHeader.startWidth: 65536 is outside 0..65535
.fileHeaderWord0 = 4294967296	fileHeaderWord0: 4294967296 is outside 0..4294967295
.ccSectors[0].radius1 = -1	ccSectors[0].radius1: -1 is outside 0..65535
.trackHeader.pole = "1"	trackHeader.pole: "1" is not an integer
.magic.longs[0] = 1.5	magic.longs[0]: 1.5 is not an integer
del(.trackSectors[0].height)	trackSectors[0].height: missing
del(.cameras)	cameras: missing
.ccSectors[0].lenght = 1	ccSectors[0].lenght: unknown key
.trackSectors as \$s | .trackSectors = [range(501) | \$s[. % (\$s | length)]]	trackSectors: 501 entries; there is room for at most 500
.pitSectors[0].commands = [range(101) | {code: 150, args: [0]}]	pitSectors[0].commands: 101 entries; there is room for at most 100
.cameras as \$c | .cameras = [range(301) | \$c[0]]	cameras: 301 entries; there is room for at most 300
.trackSectors[3].commands = [{code: 255, args: [0]}]	trackSectors[3].commands[0].code: 255 (0xFF) is no command code (0x80..0xFE)
.trackSectors[3].commands = [{code: 127, args: [0]}]	trackSectors[3].commands[0].code: 127 (0x7F) is no command code (0x80..0xFE)
.trackSectors[3].commands = [{code: 239, args: [0, 1]}]	trackSectors[3].commands[0].args: 2 words; command 0xEF takes 1
.trackSectors[3].commands = [{code: 133, args: [1, 2]}]	trackSectors[3].commands[0].args: 2 words; command 0x85 takes 3
.trackSectors[3].commands = [{code: 197, args: [0, 1, 2, 3, 4, 5, 6, 7]}]	trackSectors[3].commands[0].args: 8 words; command 0xC5 takes 7 (trackHeader.flags lacks 0x0200)
.trackSectors[3].commands = [{code: 133, args: [256, 2, 3]}]	trackSectors[3].commands[0].args[0]: 256 is outside 0..255
.cameras[2] += [0]	cameras[2]: 17 words; a camera has 16 (cameraWordCount)
.cameraWordCount = 19	cameraWordCount: 19, but trackHeader.flags lacks 0x0040 (16 words)
.trackHeader.flags += 64	cameraWordCount: 16, but trackHeader.flags has 0x0040 (19 words)
.cameras[1][0] = 65535	cameras[1][0]: 65535 ends the camera list; word 0 cannot be 0xFFFF
.bumps[0].position = 65535	bumps[0].position: 65535 ends the bump list; a position cannot be 0xFFFF
.bumps as \$b | .bumps = [range(256) | \$b[0]]	bumps: 256 entries; there is room for at most 255
.hasMagicData = false | .magic = null	bumps: $bumps bumps, but the file stores bumps only with the magic data (hasMagicData is false)
.hasMagicData = false | .bumps = []	magic: is given, but hasMagicData is false (then it is null)
.magic.words = [1, 2]	magic.words: 2 values; exactly 33 belong here
.preJamBytes += [0]	preJamBytes: 17 values; exactly 16 belong here
.jamFiles[0] = ("j" * 200)	jamFiles[0]: 200 bytes; at most 199 fit
.jamFiles[0] = "a\\u0000b"	jamFiles[0]: "a\\u0000b" contains a NUL character
.jamFiles as \$j | .jamFiles = [range(151) | \$j[0]]	jamFiles: 151 entries; there is room for at most 150
.info[0].value = "Ω"	info[0].value: "Ω" has a character outside Windows-1252
.info[0].value = "a|b"	info[0].value: "a|b" contains '|', which the file uses as a mark
.info[6].value = ("d" * 200)	info[6].value: 200 bytes; at most 199 fit
.info[0].key = "Nmae"	info[0].key: "Nmae" is not one of the fifteen information keys
.info[1].key = "Name"	info[1].key: "Name" is given twice
.history = ["a#b"]	history[0]: "a#b" contains '#', which the file uses as a mark
.objectShapes[0].dataHex = ("00" * 16385)	objectShapes[0].dataHex: 16385 bytes; a shape holds at most 16384
.objectShapes[0].dataHex = "abc"	objectShapes[0].dataHex: "abc" is not hexadecimal bytes (two digits each)
.objectShapes[0].originalIndex = 1	objectShapes[1].originalIndex: 1 is given to an earlier shape too
.objectShapes[0] |= del(.originalIndex)	objectShapes: originalIndex is given for $(($(jq '.objectShapes | length' "$WORK/sample.json") - 1)) of $(jq '.objectShapes | length' "$WORK/sample.json") shapes; give it for every shape or for none
.trackHeader.kerbColourCount = 9	trackHeader.kerbColourCount: 9 is outside 4..8
.trackHeader.kerbColours += [7]	trackHeader.kerbColours: $((kerbs + 1)) colours; kerbColourCount says $kerbs
.trackHeader.kerbColourCount = 8 | .trackHeader.kerbColours = .trackHeader.kerbColours[0:4] + [1, 2, 3, 256]	trackHeader.kerbColours[7]: 256 is outside 1..255
.trackHeader.kerbColourCount = 4 | .trackHeader.kerbColours |= .[0:4] | .trackSectors[0].commands = []	trackSectors[0]: a first sector without commands is read back as kerb colour 5 when fewer than 8 kerb colours are stored; give it a command or store 8 kerb colours
.ccSectors[0] = {type: 0, length: 0, tightness: 0, sign1: 0, radius1: 0}	ccSectors[0]: length 0 with type 0 reads as the end of the CC line
.ccSectors[0] = {type: 112, length: 5, tightness: 0, sign1: 0, radius1: 0, radius2: 3}	ccSectors[0].sign2: missing; a CC sector of type 112 (0x70) has it
.ccSectors[0] = {type: 80, length: 5, tightness: 0, sign1: 0, radius1: 0, radius2: 3}	ccSectors[0].radius2: only a CC sector of type 112 (0x70) has it
.ccLinePadding = 3	ccLinePadding: 3 is odd; the padding is read in pairs of zero bytes
.hasMagicData = "yes"	hasMagicData: "yes" is not true or false
.trackSectors = {}	trackSectors: {} is not an array
TABLE
printf '{"trackSectors": [' >"$WORK/cut.json"
status 1 build "$WORK/cut.json" -o "$WORK/existing.dat"
grep -q "^quill build: parse error at line 1, column 19" "$WORK/err" || fail "syntax error: $(cat "$WORK/err")"
[ "$(cksum <"$WORK/existing.dat")" = "$kept" ] || fail "a syntax error touched the existing output"
# Every problem at once, the first hundred listed.
jq '.cameras |= map(map(. + 70000))' "$WORK/sample.json" >"$WORK/many.json"
status 1 build "$WORK/many.json" -o "$WORK/existing.dat"
camera_words=$(jq '[.cameras[][]] | length' "$WORK/sample.json")
[ "$(wc -l <"$WORK/err")" = 101 ] && grep -qx "quill build: ... and $((camera_words - 100)) more problems" "$WORK/err" ||
  fail "problem list: $(tail -n 2 "$WORK/err")"
sectors=$(jq '.trackSectors | length' "$WORK/sample.json")
[ -z "$(ls "$WORK" | grep quill-save)" ] || fail "a refused build left a temporary file"
status 1 build "$WORK/absent.json" -o "$WORK/existing.dat"
status 2 build "$WORK/sample.json"
status 2 build -o "$WORK/x.dat"

# --- set ---------------------------------------------------------------------
same() {  # same FILE JQ-EDIT: FILE reads back as the sample with the edit applied
  diff <(norm "$SAMPLE" | jq -S "$2") <(norm "$1") >"$WORK/diff" || { cat "$WORK/diff" >&2; fail "$1: $2"; }
}
# set changes a track as the editor does: "LengthMeters" follows the computed length.
length_of() { "$QUILL" layout "$1" | jq -r .lengthMeters; }
set_same() {  # set_same FILE JQ-EDIT
  same "$1" "$2 | (.info[] | select(.key == \"LengthMeters\") | .value) = \"$(length_of "$1")\""
}
status 0 set "$SAMPLE" 'trackSectors[12].length=20' 'trackSectors[3].curvature=-0x40' \
  trackHeader.startWidth=0x0320 fileHeaderWord1=4000000000 'objectSetups[1].detail=7' 'cameras[3][0]=120' \
  'info.Name=Monza Park' 'jamFiles[0]=gp3jams\track\new.jam' 'bumps[0].value=0216' -o "$WORK/set.dat"
sound "$WORK/set.dat"
set_same "$WORK/set.dat" '.trackSectors[12].length = 20 | .trackSectors[3].curvature = -64
  | .trackHeader.startWidth = 800 | .fileHeaderWord1 = 4000000000 | .objectSetups[1].detail = 7
  | .cameras[3][0] = 120 | (.info[] | select(.key == "Name") | .value) = "Monza Park"
  | .jamFiles[0] = "gp3jams\\track\\new.jam" | .bumps[0].value = 216'
# The flags word: cameras take 19 words, 0xC5 commands 8 arguments; the file stays sound.
status 0 set "$SAMPLE" trackHeader.flags=$((flags | 0x0240)) -o "$WORK/flags.dat"
sound "$WORK/flags.dat"
set_same "$WORK/flags.dat" ".trackHeader.flags = $((flags | 0x0240)) | .cameraWordCount = 19
  | .cameras |= map(. + [0, 0, 0])
  | (.trackSectors, .pitSectors) |= map(.commands |= map(if .code == 197 then .args += [0] else . end))"
status 0 set "$SAMPLE" hasMagicData=false -o "$WORK/nomagic.dat"
sound "$WORK/nomagic.dat"
set_same "$WORK/nomagic.dat" '.hasMagicData = false | .magic = null | .bumps = []'
# In place: the file itself, replaced whole.
cp "$SAMPLE" "$WORK/inplace.dat"
status 0 set "$WORK/inplace.dat" 'pitSectors[0].height=5' --in-place
set_same "$WORK/inplace.dat" '.pitSectors[0].height = 5'
# Refusals write nothing; an in-place refusal leaves the file as it was.
cp "$SAMPLE" "$WORK/keep.dat"
for case in 'trackSectors[12].length=300|trackSectors[12].length: 300 is outside 0..255' \
            'trackSectors[9999].length=1|trackSectors[9999].length: no such value (trackSectors has '"$sectors"' entries)' \
            'trackHeader.pole=x1|trackHeader.pole: "x1" is not an integer (hexadecimal with 0x, or decimal)' \
            'info.Nmae=x|info.Nmae: no such value (info has no entry "Nmae")' \
            'trackSectors=1|trackSectors: holds several values; set them one by one' \
            'info.Name=Ω|info[0].value: "Ω" has a character outside Windows-1252'; do
  status 1 set "$WORK/keep.dat" "${case%%|*}" --in-place
  grep -qxF "quill set: ${case#*|}" "$WORK/err" || fail "set ${case%%|*}: $(cat "$WORK/err")"
  cmp -s "$SAMPLE" "$WORK/keep.dat" || fail "a refused set changed the file"
  status 1 set "$SAMPLE" "${case%%|*}" -o "$WORK/none.dat"
  [ ! -e "$WORK/none.dat" ] || fail "a refused set wrote its output"
done
status 2 set "$SAMPLE" 'trackSectors[0].length=1'
status 2 set "$SAMPLE" 'nothing' -o "$WORK/none.dat"
status 2 set "$SAMPLE" 'pole=1' -o "$WORK/none.dat" --in-place

# --- diff --------------------------------------------------------------------
status 0 diff "$SAMPLE" "$WORK/built.dat"
[ ! -s "$WORK/out" ] || fail "diff of equal tracks printed: $(cat "$WORK/out")"
status 0 diff "$SAMPLE" "$WORK/built.dat" --json
[ "$(jq -c . "$WORK/out")" = '{"equal":true,"differences":[]}' ] || fail "diff --json of equal tracks"
# A sector inserted in the middle is one insertion.
middle=$((sectors / 2))
jq ".trackSectors |= .[0:$middle] + [{length: 7, curvature: 11, height: 0, leftVerge: 1, rightVerge: 2,
    roadSignFlags: 0, kerbSignFlags: 0, commands: []}] + .[$middle:]" "$WORK/sample.json" >"$WORK/inserted.json"
status 0 build "$WORK/inserted.json" -o "$WORK/inserted.dat"
status 1 diff "$SAMPLE" "$WORK/inserted.dat"
[ "$(cat "$WORK/out")" = "trackSectors[$middle]: inserted {\"length\":7,\"curvature\":11,\"height\":0,\"leftVerge\":1,\"rightVerge\":2,\"roadSignFlags\":0,\"kerbSignFlags\":0,\"commands\":[]}" ] ||
  fail "inserted sector: $(cat "$WORK/out")"
status 1 diff "$SAMPLE" "$WORK/inserted.dat" --json
[ "$(jq -c '.differences | map([.kind, .path])' "$WORK/out")" = "[[\"inserted\",\"trackSectors[$middle]\"]]" ] ||
  fail "inserted sector as JSON: $(cat "$WORK/out")"
# One camera word, one information entry.
status 1 diff "$SAMPLE" "$WORK/set.dat"
old_camera=$(jq '.cameras[3][0]' "$WORK/sample.json")
grep -qxF "cameras[3][0]: $old_camera -> 120" "$WORK/out" || fail "camera word: $(cat "$WORK/out")"
grep -qxF "info.Name: $(jq -c '.info[0].value' "$WORK/sample.json") -> \"Monza Park\"" "$WORK/out" ||
  fail "information entry: $(cat "$WORK/out")"
grep -qxF "info.LengthMeters: $(jq -c '.info[10].value' "$WORK/sample.json") -> \"$(length_of "$WORK/set.dat")\"" \
  "$WORK/out" || fail "length: $(cat "$WORK/out")"
[ "$(wc -l <"$WORK/out")" = 10 ] || fail "nine values were set, and the length followed: $(cat "$WORK/out")"
status 2 diff "$SAMPLE"
status 2 diff "$SAMPLE" "$WORK/absent.dat"

# --- numbers are never octal -------------------------------------------------
status 0 remove-commands "$SAMPLE" --codes 0142 --track -o "$WORK/decimal.dat"  # 142 is 0x8E
same "$WORK/decimal.dat" '.trackSectors |= map(.commands |= map(select(.code != 142)))'
echo "build, set, diff: all passed"
