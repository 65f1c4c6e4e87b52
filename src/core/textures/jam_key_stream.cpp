/*
 * XORs data in place, four bytes per key, lowest key byte first; trailing bytes under four stay
 * unchanged.
 */
#include "core/textures/jam_key_stream.h"

namespace quill {

void XorWithKeys(JamKeyStream& keys, uint8_t* data, size_t size) {
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t key = keys.Next();
        data[i] ^= uint8_t(key);
        data[i + 1] ^= uint8_t(key >> 8);
        data[i + 2] ^= uint8_t(key >> 16);
        data[i + 3] ^= uint8_t(key >> 24);
    }
}

}  // namespace quill
