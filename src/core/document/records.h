// The plain records of one GP3 track, as the editor keeps them in memory.
// Every array has a fixed capacity and a count beside it; records are
// addressed by index. The file stores the same values, partly in another
// byte order (see track_file_reader.cpp / track_file_writer.cpp).
#pragma once

#include <cstdint>

namespace quill {

inline constexpr int kMaxTrackSectors = 500;
inline constexpr int kMaxPitSectors = 100;
inline constexpr int kMaxCommandsPerSector = 100;
inline constexpr int kMaxCommandArgs = 21;
inline constexpr int kMaxCcSectors = 200;
inline constexpr int kMaxCameras = 300;
inline constexpr int kCameraWords = 19;
inline constexpr int kMaxObjectShapes = 100;
inline constexpr int kMaxShapeBytes = 16384;
inline constexpr int kMaxObjectSetups = 500;
inline constexpr int kMaxInfoEntries = 30;
inline constexpr int kInfoTextSize = 200;
inline constexpr int kMaxJamFiles = 150;
inline constexpr int kFixedJamFiles = 5;
inline constexpr int kJamNameSize = 428;
inline constexpr int kMaxHistoryStrings = 50;
// A history string records an information value (the name, an author), so it
// has an information text's size: at most 199 bytes and its end.
inline constexpr int kHistoryStringSize = kInfoTextSize;
inline constexpr int kMaxSelection = 500;
inline constexpr int kMaxBumps = 255;

// A jam name uses at most the first 200 bytes of its 428-byte slot; the rest
// of the slot belongs to the texture loader.
inline constexpr int kJamNameTextSize = 200;

struct TrackCommand {
    uint8_t code = 0;
    uint16_t args[kMaxCommandArgs] = {};  // args[0] is the low byte of the first file word
};

struct TrackSector {  // also a pit-lane sector
    uint8_t length = 0;
    int16_t curvature = 0;
    int16_t height = 0;
    uint8_t leftVerge = 0;
    uint8_t rightVerge = 0;
    uint8_t roadSignFlags = 0;
    uint8_t kerbSignFlags = 0;
    uint8_t commandCount = 0;
    TrackCommand commands[kMaxCommandsPerSector];
};

struct CcLineHeader {
    uint8_t startX = 0;
    uint8_t startXHigh = 0;
    int16_t startY = 0;
    int16_t unk1 = 0;
    int16_t unk2 = 0;
    int16_t unk3 = 0;
    int16_t unk4 = 0;
};

inline constexpr uint8_t kCcSectorOneCurve = 0x50;
inline constexpr uint8_t kCcSectorTwoCurves = 0x70;

struct CcLineSector {
    uint8_t type = kCcSectorOneCurve;
    uint8_t length = 0;
    int16_t tightness = 0;
    int16_t sign1 = 0;
    uint16_t radius1 = 0;
    int16_t sign2 = 0;     // only meaningful when type is 0x70
    uint16_t radius2 = 0;  // only meaningful when type is 0x70
};

struct Camera {
    uint16_t words[kCameraWords] = {};
};

struct ObjectShape {
    uint32_t fileOffset = 0;
    uint16_t originalIndex = 0;
    uint16_t byteLength = 0;
    uint8_t data[kMaxShapeBytes];
};

struct ObjectSetup {
    uint8_t id1 = 0;
    uint8_t detail = 0;
    int16_t unk1 = 0;
    int16_t y = 0;
    int16_t angleX = 0;
    int16_t id2 = 0;
    int16_t unk2 = 0;
    int16_t height = 0;
    int16_t angleY = 0;
};

struct InfoEntry {
    char key[kInfoTextSize] = {};
    char value[kInfoTextSize] = {};
};

// Track header flag bits.
inline constexpr uint16_t kFlagPitsLeftA = 0x0002;
inline constexpr uint16_t kFlagPitsLeftB = 0x0008;
inline constexpr uint16_t kFlagCameras19Words = 0x0040;
inline constexpr uint16_t kFlagFarView8Args = 0x0200;

struct TrackHeader {
    int16_t startAngle = 0;
    int16_t startGradient = 0;
    int16_t startY = 0;
    int16_t startZ = 0;
    int16_t startX = 0;
    uint16_t startWidth = 0;
    uint16_t pole = 0;
    uint16_t flags = 0;
    uint8_t beginRightVerge = 0;
    uint8_t beginLeftVerge = 0;
    uint16_t kerbDefinitions = 0;
    uint16_t kerbColours[8] = {};
    uint8_t kerbColourCount = 4;  // 4..8: how many kerbColours the file carries
};

inline constexpr uint32_t kMagicMarker = 0x3130414D;  // "MA01"

struct MagicData {
    uint8_t bytes[10] = {};
    uint16_t words[33] = {};
    uint32_t longs[4] = {};
    uint16_t moreWords[44] = {};
};

struct Bump {
    uint16_t position = 0;
    uint16_t value = 0;
};

struct SectionOffsets {  // absolute file positions
    uint32_t checksumOffset = 0;
    uint32_t objectSetupsOffset = 0;
    uint32_t trackOffset = 0;
    uint32_t magicOffset = 0;
    uint32_t pitLaneOffset = 0;
};

}  // namespace quill
