#!/usr/bin/env bash
# quill at the edges between the program and the file system: inputs far too
# large, saves that must keep what the target is, outputs that must not
# replace inputs, output that cannot be written, the companion file's
# folder, and control bytes of a track on the terminal.
. "$(dirname "$0")/preamble.sh" "$@"
GP3="$BUILD/samples/gp3"
# Some cases make files read-only: give them back before the scratch folder goes.
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
[ -f "$SAMPLE" ] && [ -d "$GP3" ] || fail "the sample circuit and game directory are not built"
has_qt() { "$QUILL" --help | grep -q "^  quill $1 "; }

# --- inputs far too large: refused at once, by their size ------------------
truncate -s 10T "$WORK/huge.dat"
start=$(date +%s%N)
status 1 dump "$WORK/huge.dat"
grep -q "The file holds 10995116277760 bytes; a track file holds at most" "$WORK/out" || fail "dump: $(cat "$WORK/out")"
status 1 check "$WORK/huge.dat"
grep -q "a track file holds at most" "$WORK/out" || fail "check: $(cat "$WORK/out")"
cp "$SAMPLE" "$WORK/t.dat"
status 1 import-gp2 "$WORK/t.dat" "$WORK/huge.dat" -o "$WORK/x.dat"
grep -q "a GP2 track file holds at most" "$WORK/err" || fail "import-gp2: $(cat "$WORK/err")"
truncate -s 10T "$WORK/huge.md"
status 1 import-magic "$WORK/t.dat" "$WORK/huge.md" -o "$WORK/x.dat"
grep -q "a magic data file holds at most" "$WORK/err" || fail "import-magic: $(cat "$WORK/err")"
[ $(( ($(date +%s%N) - start) / 1000000 )) -lt 5000 ] || fail "refusing four huge files took seconds"
[ ! -e "$WORK/x.dat" ] || fail "a refused import wrote its output"

# --- saving keeps what the target is ----------------------------------------
mkdir "$WORK/real"
cp "$SAMPLE" "$WORK/real/track.dat"
chmod 600 "$WORK/real/track.dat"
ln -s real/track.dat "$WORK/link.dat"
status 0 resave "$SAMPLE" "$WORK/link.dat"
[ -L "$WORK/link.dat" ] || fail "the link became a file"
[ "$(stat -c %a "$WORK/real/track.dat")" = 600 ] || fail "mode $(stat -c %a "$WORK/real/track.dat")"
cmp -s "$SAMPLE" "$WORK/real/track.dat" && fail "the link's target was not saved"
ln "$WORK/real/track.dat" "$WORK/hard.dat"
status 0 resave "$SAMPLE" "$WORK/real/track.dat"
cmp -s "$WORK/hard.dat" "$WORK/real/track.dat" || fail "the hard link split"
mkfifo "$WORK/pipe.dat"
status 1 resave "$SAMPLE" "$WORK/pipe.dat"
grep -q "is not a regular file" "$WORK/err" || fail "fifo: $(cat "$WORK/err")"
[ -p "$WORK/pipe.dat" ] || fail "the fifo was replaced"
chmod 444 "$WORK/real/track.dat"
cp "$WORK/real/track.dat" "$WORK/before.dat"
status 1 resave "$SAMPLE" "$WORK/link.dat"
grep -q "is read-only" "$WORK/err" && grep -q "add --force" "$WORK/err" || fail "read-only: $(cat "$WORK/err")"
cmp -s "$WORK/before.dat" "$WORK/real/track.dat" || fail "a read-only file was written"
status 0 resave "$SAMPLE" "$WORK/link.dat" --force
cmp -s "$WORK/before.dat" "$WORK/real/track.dat" && fail "--force did not save"
[ "$(stat -c %a "$WORK/real/track.dat")" = 444 ] || fail "forced save lost the mode"
# A name of the longest legal length saves.
long="$WORK/$(printf 'n%.0s' $(seq 255))"
status 0 resave "$SAMPLE" "$long"
# A save removes nothing it did not write.
echo notes >"$WORK/t.dat.quill-save-notes.txt"
status 0 resave "$SAMPLE" "$WORK/t.dat"
[ -f "$WORK/t.dat.quill-save-notes.txt" ] || fail "a user's file was deleted"

# --- outputs never replace inputs -------------------------------------------
cp "$SAMPLE" "$WORK/t.dat"
cp "$WORK/t.dat" "$WORK/t.orig"
status 1 shape "$WORK/t.dat" 0 --export "$WORK/t.dat"
grep -q "is one of the command's inputs" "$WORK/err" || fail "shape export: $(cat "$WORK/err")"
ln -s t.dat "$WORK/alias.g3o"
status 1 shape "$WORK/t.dat" 0 --export "$WORK/alias.g3o"
status 0 shape "$WORK/t.dat" 0 --export "$WORK/s.g3o"
status 1 shape "$WORK/t.dat" 0 --import "$WORK/s.g3o" -o "$WORK/s.g3o"
echo "Name|x|#" >"$WORK/t.inf"
status 1 resave "$WORK/t.dat" "$WORK/t.inf"
cmp -s "$WORK/t.dat" "$WORK/t.orig" || fail "an input was replaced"
status 0 resave "$WORK/t.dat" "$WORK/t.dat"  # a track saved over itself is an edit in place
rm "$WORK/t.inf"

# --- output that cannot be written fails the command ------------------------
if [ -w /dev/full ]; then
  for args in "dump $SAMPLE" "layout $SAMPLE" "check $SAMPLE" "textures $SAMPLE --gp3 $GP3" "shape $SAMPLE 0"; do
    got=0
    # shellcheck disable=SC2086
    "$QUILL" $args >/dev/full 2>"$WORK/err" || got=$?
    [ "$got" = 1 ] || fail "quill $args > /dev/full exited $got"
    grep -q "the output could not be written" "$WORK/err" || fail "$args: $(cat "$WORK/err")"
  done
fi
# A save that fails reports no removal.
status 1 remove-commands "$SAMPLE" --codes 0x8e -o "$WORK/no/such/folder/x.dat"
[ ! -s "$WORK/out" ] || fail "removal reported before a failed save: $(cat "$WORK/out")"

# --- the companion file stays within the track's folder ---------------------
mkdir "$WORK/save"
cp "$SAMPLE" "$WORK/save/a"
printf '#|Author|Stranger|#' >"$WORK/savinf"
"$QUILL" dump "$WORK/save/a" >"$WORK/out" || fail "dump save/a"
grep -q Stranger "$WORK/out" && fail "a file beside the folder was read as the companion"

# --- control bytes of a track never reach the terminal raw -----------------
cp "$SAMPLE" "$WORK/esc.dat"
at=$(grep -obUaF 'sample\track.jam' "$WORK/esc.dat" | head -1 | cut -d: -f1)
[ -n "$at" ] || fail "no jam name in the sample"
printf '\033' | dd of="$WORK/esc.dat" bs=1 seek="$at" conv=notrunc status=none
status 0 textures "$WORK/esc.dat" --gp3 "$GP3"
grep -qF 'gp3jams\\u001bample\track.jam not found' "$WORK/err" || fail "the escape is not shown: $(cat "$WORK/err")"
! grep -q $'\033' "$WORK/err" "$WORK/out" || fail "a raw escape byte was printed"
# The same name found in the game directory: the listing escapes it too.
cp -r "$GP3" "$WORK/gp3"
for form in gp3jams gp3jamsH; do cp -r "$WORK/gp3/$form/sample" "$WORK/gp3/$form/"$'\033'"ample"; done
status 0 textures "$WORK/esc.dat" --gp3 "$WORK/gp3"
grep -qF 'gp3jams\\u001bample\track.jam' "$WORK/out" || fail "the listing does not show the escape"
! grep -q $'\033' "$WORK/err" "$WORK/out" || fail "a raw escape byte was listed"

# --- images: format by extension, written whole, never over an input --------
if has_qt texture; then
  status 0 texture "$SAMPLE" 51 --gp3 "$GP3" -o "$WORK/kerb.jpg"
  [ "$(head -c 2 "$WORK/kerb.jpg" | od -An -tx1 | tr -d ' ')" = ffd8 ] || fail "-o .jpg did not write JPEG"
  status 0 texture "$SAMPLE" 51 --gp3 "$GP3" -o "$WORK/kerb.BMP"
  [ "$(head -c 2 "$WORK/kerb.BMP")" = BM ] || fail "-o .BMP did not write BMP"
  status 2 texture "$SAMPLE" 51 --gp3 "$GP3" -o "$WORK/kerb.xyz"
  grep -q "image type quill can write" "$WORK/err" || fail "unknown type: $(cat "$WORK/err")"
  cp "$SAMPLE" "$WORK/track.png"
  status 1 texture "$WORK/track.png" 51 --gp3 "$GP3" -o "$WORK/track.png"
  cmp -s "$SAMPLE" "$WORK/track.png" || fail "texture replaced its track"
  status 1 render "$WORK/track.png" -o "$WORK/track.png"
  cmp -s "$SAMPLE" "$WORK/track.png" || fail "render replaced its track"
  # A full disk (here a 1 KB file size limit, its signal ignored): exit 1,
  # the old file whole, no temporary file left.
  full_disk() {
    local out=$1; shift
    echo old >"$out"
    local got=0
    (ulimit -f 1; trap '' XFSZ; exec "$QUILL" "$@" -o "$out") >/dev/null 2>"$WORK/err" || got=$?
    [ "$got" = 1 ] || fail "quill $* on a full disk exited $got: $(cat "$WORK/err")"
    [ "$(cat "$out")" = old ] || fail "quill $* damaged the old file"
  }
  full_disk "$WORK/old.bmp" texture "$SAMPLE" 51 --gp3 "$GP3"
  full_disk "$WORK/old.png" render "$SAMPLE" --size 800x600
  full_disk "$WORK/old.svg" render "$SAMPLE" --size 800x600
  [ -z "$(find "$WORK" -maxdepth 1 -name '.old.*.quill-save-*')" ] || fail "a failed image write left its file"
fi

echo "file safety: all checks passed"
