#include "core/textures/run_length.h"

namespace quill {

namespace {

class BufferSink {
public:
    BufferSink(uint8_t* out, size_t size) : m_out(out), m_size(size) {}
    void Put(uint8_t lo, uint8_t hi) {
        if (m_stored < m_size) m_out[m_stored++] = lo;
        if (m_stored < m_size) m_out[m_stored++] = hi;
    }

private:
    uint8_t* m_out;
    size_t m_size;
    size_t m_stored = 0;
};

}  // namespace

RunLengthResult ExpandRunLength(const uint8_t* in, size_t inSize, size_t stopAfter, uint8_t* out,
                                size_t outSize) {
    BufferSink sink(out, outSize);
    return ExpandRuns(in, inSize, stopAfter, sink);
}

}  // namespace quill
