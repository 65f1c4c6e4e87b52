#!/usr/bin/env bash
# The tool never writes what cannot be read back, and says so: forms larger
# than a track file can be, nested too deep or with keys given twice are
# refused with their paths; set --in-place refuses a file whose read lost
# something; set refuses values a save puts there itself; trouble in diff is
# exit 2; a build never replaces its own standard input.
. "$(dirname "$0")/preamble.sh" "$@"
need_sample
need_jq
"$QUILL" dump "$SAMPLE" >"$WORK/sample.json"
printf 'not a track' >"$WORK/existing.dat"
kept=$(cksum <"$WORK/existing.dat")
untouched() { [ "$(cksum <"$WORK/existing.dat")" = "$kept" ] || fail "$1 touched the existing output"; }

# --- a form whose file would be larger than the reader takes ---------------
jq '.history = ["QD3010", ("h" * 6000000), "x", "y", "z"]' "$WORK/sample.json" >"$WORK/huge.json"
status 1 build "$WORK/huge.json" -o "$WORK/existing.dat"
grep -qxF "quill build: history[1]: 6000000 bytes; at most 199 fit" "$WORK/err" || fail "6 MB history: $(cut -c1-200 "$WORK/err")"
untouched "the 6 MB history form"
# Through set, history texts of the longest length leave a file that reads back.
cp "$SAMPLE" "$WORK/year.dat"
for i in 1 2 3 4; do
  status 0 set "$WORK/year.dat" "info.Author=$(printf 'a%.0s' $(seq 198))$i" "info.Year=$((2020 + i))" --in-place
done
status 0 check "$WORK/year.dat"

# --- nesting and keys -------------------------------------------------------
{ printf '{"a": '; head -c 90000 /dev/zero | tr '\0' '['; head -c 90000 /dev/zero | tr '\0' ']'; printf ', "b": 0}'; } >"$WORK/deep.json"
status 1 build "$WORK/deep.json" -o "$WORK/existing.dat"
grep -qxF "quill build: a[0][0][0][0][0][0][0]: nested more than 8 levels deep; a track's form has 6" "$WORK/err" ||
  fail "deep form: $(cat "$WORK/err")"
untouched "the deep form"
sed 's/"fileHeaderWord0": \([0-9]*\),/"fileHeaderWord0": \1, "fileHeaderWord0": 7,/' "$WORK/sample.json" >"$WORK/twice.json"
status 1 build "$WORK/twice.json" -o "$WORK/existing.dat"
grep -qxF "quill build: fileHeaderWord0: the key is given twice" "$WORK/err" || fail "duplicate key: $(cat "$WORK/err")"
jq -c '.fileHeaderWord1 = 1' "$WORK/sample.json" | sed 's/"fileHeaderWord1":1/"fileHeaderWord1":1e400/' >"$WORK/overflow.json"
status 1 build "$WORK/overflow.json" -o "$WORK/existing.dat"
grep -qxF "quill build: fileHeaderWord1: number overflow parsing '1e400'" "$WORK/err" || fail "1e400: $(cat "$WORK/err")"
jq '. + {"\u001b[2Jx": 1}' "$WORK/sample.json" >"$WORK/escape.json"
status 1 build "$WORK/escape.json" -o "$WORK/existing.dat"
grep -qxF 'quill build: \u001b[2Jx: unknown key' "$WORK/err" || fail "unknown key shown raw: $(cat -v "$WORK/err")"
untouched "the refused forms"

# --- set --in-place on a file whose read lost something --------------------
# A pit command whose code byte is then made an unknown word: the reader skips
# it, word by word, and a save would write the pit lane without it.
jq '.pitSectors[0].commands = [{code: 133, args: [0, 4096, 4096]}] + .pitSectors[0].commands' \
  "$WORK/sample.json" >"$WORK/pit.json"
status 0 build "$WORK/pit.json" -o "$WORK/lossy.dat"
pit=$("$QUILL" dump "$WORK/lossy.dat" | jq .sectionOffsets.pitLaneOffset)
printf '\x10' | dd of="$WORK/lossy.dat" bs=1 seek=$((pit + 1)) conv=notrunc status=none
cp "$WORK/lossy.dat" "$WORK/lossy-before.dat"
status 1 set "$WORK/lossy.dat" info.Year=2025 --in-place
grep -qF "was not saved over: it does not read back as stored" "$WORK/err" || fail "in place: $(cat "$WORK/err")"
grep -qF "pit lane, cameras and jam names" "$WORK/err" || fail "in place names no loss: $(cat "$WORK/err")"
cmp -s "$WORK/lossy.dat" "$WORK/lossy-before.dat" || fail "a refused in-place set changed the file"
status 0 set "$WORK/lossy.dat" info.Year=2025 -o "$WORK/elsewhere.dat"
status 0 set "$WORK/lossy.dat" info.Year=2025 --in-place --force
cmp -s "$WORK/lossy.dat" "$WORK/lossy-before.dat" && fail "--force did not save over the file"
status 0 check "$WORK/lossy.dat"

# --- set refuses what a save puts there itself -------------------------------
history_count=$(jq '.history | length' "$WORK/sample.json")
for case in 'info.Created=x|info.Created: every save writes the editor'"'"'s signature there; it cannot be set' \
            'history[0]=x|history[0]: every save rewrites the first history string and replaces the last three; it cannot be set' \
            "history[$((history_count - 1))]=x|history[$((history_count - 1))]: every save rewrites the first history string and replaces the last three; it cannot be set" \
            'sectionOffsets.trackOffset=1|sectionOffsets.trackOffset: a save computes the section offsets; it cannot be set' \
            'fileChecksum=1|fileChecksum: a save computes the checksum; it cannot be set' \
            'objectShapes[0].byteLength=1|objectShapes[0].byteLength: it is the length of the shape'"'"'s dataHex; it cannot be set' \
            'objectShapes[0].fileOffset=1|objectShapes[0].fileOffset: a save lays the shapes out; it cannot be set'; do
  status 1 set "$SAMPLE" "${case%%|*}" -o "$WORK/none.dat"
  grep -qxF "quill set: ${case#*|}" "$WORK/err" || fail "set ${case%%|*}: $(cat "$WORK/err")"
  [ ! -e "$WORK/none.dat" ] || fail "a refused set wrote its output"
done
status 0 set "$SAMPLE" 'magic.words[4]=500' -o "$WORK/magic.dat"

# --- a sector of length 0 is built, with the check's warning -----------------
status 0 set "$SAMPLE" 'trackSectors[5].length=0' -o "$WORK/zero.dat"
grep -qF 'quill set: warning: trackSectors[5].length: 0; opening the file reports "ERROR, length=0"' "$WORK/err" ||
  fail "length 0: $(cat "$WORK/err")"

# --- the standard input and -o ----------------------------------------------
cp "$WORK/sample.json" "$WORK/self.json"
status 1 build - -o "$WORK/self.json" <"$WORK/self.json"
grep -qF "is one of the command's inputs" "$WORK/err" || fail "stdin as output: $(cat "$WORK/err")"
cmp -s "$WORK/self.json" "$WORK/sample.json" || fail "build replaced its own standard input"
status 2 build "$WORK/sample.json" -o "$WORK/a.dat" -o "$WORK/b.dat"
grep -qxF "quill: -o is given twice" "$WORK/err" || fail "two -o: $(cat "$WORK/err")"
[ ! -e "$WORK/a.dat" ] && [ ! -e "$WORK/b.dat" ] || fail "two -o wrote a file"

# --- diff: trouble is 2, also when the output cannot be written -------------
got=0
"$QUILL" diff "$SAMPLE" "$SAMPLE" --json >/dev/full 2>"$WORK/err" || got=$?
[ "$got" = 2 ] || fail "diff > /dev/full exited $got"
echo "text limits: all passed"
