// Little-endian writing into a growing byte buffer; files are built in memory
// and written in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quill {

class ByteWriter {
public:
    std::vector<uint8_t>& Buffer() { return m_bytes; }
    const std::vector<uint8_t>& Buffer() const { return m_bytes; }
    size_t Position() const { return m_bytes.size(); }

    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint16_t v) {
        m_bytes.push_back(uint8_t(v & 0xFF));
        m_bytes.push_back(uint8_t(v >> 8));
    }
    void S16(int16_t v) { U16(uint16_t(v)); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void Bytes(const uint8_t* data, size_t n) { m_bytes.insert(m_bytes.end(), data, data + n); }
    void Text(std::string_view text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    void Zeros(size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }

    // Overwrites an already written u32 at pos.
    void PatchU32(size_t pos, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes.at(pos + i) = uint8_t(v >> (8 * i));
    }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace quill
