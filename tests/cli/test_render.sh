#!/usr/bin/env bash
# quill render end to end on the sample circuit: PNG and SVG output, the
# size, layers and selection changing the picture, and its failures.
. "$(dirname "$0")/preamble.sh" "$@"

if ! "$QUILL" --help | grep -q "render"; then
  echo "quill was built without the editor: no render command to test"
  exit 0
fi
need_sample

expect_status() {  # STATUS COMMAND...: runs quill, checks the exit status
  local want="$1"; shift
  local got=0
  "$QUILL" "$@" > "$WORK/out.txt" 2> "$WORK/err.txt" || got=$?
  [ "$got" -eq "$want" ] || fail "quill $* exited $got, expected $want: $(cat "$WORK/err.txt")"
}

png_size() {  # the width and height stored in a PNG's header
  local hex
  hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

expect_status 0 render "$SAMPLE" -o "$WORK/map.png" --size 640x480
[ "$(head -c 8 "$WORK/map.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(png_size "$WORK/map.png")" = "640x480" ] || fail "size $(png_size "$WORK/map.png")"

expect_status 0 render "$SAMPLE" -o "$WORK/default.png"
[ "$(png_size "$WORK/default.png")" = "1024x768" ] || fail "default size $(png_size "$WORK/default.png")"

expect_status 0 render "$SAMPLE" -o "$WORK/map.svg" --size 800x600 --layers track,pit,cc,numbers
grep -q "<svg" "$WORK/map.svg" || fail "not an SVG"
# An SVG cannot repeat the checker bitmap: track sectors get its plain mean colour.
grep -qi 'fill="#e0e0e0"' "$WORK/map.svg" || fail "the SVG's sectors are not filled"

# Layers and a selection change the picture.
expect_status 0 render "$SAMPLE" -o "$WORK/track.png" --size 640x480 --layers track
expect_status 0 render "$SAMPLE" -o "$WORK/all.png" --size 640x480 \
  --layers track,pit,cc,fences,kerbs,numbers,cameras,scenery,bumps,units
expect_status 0 render "$SAMPLE" -o "$WORK/selected.png" --size 640x480 --layers track --select track:0,track:3
cmp -s "$WORK/track.png" "$WORK/map.png" || fail "--layers track is not the default picture"
! cmp -s "$WORK/track.png" "$WORK/all.png" || fail "more layers drew the same picture"
! cmp -s "$WORK/track.png" "$WORK/selected.png" || fail "a selection drew the same picture"

# A background picture: a 2 x 2 bitmap (24-bit, rows padded to 4 bytes, bottom row first).
printf 'BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$WORK/pic.bmp"
printf '\x00\x00\xff\x00\xff\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >> "$WORK/pic.bmp"
expect_status 0 render "$SAMPLE" -o "$WORK/stretched.png" --size 640x480 --layers track --background "$WORK/pic.bmp" \
  --background-fit stretch
expect_status 0 render "$SAMPLE" -o "$WORK/placed.png" --size 640x480 --layers track --background "$WORK/pic.bmp" \
  --background-place -100,-100,1,487.68
! cmp -s "$WORK/track.png" "$WORK/stretched.png" || fail "the background picture was not drawn"
! cmp -s "$WORK/stretched.png" "$WORK/placed.png" || fail "the placement did not move the picture"
expect_status 1 render "$SAMPLE" -o "$WORK/x.png" --background "$WORK/missing.bmp"
grep -q "Bitmap not found!" "$WORK/err.txt" || fail "no message for a missing picture"
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --background-fit centre
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --background "$WORK/pic.bmp" --background-fit tiled
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --background "$WORK/pic.bmp" --background-place 1,2,3

# Failures.
expect_status 1 render "$WORK/missing.dat" -o "$WORK/x.png"
grep -q "Failed to open a file" "$WORK/err.txt" || fail "no reason given for a missing file"
expect_status 1 render "$SAMPLE" -o "$WORK/no/such/dir/x.png"
expect_status 2 render "$SAMPLE"
expect_status 2 render "$SAMPLE" -o "$WORK/x.xyz"  # no image type of that name
expect_status 0 render "$SAMPLE" -o "$WORK/x.jpg" --size 64x48  # the type follows the extension
[ "$(head -c 2 "$WORK/x.jpg" | od -An -tx1 | tr -d " \n")" = ffd8 ] || fail "not a JPEG"
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --size 0x10
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --size big
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --layers track,clouds
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --select track:1,pit:2
expect_status 2 render "$SAMPLE" -o "$WORK/x.png" --select sector:1
[ ! -e "$WORK/x.png" ] || fail "a usage error wrote a file"
echo "render: all passed"
