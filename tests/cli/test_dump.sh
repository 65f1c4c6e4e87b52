#!/usr/bin/env bash
# quill dump, end to end: a small track file written byte by byte below (so
# the test does not depend on the reader it checks), its exact JSON form, a
# damaged file, a missing file and usage errors.
. "$(dirname "$0")/preamble.sh" "$@"

# Byte writers: each section is a string of \xHH escapes.
b() { local v; for v; do out+=$(printf '\\x%02x' $((v & 255))); done; }
u16() { local v; for v; do b $((v & 255)) $(((v >> 8) & 255)); done; }
u32() { local v; for v; do u16 $((v & 0xFFFF)) $(((v >> 16) & 0xFFFF)); done; }
text() { local i; for ((i = 0; i < ${#1}; i++)); do b "$(printf '%d' "'${1:i:1}")"; done; }
size() { echo $((${#1} / 4)); }

out=""; b 1 0xFF; u16 -3 4 5 6 7 8 -9; setups="$out"        # one object setup
out=""
u16 -1200 0 0 0 0 800 1 0x0040; b 3 4; u16 0 0x0101 0x0202 0x0303 0x0404  # track header, 19-word cameras
u16 0x8501 2 1200                      # command 0x85, args 1 2 1200
b 20 0; u16 -300 5; b 1 2 3 4          # sector: length 20, curvature -300, height 5, flags, verges R L
u16 0x8600 0x1234                      # command 0x86; an unknown word
b 0 0; u16 0 0; b 0 0 0 0              # a sector of length 0
u16 0xFFFF
b 10 0; u16 -5 1 2 3 4                 # CC line header
b 30 0x50; u16 100 -1 5000             # one-curve CC sector
b 31 0x70; u16 101 1 5001 -2 6000      # two-curve CC sector
u16 0 0                                # end mark, two bytes of padding
track="$out"
out=""
b 8 0; u16 50 0; b 0 0 0 0; u16 0xFFFF # pit lane: one sector
u16 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 0xFFFF  # one camera
b 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15  # bytes before the jam list
u16 1; text "jams"; b 0x81 0xB0; text ".jam"; b 0
text "#GP3INFO|Name|Caf"; b 0xE9; text ' "Q"'; b 1; text "|Desc|a"; b 9; text "b\\c|#"; b 0
rest="$out"

setupsAt=32; trackAt=$((setupsAt + $(size "$setups"))); pitAt=$((trackAt + $(size "$track")))
checksumAt=$((pitAt + $(size "$rest")))
out=""; u32 7 9 $((checksumAt - 32)) $((setupsAt - 32)) $((trackAt - 32)) $((pitAt - 32)) $((pitAt - 32)) 0
header="$out"
out=""; u32 0x12345678; tail="$out"
printf "$header$setups$track$rest$tail" > "$WORK/small.dat"
[ "$(stat -c %s "$WORK/small.dat")" -eq $((checksumAt + 4)) ] || fail "fixture size"
unknownAt=$((trackAt + 28 + 6 + 10 + 2))

set +e
"$QUILL" dump "$WORK/small.dat" > "$WORK/small.json"; status=$?
set -e
[ $status -eq 0 ] || fail "dump of a good file exits $status"
cat > "$WORK/expected.json" <<JSON
{
  "fileHeaderWord0": 7,
  "fileHeaderWord1": 9,
  "sectionOffsets": {
    "checksumOffset": $checksumAt,
    "objectSetupsOffset": 32,
    "trackOffset": 48,
    "magicOffset": $pitAt,
    "pitLaneOffset": $pitAt
  },
  "fileChecksum": 305419896,
  "objectShapes": [],
  "objectSetups": [
    {
      "id1": 1,
      "detail": 255,
      "unk1": -3,
      "y": 4,
      "angleX": 5,
      "id2": 6,
      "unk2": 7,
      "height": 8,
      "angleY": -9
    }
  ],
  "trackHeader": {
    "startAngle": -1200,
    "startGradient": 0,
    "startY": 0,
    "startZ": 0,
    "startX": 0,
    "startWidth": 800,
    "pole": 1,
    "flags": 64,
    "beginRightVerge": 3,
    "beginLeftVerge": 4,
    "kerbDefinitions": 0,
    "kerbColourCount": 4,
    "kerbColours": [257, 514, 771, 1028]
  },
  "trackSectors": [
    {
      "length": 20,
      "curvature": -300,
      "height": 5,
      "leftVerge": 4,
      "rightVerge": 3,
      "roadSignFlags": 1,
      "kerbSignFlags": 2,
      "commands": [
        {
          "code": 133,
          "args": [1, 2, 1200]
        }
      ]
    },
    {
      "length": 0,
      "curvature": 0,
      "height": 0,
      "leftVerge": 0,
      "rightVerge": 0,
      "roadSignFlags": 0,
      "kerbSignFlags": 0,
      "commands": [
        {
          "code": 134,
          "args": [0]
        }
      ]
    }
  ],
  "pitSectors": [
    {
      "length": 8,
      "curvature": 50,
      "height": 0,
      "leftVerge": 0,
      "rightVerge": 0,
      "roadSignFlags": 0,
      "kerbSignFlags": 0,
      "commands": []
    }
  ],
  "ccLineHeader": {
    "startX": 10,
    "startXHigh": 0,
    "startY": -5,
    "unk1": 1,
    "unk2": 2,
    "unk3": 3,
    "unk4": 4
  },
  "ccSectors": [
    {
      "type": 80,
      "length": 30,
      "tightness": 100,
      "sign1": -1,
      "radius1": 5000
    },
    {
      "type": 112,
      "length": 31,
      "tightness": 101,
      "sign1": 1,
      "radius1": 5001,
      "sign2": -2,
      "radius2": 6000
    }
  ],
  "ccLinePadding": 2,
  "hasMagicData": false,
  "magic": null,
  "bumps": [],
  "cameraWordCount": 19,
  "cameras": [
    [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]
  ],
  "preJamBytes": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
  "jamFiles": ["jams$(printf '\xc2\x81\xc2\xb0').jam"],
  "info": [
    {
      "key": "Name",
      "value": "Caf$(printf '\xc3\xa9') \"Q\"\u0001"
    },
    {
      "key": "Country",
      "value": ""
    },
    {
      "key": "Created",
      "value": ""
    },
    {
      "key": "Author",
      "value": ""
    },
    {
      "key": "Year",
      "value": ""
    },
    {
      "key": "Event",
      "value": ""
    },
    {
      "key": "Desc",
      "value": "a\tb\\\\c"
    },
    {
      "key": "Laps",
      "value": ""
    },
    {
      "key": "Slot",
      "value": ""
    },
    {
      "key": "Tyre",
      "value": ""
    },
    {
      "key": "LengthMeters",
      "value": ""
    },
    {
      "key": "LapRecord",
      "value": ""
    },
    {
      "key": "LapRecordQualify",
      "value": ""
    },
    {
      "key": "Split1",
      "value": ""
    },
    {
      "key": "Split2",
      "value": ""
    }
  ],
  "history": [],
  "messages": ["1, 1, $unknownAt", "ERROR, length=0"]
}
JSON
diff -u "$WORK/expected.json" "$WORK/small.json" || fail "dump of the small track differs"

# A damaged file: the open fails, the JSON still says why.
head -c $((checksumAt - 10)) "$WORK/small.dat" > "$WORK/cut.dat"
set +e
"$QUILL" dump "$WORK/cut.dat" > "$WORK/cut.json"; status=$?
set -e
[ $status -eq 1 ] || fail "dump of a damaged file exits $status"
grep -q '"messages": \["The file is damaged: the checksum offset points past the end of the file."\]' "$WORK/cut.json" \
  || fail "damaged file message"
grep -q '"trackSectors": \[\]' "$WORK/cut.json" || fail "damaged file leaves an empty document"

set +e
"$QUILL" dump "$WORK/none.dat" > "$WORK/none.json"; status=$?
set -e
[ $status -eq 1 ] || fail "dump of a missing file exits $status"
grep -q '"messages": \["Failed to open a file"\]' "$WORK/none.json" || fail "missing file message"

for args in "" "a.dat b.dat"; do
  set +e
  "$QUILL" dump $args > /dev/null 2>&1; status=$?
  set -e
  [ $status -eq 2 ] || fail "usage error '$args' exits $status"
done

# The sample circuit, when the build made one, reads without a failure.
if [ -f "$BUILD/samples/sample.dat" ]; then
  "$QUILL" dump "$BUILD/samples/sample.dat" > "$WORK/sample.json" || fail "dump of the sample circuit"
  grep -q '"trackSectors": \[' "$WORK/sample.json" || fail "sample dump has no track sectors"
fi
echo "dump: ok"
