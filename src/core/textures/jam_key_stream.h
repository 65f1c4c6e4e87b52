// The software jam form is scrambled word by word: every little-endian 32-bit
// word of the file is XORed with the next key of a stream that starts at a
// fixed seed and multiplies by 5 (mod 2^32) at each word, running on across
// header, entries, remap tables and atlas alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quill {

inline constexpr uint32_t kJamKeySeed = 0xB082F165u;
inline constexpr uint32_t kJamKeyFactor = 5u;

class JamKeyStream {
public:
    uint32_t Next() {
        uint32_t key = m_key;
        m_key *= kJamKeyFactor;
        return key;
    }

private:
    uint32_t m_key = kJamKeySeed;
};

// XORs each whole little-endian word of data with the stream's next key. The
// operation is its own inverse: it scrambles plain bytes and descrambles
// stored ones. A trailing partial word is left as it is.
void XorWithKeys(JamKeyStream& keys, uint8_t* data, size_t size);

}  // namespace quill
