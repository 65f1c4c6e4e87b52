// The records of the texture catalogue: one per texture found in a jam file,
// in the software (palette) form or the hardware (RGB565) form.
#pragma once

#include <cstdint>

namespace quill {

// Each of the two tables holds at most this many textures over all files.
inline constexpr int kMaxTextures = 1500;
// A software remap table has one entry per palette index.
inline constexpr int kMaxRemapEntries = 256;
inline constexpr int kTextureEntrySize = 32;
// The atlas of both forms is 256 pixels wide.
inline constexpr int kAtlasWidth = 256;
// The first word of a hardware jam file (bytes 7F 96 98 00).
inline constexpr uint32_t kHardwareJamSignature = 9999999;

struct SoftwareTexture {
    uint16_t height = 0;
    uint16_t width = 0;
    uint16_t id = 0;
    int16_t fileIndex = 0;                  // -5..-1 for the fixed files, 0 and up for the track's
    uint32_t remapOffset = 0;               // sum of n over the textures before it in its file
    uint8_t entry[kTextureEntrySize] = {};  // descrambled, as in the file
};

struct HardwareTexture {
    uint8_t entry[kTextureEntrySize] = {};  // as expanded from the file
    uint16_t id = 0;
    int16_t fileIndex = 0;
};

// Fields of the software entry that decoding needs.
inline uint8_t SoftwareLeft(const SoftwareTexture& t) {
    return t.entry[0];
}
inline uint8_t SoftwareTop(const SoftwareTexture& t) {
    return t.entry[1];
}
inline uint16_t SoftwareRemapLength(const SoftwareTexture& t) {
    return uint16_t(t.entry[16] | (t.entry[17] << 8));
}

// Fields of the hardware entry.
inline uint32_t HardwareOffset(const HardwareTexture& t) {
    return uint32_t(t.entry[0]) | (uint32_t(t.entry[1]) << 8) | (uint32_t(t.entry[2]) << 16) |
           (uint32_t(t.entry[3]) << 24);
}
inline int16_t HardwareWidth(const HardwareTexture& t) {
    return int16_t(t.entry[4] | (t.entry[5] << 8));
}
inline int16_t HardwareHeight(const HardwareTexture& t) {
    return int16_t(t.entry[6] | (t.entry[7] << 8));
}

}  // namespace quill
