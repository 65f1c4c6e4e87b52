#!/usr/bin/env bash
# quill.exe under Wine against the Linux build's quill, on the sample circuit
# and tracks made from it: the same dump byte for byte (so standard output
# carries no "\r"), the same resave, set, build and diff, the same exit
# statuses; file names in any script and Windows' own spellings of a path;
# and the sample circuit written by make_sample.exe.
# Arguments: QUILL (a command running quill.exe) LINUX_BUILD_DIR MAKE_SAMPLE
# (a command running make_sample.exe).
. "$(dirname "$0")/../cli/preamble.sh" "$@"
need_sample
need_jq
LINUX_QUILL="$BUILD/src/cli/quill"
MAKE_SAMPLE="$3"

# Every save draws a new key for the edit history, so two saves of one track
# differ in those bytes and the checksum: same_track compares all the rest,
# through the dump, and the size.
same_track() {  # same_track A B
  [ "$(wc -c <"$1")" = "$(wc -c <"$2")" ] || fail "$1 and $2 differ in size"
  diff <("$LINUX_QUILL" dump "$1" | jq 'del(.fileChecksum)') \
    <("$LINUX_QUILL" dump "$2" | jq 'del(.fileChecksum)') >/dev/null || fail "$1 and $2 hold other tracks"
  "$LINUX_QUILL" check "$2" | grep -q ": sound$" || fail "$2 is not sound"
}

# Runs both tools with the same arguments, from the same folder, and fails
# unless their exit statuses, standard output and error are the same.
same() {
  local linux_status=0 windows_status=0
  (cd "$WORK" && "$LINUX_QUILL" "$@") >"$WORK/linux.out" 2>"$WORK/linux.err" || linux_status=$?
  (cd "$WORK" && "$QUILL" "$@") >"$WORK/windows.out" 2>"$WORK/windows.err" || windows_status=$?
  [ "$linux_status" = "$windows_status" ] ||
    fail "quill $* exited $windows_status on Windows, $linux_status on Linux: $(cat "$WORK/windows.err")"
  cmp -s "$WORK/linux.out" "$WORK/windows.out" ||
    fail "quill $*: standard output differs: $(diff "$WORK/linux.out" "$WORK/windows.out" | head -5)"
  cmp -s "$WORK/linux.err" "$WORK/windows.err" ||
    fail "quill $*: messages differ: $(diff "$WORK/linux.err" "$WORK/windows.err" | head -5)"
}

# What the Windows build leaves out, and the usage errors.
status 0 --help
grep -q "quill dump" "$WORK/out" || fail "--help lists no dump: $(cat "$WORK/out")"
! grep -Eq "quill (render|texture|profile) " "$WORK/out" || fail "--help lists a command that needs Qt: $(cat "$WORK/out")"
status 2
status 2 render "$SAMPLE" x.png
status 2 no-such-command
status 1 dump "$WORK/missing.dat"

# Tracks: the sample, and variants made by the Linux tool.
cp "$SAMPLE" "$WORK/sample.dat"
"$LINUX_QUILL" dump "$SAMPLE" >"$WORK/sample.json"
jq '.trackSectors[0].height += 5 | .history = ["one", "two"] | .jamFiles += ["gp3jams\\extra.jam"]' \
  "$WORK/sample.json" >"$WORK/variant.json"
"$LINUX_QUILL" build "$WORK/variant.json" -o "$WORK/variant.dat"
printf 'not a track' >"$WORK/garbage.dat"
head -c 3000 "$SAMPLE" >"$WORK/cut.dat"
for track in sample variant garbage cut; do
  same dump "$track.dat"
  same check "$track.dat"
  same check --json "$track.dat"
  same layout "$track.dat"
done

# resave: the same bytes as Linux's (the Windows tool saving over the Linux
# tool's file), and a second resave the same too.
"$LINUX_QUILL" resave "$WORK/sample.dat" "$WORK/from-linux.dat"
same resave sample.dat copy.dat
same_track "$WORK/from-linux.dat" "$WORK/copy.dat"
"$LINUX_QUILL" resave "$WORK/from-linux.dat" "$WORK/linux-again.dat"
(cd "$WORK" && "$QUILL" resave copy.dat windows-again.dat) || fail "second resave"
same_track "$WORK/linux-again.dat" "$WORK/windows-again.dat"

# set, build, diff: each tool writes its own output; the files are the same.
both_write() {  # both_write INPUT ARGS...: quill ARGS -o <linux or windows>.dat <INPUT, from $WORK
  local input=$1
  shift
  (cd "$WORK" && "$LINUX_QUILL" "$@" -o linux.dat <"$input" >/dev/null) || fail "quill $* on Linux"
  (cd "$WORK" && "$QUILL" "$@" -o windows.dat <"$input" >/dev/null) || fail "quill $* on Windows"
  same_track "$WORK/linux.dat" "$WORK/windows.dat"
  rm -f "$WORK/linux.dat" "$WORK/windows.dat"
}
both_write /dev/null set sample.dat "trackSectors[1].curvature=-300" "trackHeader.pole=2"
both_write /dev/null build sample.json
both_write "$WORK/variant.json" build -
both_write /dev/null remove-commands sample.dat --codes 0x8e,0x8f --track --pit
same diff sample.dat variant.dat
same diff sample.dat sample.dat
same diff --json sample.dat variant.dat

# Paths: a name outside any code page, Windows' separators and drive letter.
mkdir -p "$WORK/Jürgen/GP3"
cp "$SAMPLE" "$WORK/Jürgen/GP3/Гонка 赛车.dat"
same dump "Jürgen/GP3/Гонка 赛车.dat"
(cd "$WORK" && "$QUILL" resave "Jürgen/GP3/Гонка 赛车.dat" "Jürgen/GP3/Ünïcödé.dat") || fail "resave to a non-ASCII name"
same_track "$WORK/from-linux.dat" "$WORK/Jürgen/GP3/Ünïcödé.dat"
windows_path="Z:$(printf '%s' "$WORK/sample.dat" | tr / '\\')"
"$QUILL" dump "$windows_path" >"$WORK/drive.json" || fail "dump $windows_path"
cmp "$WORK/drive.json" "$WORK/sample.json" || fail "dump through $windows_path differs"

# The sample generator: the same circuit and game folder as on Linux.
(cd "$WORK" && $MAKE_SAMPLE made >/dev/null) || fail "make_sample.exe"
same_track "$SAMPLE" "$WORK/made/sample.dat"
diff -r "$BUILD/samples/gp3" "$WORK/made/gp3" || fail "the sample game folders differ"
