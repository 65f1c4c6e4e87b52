#!/usr/bin/env bash
# The editing commands of quill end to end on the sample circuit: each saved
# result is read back with quill dump and compared with the sample's dump
# changed by exactly the intended edit (jq applies the edit to the "before").
. "$(dirname "$0")/preamble.sh" "$@"
need_sample
need_jq

# same FILE JQ-EDIT: FILE reads back as the sample with the edit applied.
same() {
  diff <(norm "$SAMPLE" | jq -S "$2") <(norm "$1") >"$WORK/diff" || { cat "$WORK/diff" >&2; fail "$1: $2"; }
}

# --- remove-commands -------------------------------------------------------
status 0 remove-commands "$SAMPLE" --codes 0x8e,0x8f --track -o "$WORK/kerbs.dat"
grep -qx "Removed 3 commands." "$WORK/out" || fail "remove-commands count: $(cat "$WORK/out")"
same "$WORK/kerbs.dat" '.trackSectors |= map(.commands |= map(select(.code != 142 and .code != 143)))'
status 0 remove-commands "$SAMPLE" --codes 0xee --pit -o "$WORK/pit.dat"
same "$WORK/pit.dat" '.pitSectors |= map(.commands |= map(select(.code != 238)))'
status 0 remove-commands "$SAMPLE" --codes 192 -o "$WORK/both.dat"  # neither list named: both
same "$WORK/both.dat" '(.trackSectors, .pitSectors) |= map(.commands |= map(select(.code != 192)))'
status 2 remove-commands "$SAMPLE" --codes 0xef -o "$WORK/no.dat"
grep -q "'0xef' is no removable command code" "$WORK/err" || fail "0xef accepted"
status 2 remove-commands "$SAMPLE" --codes 0x8e
[ ! -e "$WORK/no.dat" ] || fail "a refused run wrote its output"

# --- import-magic ----------------------------------------------------------
{
  printf 'magic data\r\n==========\r\n'
  printf '300\r\n'                                   # row 0 is a byte: 300 keeps 44
  for ((row = 1; row < 91; row++)); do printf '%d  comment\r\n' $((row + 1)); done
  printf '\r\nbumps\r\n\r\n'
  printf '100,7\r\n2000,-1\r\nnot a bump\r\n4000,12\r\n'
} >"$WORK/tune.md"
status 0 import-magic "$SAMPLE" "$WORK/tune.md" -o "$WORK/magic.dat"
same "$WORK/magic.dat" '.hasMagicData = true
  | .magic = {bytes: ([44] + [range(2; 11)]), words: [range(11; 44)], longs: [range(44; 48)],
              moreWords: [range(48; 92)]}
  | .bumps = [{position: 100, value: 7}, {position: 2000, value: 65535}, {position: 4000, value: 12}]'
status 1 import-magic "$SAMPLE" "$WORK/absent.md" -o "$WORK/no.dat"
grep -q "The file was not found" "$WORK/err" || fail "missing .md message"
head -n 40 "$WORK/tune.md" >"$WORK/short.md"
status 1 import-magic "$SAMPLE" "$WORK/short.md" -o "$WORK/no.dat"
[ ! -e "$WORK/no.dat" ] || fail "a refused import wrote its output"

# --- shape -----------------------------------------------------------------
status 0 shape "$SAMPLE" 1 --export "$WORK/one.g3o"
[ "$(xxd -p "$WORK/one.g3o" | tr -d '\n')" = "$("$QUILL" dump "$SAMPLE" | jq -r '.objectShapes[1].dataHex')" ] ||
  fail "exported shape bytes differ"
printf '\x01\x02\x03\x04\x05' >"$WORK/five.g3o"
status 0 shape "$SAMPLE" 0 --import "$WORK/five.g3o" -o "$WORK/shape.dat"
same "$WORK/shape.dat" '.objectShapes[0].dataHex = "0102030405" | .objectShapes[0].byteLength = 5'
status 0 shape "$WORK/shape.dat" 0
[ "$(cat "$WORK/out")" = "$(printf '0\t0201\t513\n2\t0403\t1027')" ] || fail "word listing: $(cat "$WORK/out")"
head -c 16385 /dev/zero >"$WORK/big.g3o"
status 1 shape "$SAMPLE" 0 --import "$WORK/big.g3o" -o "$WORK/no.dat"
grep -q "a shape holds at most 16384" "$WORK/err" || fail "oversized shape accepted"
status 1 shape "$SAMPLE" 99 --export "$WORK/none.g3o"
status 2 shape "$SAMPLE" 0 --import "$WORK/five.g3o"
[ ! -e "$WORK/no.dat" ] && [ ! -e "$WORK/none.g3o" ] || fail "a refused shape run wrote a file"

# --- import-gp2 ------------------------------------------------------------
# A GP2 file written byte by byte: 4128 bytes before the sections, the
# section positions (minus 4128) at 4104, the track section, the pit section.
b() { local v; for v; do out+=$(printf '\\x%02x' $((v & 255))); done; }
u16() { local v; for v; do b $((v & 255)) $(((v >> 8) & 255)); done; }
out=""
u16 0x4000 -12 100 0 -50 1400 1 0x0042; b 3 4; u16 0x1234 1 2 3 4   # header: 19-word camera flag set
u16 0x8600                                  # 0x86 Connect Pit Lane Start
b 20 0; u16 0 0; b 0 0 5 6                  # sector 0
u16 0xCB00 7 8 9 10                         # kerb 0xCB, converted to 0xCA
u16 0x8A00 1 2 3 4 5                        # 0x8A: GP3 has no such command
u16 0xB900 0x35                             # ribbon switch 0xB9, becomes 0xEA
b 16 0; u16 100 -2; b 1 2 7 8               # sector 1
u16 0xFFFF
b 9 0; u16 250 1 2 3 4                      # CC line header
b 30 0x50; u16 5 1 900                      # one CC sector
u16 0                                       # end of the CC line
track="$out"
out=""
u16 0x9B05; b 12 0; u16 0 0; b 0 0 0 0; u16 0xFFFF   # pit lane: one command, one sector
u16 100 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 0xFFFF  # one camera
pit="$out"
track_size=$((${#track} / 4))
out=""
u16 $((track_size & 0xFFFF)) $((track_size >> 16)); pitpos="$out"
{
  head -c 4104 /dev/zero
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'   # words 1 and 2 ignored, 3: track at 0
  printf '\x00\x00\x00\x00'
  printf "$pitpos"
  printf '\x00\x00\x00\x00'                                    # up to 4128
  printf "$track"
  printf "$pit"
} >"$WORK/gp2.dat"
status 0 import-gp2 "$SAMPLE" "$WORK/gp2.dat" -o "$WORK/imported.dat"
sector='{curvature: 0, height: 0, roadSignFlags: 0, kerbSignFlags: 0, rightVerge: 0, leftVerge: 0}'
same "$WORK/imported.dat" "
  .trackHeader |= (.startAngle = 16384 | .startGradient = -12 | .startY = 100 | .startZ = 0 | .startX = -50
                   | .startWidth = 1400 | .pole = 1 | .flags = 2 | .beginRightVerge = 3 | .beginLeftVerge = 4
                   | .kerbDefinitions = 4660)
  | .trackSectors = [
      $sector + {length: 20, rightVerge: 5, leftVerge: 6, commands: [{code: 134, args: [0]}]},
      $sector + {length: 16, curvature: 100, height: -2, roadSignFlags: 1, kerbSignFlags: 2, rightVerge: 7,
                 leftVerge: 8, commands: [{code: 202, args: [0, 2, 7, 8, 800, 9, 10]}, {code: 234, args: [0, 853]}]}]
  | .ccLineHeader = {startX: 9, startXHigh: 0, startY: 250, unk1: 1, unk2: 2, unk3: 3, unk4: 4}
  | .ccSectors = [{type: 80, length: 30, tightness: 5, sign1: 1, radius1: 900}]
  | .pitSectors = [$sector + {length: 12, commands: [{code: 155, args: [5]}]}]
  | (.info[] | select(.key == \"LengthMeters\") | .value) = \"175\"
  | .cameraWordCount = 16 | .cameras = [[range(100; 116)]]"
status 1 import-gp2 "$SAMPLE" "$WORK/absent.dat" -o "$WORK/no.dat"
grep -q "Failed to open a file" "$WORK/err" || fail "missing GP2 file message"
head -c 4200 "$WORK/gp2.dat" >"$WORK/cut.dat"
status 1 import-gp2 "$SAMPLE" "$WORK/cut.dat" -o "$WORK/no.dat"
grep -q "nothing was imported" "$WORK/err" || fail "cut GP2 file message"
[ ! -e "$WORK/no.dat" ] || fail "a failed import wrote its output"
status 2 import-gp2 "$SAMPLE" "$WORK/gp2.dat"
echo "editing tools: all passed"
