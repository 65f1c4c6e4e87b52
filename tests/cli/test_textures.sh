#!/usr/bin/env bash
# quill textures and quill texture, end to end on the sample circuit and its
# generated game directory: the listing, PNGs of both forms and every palette,
# a wrong game directory, an id no file has and usage errors.
. "$(dirname "$0")/preamble.sh" "$@"
GP3="$BUILD/samples/gp3"
need_sample
[ -d "$GP3" ] || fail "the sample game directory is not built"

# The listing: a header, then the software table in id order, then the hardware table.
"$QUILL" textures "$SAMPLE" --gp3 "$GP3" >"$WORK/list" 2>"$WORK/err" || fail "textures failed: $(cat "$WORK/err")"
[ ! -s "$WORK/err" ] || fail "unexpected messages: $(cat "$WORK/err")"
[ "$(head -n 1 "$WORK/list")" = $'id\tsize\tfile\tpath\tform' ] || fail "header: $(head -n 1 "$WORK/list")"
grep -qxF $'51\t64x16\t0\tgp3jams\\sample\\track.jam\tsoftware' "$WORK/list" || fail "kerb of file 0 missing"
grep -qxF $'93\t128x32\t4\tgp3jamsH\\sample\\sky.jam\thardware' "$WORK/list" || fail "board of file 4 missing"
grep -qxF $'1\t64x16\t-5\tgp3jams\\genjam\\clines1.jam\tsoftware' "$WORK/list" || fail "fixed file -5 missing"
software=$(grep -c $'\tsoftware$' "$WORK/list")
hardware=$(grep -c $'\thardware$' "$WORK/list")
[ "$software" -eq "$hardware" ] && [ "$software" -gt 20 ] || fail "counts $software / $hardware"
cut -f1 "$WORK/list" | sed -n "2,$((software + 1))p" | sort -n -c || fail "software not in id order"

# A wrong game directory: the message, no listing, exit 1.
status=0
"$QUILL" textures "$SAMPLE" --gp3 "$WORK/nowhere" >"$WORK/list" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] || fail "wrong directory exit $status"
grep -qF "quill textures: It seems that GP3 directory is not correct." "$WORK/err" || fail "$(cat "$WORK/err")"
[ ! -s "$WORK/list" ] || fail "listing despite a wrong directory"

for args in "textures" "textures $SAMPLE --gp3"; do
  status=0
  # shellcheck disable=SC2086
  "$QUILL" $args >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "usage error expected for: $args (got $status)"
done

# quill texture writes PNGs with Qt Gui: a build without the editor has none.
if ! "$QUILL" --help | grep -q '^  quill texture '; then
  echo "textures: listing checks passed; quill was built without the editor, so no texture command to test"
  exit 0
fi

# PNG width and height from the IHDR chunk (big-endian at bytes 16 and 20).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for palette in 0 1 2 3; do
  "$QUILL" texture "$SAMPLE" 51 --gp3 "$GP3" --palette "$palette" -o "$WORK/kerb$palette.png" \
    || fail "texture palette $palette"
  [ "$(head -c 8 "$WORK/kerb$palette.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "not a PNG"
  [ "$(png_size "$WORK/kerb$palette.png")" = 64x16 ] || fail "size $(png_size "$WORK/kerb$palette.png")"
done
# The remap tables recolour the kerb: the four PNGs differ.
[ "$(md5sum "$WORK"/kerb?.png | cut -d' ' -f1 | sort -u | wc -l)" -eq 4 ] || fail "palettes give the same picture"
"$QUILL" texture "$SAMPLE" 53 --gp3 "$GP3" --hardware -o "$WORK/board.png" || fail "hardware texture"
[ "$(png_size "$WORK/board.png")" = 128x32 ] || fail "board size $(png_size "$WORK/board.png")"

status=0
"$QUILL" texture "$SAMPLE" 9999 --gp3 "$GP3" -o "$WORK/none.png" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -qF "there is no software texture with id 9999" "$WORK/err" || fail "unknown id"
[ ! -e "$WORK/none.png" ] || fail "PNG written for an unknown id"

for args in "texture $SAMPLE 51" "texture $SAMPLE 51 --palette 4 -o x.png" \
            "texture $SAMPLE x -o x.png" "texture $SAMPLE 51 --hardware --palette 1 -o x.png"; do
  status=0
  # shellcheck disable=SC2086
  "$QUILL" $args >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "usage error expected for: $args (got $status)"
done
echo "textures: all checks passed"
