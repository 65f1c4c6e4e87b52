/*
 * Scrambles and unscrambles single bytes of the edit-history block. Decoding moves bit
 * kPermutation[i] of the stored byte to bit i and then rotates left by the rotation. Encoding
 * rotates right and puts bit i back at kPermutation[i], so EncodeHistoryByte undoes
 * DecodeHistoryByte for the same rotation.
 */
#include "core/document/history_cipher.h"

namespace quill {

namespace {

// Bit i of a decoded byte comes from bit kPermutation[i] of the stored byte.
constexpr int kPermutation[8] = {5, 2, 7, 0, 3, 6, 1, 4};

uint8_t RotateLeft(uint8_t v, int r) {
    // Only the low three bits of r count, so a rotation of 8 is the same as a rotation of 0.
    r &= 7;
    return r == 0 ? v : uint8_t((v << r) | (v >> (8 - r)));
}

uint8_t RotateRight(uint8_t v, int r) {
    return RotateLeft(v, (8 - (r & 7)) & 7);
}

}  // namespace

int HistoryRotation(const uint8_t key[4]) {
    // Example: key[0] = 0x01, key[1] = 0x08 and key[3] = 0x00 set bits 0 and 1, giving a rotation
    // of 3.
    return (key[0] & 0x01) | ((key[1] >> 3) & 0x01) << 1 | ((key[3] >> 6) & 0x01) << 2;
}

uint8_t DecodeHistoryByte(uint8_t stored, int rotation) {
    uint8_t permuted = 0;
    for (int i = 0; i < 8; ++i)
        if (stored & (1 << kPermutation[i])) permuted |= uint8_t(1 << i);
    return RotateLeft(permuted, rotation);
}

uint8_t EncodeHistoryByte(uint8_t plain, int rotation) {
    uint8_t permuted = RotateRight(plain, rotation);
    uint8_t stored = 0;
    for (int i = 0; i < 8; ++i)
        if (permuted & (1 << i)) stored |= uint8_t(1 << kPermutation[i]);
    return stored;
}

}  // namespace quill
