// The track file's checksum field: a 16-bit byte sum and a 16-bit rotating
// sum, stored as u16 sum then u16 rot in the last four bytes of a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quill {

struct ChecksumField {
    uint16_t sum = 0;
    uint16_t rot = 0;
    uint32_t AsU32() const { return uint32_t(sum) | (uint32_t(rot) << 16); }
};

// Covers bytes 0 to size - 6: the byte just before the field is read but, as
// the game computes it, not added. For size < 6 the result is zero.
ChecksumField ComputeChecksum(const uint8_t* data, size_t size);

// Writes the checksum of the buffer into its last four bytes (size >= 4).
void WriteChecksumField(std::vector<uint8_t>& buffer);

}  // namespace quill
