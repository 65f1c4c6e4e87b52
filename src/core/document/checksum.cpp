#include "core/document/checksum.h"

namespace quill {

ChecksumField ComputeChecksum(const uint8_t* data, size_t size) {
    uint16_t sum = 0;
    uint16_t rot = 0;
    uint8_t previous = 0;
    if (size < 4) return {};
    // Each step adds the byte read in the step before; the last byte read
    // (at size - 5) is therefore never added.
    for (size_t pos = 0; pos < size - 4; ++pos) {
        sum = uint16_t(sum + previous);
        uint16_t r = uint16_t(rot + previous);
        rot = uint16_t((r << 3) | (r >> 13));
        previous = data[pos];
    }
    return {sum, rot};
}

void WriteChecksumField(std::vector<uint8_t>& buffer) {
    if (buffer.size() < 4) return;
    ChecksumField field = ComputeChecksum(buffer.data(), buffer.size());
    size_t at = buffer.size() - 4;
    buffer[at] = uint8_t(field.sum & 0xFF);
    buffer[at + 1] = uint8_t(field.sum >> 8);
    buffer[at + 2] = uint8_t(field.rot & 0xFF);
    buffer[at + 3] = uint8_t(field.rot >> 8);
}

}  // namespace quill
