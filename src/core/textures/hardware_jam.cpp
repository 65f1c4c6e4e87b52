#include "core/textures/hardware_jam.h"

#include <algorithm>
#include <cstring>

#include "core/textures/run_length.h"

namespace quill {

namespace {

struct Header {
    bool isHardware = false;
    bool countsValid = false;
    int16_t textureCount = 0;
    int16_t rowCount = 0;
    size_t entryBytes = 0;
    size_t expectedSize = 0;
};

Header ReadHeader(const uint8_t* data, size_t size) {
    Header header;
    if (size < kHardwareHeaderLength) return header;
    uint32_t signature = uint32_t(data[0]) | (uint32_t(data[1]) << 8) | (uint32_t(data[2]) << 16) |
                         (uint32_t(data[3]) << 24);
    header.isHardware = signature == kHardwareJamSignature;
    header.textureCount = int16_t(data[4] | (data[5] << 8));
    header.rowCount = int16_t(data[6] | (data[7] << 8));
    header.countsValid = header.textureCount >= 0 && header.rowCount >= 0;
    if (header.countsValid) {
        header.entryBytes = size_t(kTextureEntrySize) * size_t(header.textureCount);
        header.expectedSize = header.entryBytes + kHardwareRowBytes * size_t(header.rowCount);
    }
    return header;
}

}  // namespace

HardwareJamIndex ReadHardwareJamIndex(const uint8_t* data, size_t size, int16_t fileIndex) {
    HardwareJamIndex index;
    Header header = ReadHeader(data, size);
    index.isHardware = header.isHardware;
    index.countsValid = header.countsValid;
    index.textureCount = header.textureCount;
    index.rowCount = header.rowCount;
    index.expectedSize = header.expectedSize;
    if (!header.isHardware || !header.countsValid) return index;

    std::vector<uint8_t> entries(header.entryBytes);
    RunLengthResult run = ExpandRunLength(data + kHardwareHeaderLength, size - kHardwareHeaderLength,
                                          header.entryBytes, entries.data(), entries.size());
    index.produced = run.produced;
    size_t complete = std::min(run.produced, header.entryBytes) / kTextureEntrySize;
    index.textures.resize(complete);
    for (size_t i = 0; i < complete; ++i) {
        HardwareTexture& texture = index.textures[i];
        std::memcpy(texture.entry, entries.data() + kTextureEntrySize * i, kTextureEntrySize);
        texture.id = uint16_t(texture.entry[18] | (texture.entry[19] << 8));
        texture.fileIndex = fileIndex;
    }
    return index;
}

HardwareDecode DecodeHardwareJamTexture(const std::vector<uint8_t>& data, const HardwareTexture& texture,
                                        TextureImage& image) {
    image = TextureImage{};
    HardwareDecode result;
    Header header = ReadHeader(data.data(), data.size());
    if (!header.isHardware) {
        result.problem = DecodeProblem::NotThisForm;
        return result;
    }
    if (!header.countsValid) {
        result.problem = DecodeProblem::Damaged;
        return result;
    }
    std::vector<uint8_t> expanded(header.expectedSize);
    RunLengthResult run = ExpandRunLength(data.data() + kHardwareHeaderLength, data.size() - kHardwareHeaderLength,
                                          header.expectedSize, expanded.data(), expanded.size());
    result.expectedSize = header.expectedSize;
    result.produced = run.produced;

    // A texture wider than a row, or one whose last pixel lies past the rows,
    // has an entry that cannot be right.
    int width = HardwareWidth(texture), height = HardwareHeight(texture);
    if (width <= 0 || height <= 0) return result;
    size_t pixelBytes = kHardwareRowBytes * size_t(header.rowCount);
    size_t offset = HardwareOffset(texture);
    size_t last = offset + 2 * (size_t(kAtlasWidth) * size_t(height - 1) + size_t(width - 1));
    if (width > kAtlasWidth || last + 2 > pixelBytes) {
        result.problem = DecodeProblem::OutsideAtlas;
        return result;
    }
    const uint8_t* pixels = expanded.data() + header.entryBytes;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + offset + 2 * size_t(kAtlasWidth) * size_t(y);
        Rgb* out = image.pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) out[x] = FromRgb565(uint16_t(row[2 * x] | (row[2 * x + 1] << 8)));
    }
    return result;
}

}  // namespace quill
