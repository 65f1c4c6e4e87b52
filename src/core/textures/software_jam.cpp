/*
 * Reads the scrambled software jam form. ReadSoftwareJamIndex descrambles the header, then each
 * entry, with one running key stream, and gives every texture its offset into the remap tables.
 * DecodeSoftwareJamTexture descrambles the whole file from the seed. It then picks one of four
 * remap tables for the chosen palette and sends each atlas byte through that table and the game
 * palette. Data that runs past the file's end is reported as AtlasCutShort rather than read.
 */
#include "core/textures/software_jam.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "core/textures/jam_key_stream.h"

namespace quill {

namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

}  // namespace

SoftwareJamIndex ReadSoftwareJamIndex(const uint8_t* stored, size_t size, int16_t fileIndex) {
    SoftwareJamIndex index;
    if (size < 4) return index;
    // The signature is tested on the stored bytes, before any descrambling.
    if (Le32(stored) == kHardwareJamSignature) {
        index.isHardware = true;
        return index;
    }
    // One stream serves the header and then the entries in file order, so entry 0 is keyed by the
    // words after the header's.
    JamKeyStream keys;
    uint8_t header[4];
    std::memcpy(header, stored, 4);
    XorWithKeys(keys, header, 4);
    index.textureCount = Le16(header);
    index.atlasHeight = Le16(header + 2);
    // When the entries are not all present, the index is left incomplete but keeps textureCount,
    // so the caller can read as far as they reach.
    if (size < SoftwareHeaderLength(index.textureCount)) return index;

    index.textures.resize(index.textureCount);
    for (size_t i = 0; i < index.textureCount; ++i) {
        SoftwareTexture& texture = index.textures[i];
        // Entry i begins at byte 4 + 32 i, right after the header.
        std::memcpy(texture.entry, stored + 4 + 32 * i, kTextureEntrySize);
        XorWithKeys(keys, texture.entry, kTextureEntrySize);
        texture.width = Le16(texture.entry + 4);
        texture.height = Le16(texture.entry + 6);
        texture.id = Le16(texture.entry + 18);
        texture.fileIndex = fileIndex;
        // The offsets are a running sum: textures with lengths 3 and 5 get offsets 0 and 3, and
        // remapTotal ends at 8.
        texture.remapOffset = index.remapTotal;
        index.remapTotal += SoftwareRemapLength(texture);
    }
    index.complete = true;
    return index;
}

DecodeProblem DecodeSoftwareJamTexture(std::vector<uint8_t> plain, const SoftwareTexture& texture,
                                       uint32_t remapTotal, int palette, TextureImage& image) {
    image = TextureImage{};
    if (plain.size() < 4) return DecodeProblem::Damaged;
    if (Le32(plain.data()) == kHardwareJamSignature) return DecodeProblem::NotThisForm;

    // Only whole words carry data; the key runs on from the header.
    plain.resize(plain.size() & ~size_t(3));
    // A fresh stream starts at the seed, since descrambling begins again at byte 0.
    JamKeyStream keys;
    XorWithKeys(keys, plain.data(), plain.size());
    uint16_t atlasHeight = Le16(plain.data() + 2);
    // After the header come the remap tables and then the atlas.
    size_t bufferStart = SoftwareHeaderLength(Le16(plain.data()));
    if (bufferStart > plain.size()) return DecodeProblem::Damaged;
    const uint8_t* buffer = plain.data() + bufferStart;
    size_t bufferSize = plain.size() - bufferStart;

    int left = SoftwareLeft(texture), top = SoftwareTop(texture);
    int width = texture.width, height = texture.height;
    if (left + width > kAtlasWidth || top + height > atlasHeight) return DecodeProblem::OutsideAtlas;

    bool cutShort = false;
    std::array<uint8_t, kMaxRemapEntries> remap;
    // The identity table makes any entry not read map an index to itself.
    std::iota(remap.begin(), remap.end(), uint8_t(0));
    // A table declared longer than 256 entries: only the first 256 can be
    // reached by a palette index.
    size_t n = SoftwareRemapLength(texture);
    // Each texture's block holds four tables of n bytes, one per palette, and the palette is
    // clamped to 0..3: remapOffset 3, n 5 and palette 2 give 12 + 10 = 22.
    size_t table = 4 * size_t(texture.remapOffset) + size_t(std::clamp(palette, 0, 3)) * n;
    for (size_t i = 0; i < std::min<size_t>(n, kMaxRemapEntries); ++i) {
        if (table + i < bufferSize)
            remap[i] = buffer[table + i];
        else
            cutShort = true;
    }

    const auto& colours = GamePalette();
    // The atlas follows every texture's block, 4 x remapTotal bytes into the buffer.
    size_t atlas = 4 * size_t(remapTotal);
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        size_t row = atlas + size_t(top + y) * kAtlasWidth + size_t(left);
        Rgb* out = image.pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            if (row + size_t(x) < bufferSize) {
                // An atlas byte selects a remap entry, which selects the palette colour; a byte
                // past the end gives a default Rgb and marks the image cut short.
                out[x] = colours[remap[buffer[row + size_t(x)]]];
            } else {
                out[x] = Rgb{};
                cutShort = true;
            }
        }
    }
    // Even a cut-short image is fully sized and filled.
    return cutShort ? DecodeProblem::AtlasCutShort : DecodeProblem::None;
}

}  // namespace quill
