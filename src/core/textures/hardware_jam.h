// The hardware jam form: signature 9999999, N and R (s16 each), then a
// run-length stream that expands to N entries of 32 bytes followed by R rows
// of 256 RGB565 pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/textures/texture_image.h"
#include "core/textures/texture_records.h"

namespace quill {

inline constexpr size_t kHardwareHeaderLength = 8;
inline constexpr size_t kHardwareRowBytes = 2 * kAtlasWidth;

struct HardwareJamIndex {
    bool isHardware = false;   // the signature is there
    bool countsValid = false;  // N and R are not negative
    int16_t textureCount = 0;
    int16_t rowCount = 0;
    size_t expectedSize = 0;  // 32N + 512R
    size_t produced = 0;      // bytes the stream given produces (up to 32N + 512R and its last run)
    std::vector<HardwareTexture> textures;  // the entries that were complete
};

// Expands the stream as far as the entries reach and walks the rest of it
// without expanding (the catalogue needs no pixel rows, only their length).
HardwareJamIndex ReadHardwareJamIndex(const uint8_t* data, size_t size, int16_t fileIndex);

struct HardwareDecode {
    DecodeProblem problem = DecodeProblem::None;
    size_t expectedSize = 0;
    size_t produced = 0;  // differs from expectedSize when the stream is off
};

// The warning for a stream that does not expand to 32N + 512R bytes.
std::string SizeMismatchMessage(size_t expectedSize, size_t produced);

// Decodes one texture from the whole file. A stream that ends early leaves
// the pixels it did not produce black; the caller warns of the mismatch.
HardwareDecode DecodeHardwareJamTexture(const std::vector<uint8_t>& data, const HardwareTexture& texture,
                                        TextureImage& image);

}  // namespace quill
