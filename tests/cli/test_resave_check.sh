#!/usr/bin/env bash
# quill resave and quill check, end to end on the sample circuit: a resaved
# file checks sound, a damaged one does not, check never changes a file, and
# a resave that cannot write leaves nothing behind.
. "$(dirname "$0")/preamble.sh" "$@"
need_sample

expect_exit() {  # expect_exit CODE COMMAND...: runs it, keeps stdout/stderr in $WORK/out, $WORK/err
    local want="$1"; shift
    local got=0
    "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
    [ "$got" = "$want" ] || fail "'$*' exited $got, expected $want; stdout: $(cat "$WORK/out"); stderr: $(cat "$WORK/err")"
}

# The sample and its resave, twice over, are sound; check leaves them alone.
expect_exit 0 "$QUILL" check "$SAMPLE"
grep -q ": sound$" "$WORK/out" || fail "sample not reported sound: $(cat "$WORK/out")"
expect_exit 0 "$QUILL" resave "$SAMPLE" "$WORK/once.dat"
[ ! -s "$WORK/err" ] || fail "resave of the sample raised messages: $(cat "$WORK/err")"
expect_exit 0 "$QUILL" resave "$WORK/once.dat" "$WORK/twice.dat"
for f in once twice; do
    before=$(cksum < "$WORK/$f.dat")
    expect_exit 0 "$QUILL" check "$WORK/$f.dat"
    expect_exit 0 "$QUILL" check --json "$WORK/$f.dat"
    grep -q '"sound": true' "$WORK/out" || fail "$f.dat: JSON does not say sound: $(cat "$WORK/out")"
    grep -q '"matches": true' "$WORK/out" || fail "$f.dat: JSON checksum does not match"
    [ "$(cksum < "$WORK/$f.dat")" = "$before" ] || fail "check changed $f.dat"
done
# The resave carries the editor's signature in its information text.
grep -q "Created|Zentrovale GP3 Quillandrix for Windows ver 3.010|" "$WORK/once.dat" || fail "no signature in the resave"

# Resaving over an existing file replaces it in one piece.
printf 'old contents' > "$WORK/target.dat"
expect_exit 0 "$QUILL" resave "$SAMPLE" "$WORK/target.dat"
expect_exit 0 "$QUILL" check "$WORK/target.dat"

# One byte changed in the middle: the checksum no longer matches.
cp "$WORK/once.dat" "$WORK/bad.dat"
size=$(stat -c %s "$WORK/bad.dat")
printf '\xA5' | dd of="$WORK/bad.dat" bs=1 seek=$((size / 2)) conv=notrunc status=none
expect_exit 1 "$QUILL" check "$WORK/bad.dat"
grep -q "problem" "$WORK/out" || fail "damaged file: no problem reported: $(cat "$WORK/out")"
grep -q "should be" "$WORK/out" || fail "damaged file: checksum not flagged: $(cat "$WORK/out")"
expect_exit 1 "$QUILL" check --json "$WORK/bad.dat"
grep -q '"sound": false' "$WORK/out" || fail "damaged file: JSON says sound"

# A file cut short, and one that is not there.
head -c 20 "$WORK/once.dat" > "$WORK/short.dat"
expect_exit 1 "$QUILL" check "$WORK/short.dat"
expect_exit 1 "$QUILL" check "$WORK/missing.dat"
grep -q "Failed to open a file" "$WORK/out" || fail "missing file: $(cat "$WORK/out")"

# Resave failures: nothing to read, nowhere to write; no file is left behind.
expect_exit 1 "$QUILL" resave "$WORK/missing.dat" "$WORK/never.dat"
grep -qx "quill resave: Failed to open a file" "$WORK/err" || fail "missing input: $(cat "$WORK/err")"
expect_exit 1 "$QUILL" resave "$SAMPLE" "$WORK/no/such/folder/out.dat"
grep -qx "quill resave: Failed to open a file" "$WORK/err" || fail "unwritable target: $(cat "$WORK/err")"
[ ! -e "$WORK/never.dat" ] && [ ! -e "$WORK/no" ] || fail "a failed resave left a file"

# Usage errors.
expect_exit 2 "$QUILL" check
expect_exit 2 "$QUILL" check "$WORK/once.dat" "$WORK/twice.dat"
expect_exit 2 "$QUILL" check --json --json "$WORK/once.dat"
expect_exit 2 "$QUILL" check --verbose "$WORK/once.dat"
expect_exit 2 "$QUILL" resave "$SAMPLE"
expect_exit 2 "$QUILL" resave "$SAMPLE" "$WORK/a.dat" "$WORK/b.dat"
echo "resave/check: all passed"
