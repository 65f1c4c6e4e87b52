// Bounds-checked little-endian reading from a byte buffer. A read past the
// end yields zeros and makes the reader fail for good, remembering the file
// offset of the first short read; callers check Failed() at their edge and
// turn it into the program's message.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quill {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t Size() const { return m_size; }
    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_pos < m_size ? m_size - m_pos : 0; }
    bool Failed() const { return m_failed; }
    size_t FailOffset() const { return m_failOffset; }

    // Seeking past the end fails the reader; seeking to the end is allowed.
    bool Seek(size_t pos) {
        if (pos > m_size) return Fail(pos);
        m_pos = pos;
        return !m_failed;
    }

    uint8_t U8() {
        if (m_pos >= m_size) {
            Fail(m_pos);
            return 0;
        }
        return m_data[m_pos++];
    }
    uint16_t U16() {
        if (Remaining() < 2) {
            Fail(m_pos);
            m_pos = m_size;
            return 0;
        }
        uint16_t v = uint16_t(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return v;
    }
    int16_t S16() { return int16_t(U16()); }
    uint32_t U32() {
        if (Remaining() < 4) {
            Fail(m_pos);
            m_pos = m_size;
            return 0;
        }
        uint32_t v = uint32_t(m_data[m_pos]) | (uint32_t(m_data[m_pos + 1]) << 8) |
                     (uint32_t(m_data[m_pos + 2]) << 16) | (uint32_t(m_data[m_pos + 3]) << 24);
        m_pos += 4;
        return v;
    }
    // Copies n bytes, or fails without copying when fewer remain.
    bool Bytes(uint8_t* out, size_t n) {
        if (Remaining() < n) {
            Fail(m_pos);
            m_pos = m_size;
            return false;
        }
        for (size_t i = 0; i < n; ++i) out[i] = m_data[m_pos + i];
        m_pos += n;
        return true;
    }

private:
    bool Fail(size_t offset) {
        if (!m_failed) {
            m_failed = true;
            m_failOffset = offset;
        }
        return false;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_failed = false;
    size_t m_failOffset = 0;
};

}  // namespace quill
