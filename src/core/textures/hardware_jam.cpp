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
    uint32_t signature =
        uint32_t(data[0]) | (uint32_t(data[1]) << 8) | (uint32_t(data[2]) << 16) | (uint32_t(data[3]) << 24);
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

// Receives the expanded stream byte by byte and keeps the bytes that fall on
// the texture's pixels (at `start`, 512 bytes a row). A pixel's low byte is
// always the byte produced just before its high byte, whatever the offset.
class TextureSink {
public:
    TextureSink(size_t start, TextureImage& image) : m_start(start), m_image(image) {}
    void Put(uint8_t lo, uint8_t hi) {
        Byte(lo);
        Byte(hi);
    }

private:
    void Byte(uint8_t b) {
        size_t pos = m_pos++;
        if (pos < m_start) return;
        size_t rel = pos - m_start;
        if (!(rel & 1)) {
            m_low = b;
            return;
        }
        size_t row = rel / kHardwareRowBytes, column = (rel % kHardwareRowBytes) / 2;
        if (row < size_t(m_image.height) && column < size_t(m_image.width))
            m_image.pixels[row * size_t(m_image.width) + column] = FromRgb565(uint16_t(m_low | (b << 8)));
    }

    size_t m_start;
    TextureImage& m_image;
    size_t m_pos = 0;
    uint8_t m_low = 0;
};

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
    const uint8_t* stream = data + kHardwareHeaderLength;
    const size_t streamSize = size - kHardwareHeaderLength;
    RunLengthResult run =
        ExpandRunLength(stream, streamSize, header.entryBytes, entries.data(), entries.size());
    index.produced = run.produced;
    // The pixel rows are only walked, to learn whether the stream has the
    // length its header declares.
    if (index.produced < header.expectedSize)
        index.produced += CountRunLength(stream + run.consumed, streamSize - run.consumed,
                                         header.expectedSize - index.produced)
                              .produced;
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

std::string SizeMismatchMessage(size_t expectedSize, size_t produced) {
    return "Size mismatch!  size: " + std::to_string(expectedSize) +
           "   decoded: " + std::to_string(produced);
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
    result.expectedSize = header.expectedSize;

    // A texture wider than a row, or one whose last pixel lies past the rows,
    // has an entry that cannot be right.
    int width = HardwareWidth(texture), height = HardwareHeight(texture);
    size_t pixelBytes = kHardwareRowBytes * size_t(header.rowCount);
    size_t offset = HardwareOffset(texture);
    bool empty = width <= 0 || height <= 0;
    size_t last = empty ? 0 : offset + 2 * (size_t(kAtlasWidth) * size_t(height - 1) + size_t(width - 1));
    if (!empty && (width > kAtlasWidth || last + 2 > pixelBytes)) {
        result.problem = DecodeProblem::OutsideAtlas;
        return result;
    }
    if (!empty) {
        image.width = width;
        image.height = height;
        image.pixels.resize(size_t(width) * size_t(height));
    }
    // The whole stream is expanded so that a wrong length is noticed, but
    // only the texture's pixels are kept.
    TextureSink sink(header.entryBytes + offset, image);
    RunLengthResult run = ExpandRuns(data.data() + kHardwareHeaderLength, data.size() - kHardwareHeaderLength,
                                     header.expectedSize, sink);
    result.produced = run.produced;
    return result;
}

}  // namespace quill
