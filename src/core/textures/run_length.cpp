#include "core/textures/run_length.h"

namespace quill {

namespace {

class Sink {
public:
    Sink(uint8_t* out, size_t size) : m_out(out), m_size(size) {}
    void Put(uint8_t lo, uint8_t hi) {
        if (m_produced + 2 <= m_size) {
            m_out[m_produced] = lo;
            m_out[m_produced + 1] = hi;
        } else if (m_produced < m_size) {
            m_out[m_produced] = lo;  // an odd-sized buffer takes the low byte
        }
        m_produced += 2;
    }
    size_t Produced() const { return m_produced; }

private:
    uint8_t* m_out;
    size_t m_size;
    size_t m_produced = 0;
};

}  // namespace

RunLengthResult ExpandRunLength(const uint8_t* in, size_t inSize, size_t stopAfter, uint8_t* out,
                                size_t outSize) {
    Sink sink(out, outSize);
    size_t pos = 0;
    while (sink.Produced() < stopAfter && pos < inSize) {
        unsigned control = in[pos++];
        if (control <= 128) {
            if (inSize - pos < 2) {
                pos = inSize;
                break;
            }
            uint8_t lo = in[pos], hi = in[pos + 1];
            pos += 2;
            for (unsigned i = 0; i < control; ++i) sink.Put(lo, hi);
        } else {
            for (unsigned i = 0; i < control - 128; ++i) {
                if (inSize - pos < 2) {
                    pos = inSize;
                    break;
                }
                sink.Put(in[pos], in[pos + 1]);
                pos += 2;
            }
        }
    }
    return RunLengthResult{sink.Produced(), pos};
}

}  // namespace quill
