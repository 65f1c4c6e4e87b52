// The scrambling of the hidden edit-history block at the end of a track
// file: four key bytes, then every byte with its bits permuted and rotated.
// Reader and writer share this module so that they always agree.
#pragma once

#include <cstdint>

namespace quill {

// Rotation count 0..7 formed from bit 0 of key byte 0, bit 3 of key byte 1
// and bit 6 of key byte 3 (key byte 2 only pads).
int HistoryRotation(const uint8_t key[4]);

// Reading: permute the bit positions, then rotate left by r.
uint8_t DecodeHistoryByte(uint8_t stored, int rotation);
// Writing: rotate right by r, then apply the inverse permutation.
uint8_t EncodeHistoryByte(uint8_t plain, int rotation);

}  // namespace quill
