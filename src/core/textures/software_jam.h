// The software jam form: a scrambled file of 8-bit palette indices. Plain
// layout: N and R (u16 each), N entries of 32 bytes, then per texture four
// remap tables of n bytes, then an atlas of R rows of 256 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/textures/texture_image.h"
#include "core/textures/texture_records.h"

namespace quill {

// What the catalogue pass reads: header and entries only.
struct SoftwareJamIndex {
    bool isHardware = false;  // the file starts with the hardware signature
    bool complete = false;    // header and all N entries were there
    uint16_t textureCount = 0;
    uint16_t atlasHeight = 0;
    uint32_t remapTotal = 0;
    std::vector<SoftwareTexture> textures;  // in entry order, when complete
};

inline size_t SoftwareHeaderLength(uint16_t textureCount) {
    return 4 + 32 * size_t(textureCount);
}

// Parses the first bytes of a file as stored (scrambled).
SoftwareJamIndex ReadSoftwareJamIndex(const uint8_t* stored, size_t size, int16_t fileIndex);

// Decodes one texture from the whole file as stored (descrambled in place),
// through remap table `palette` (0 to 3) and the game palette. remapTotal is
// the file's sum of n.
DecodeProblem DecodeSoftwareJamTexture(std::vector<uint8_t> file, const SoftwareTexture& texture,
                                       uint32_t remapTotal, int palette, TextureImage& image);

}  // namespace quill
