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

struct CountSink {
    static constexpr bool kCountsOnly = true;
};

}  // namespace

RunLengthResult CountRunLength(const uint8_t* in, size_t inSize, size_t stopAfter) {
    // While any run or copy surely fits in what is left (a copy takes at most
    // 1 + 2 x 127 bytes), step from control byte to control byte without
    // branching on its kind: photographs mix short runs and copies at random.
    size_t pos = 0, produced = 0;
    while (produced < stopAfter && inSize - pos >= 256) {
        const size_t control = in[pos];
        const size_t copyMask = 0 - size_t(control > 128);
        // A run takes E and one value; a copy E and E - 128 values.
        pos += (copyMask & (2 * control - 255)) | (~copyMask & 3);
        produced += 2 * (control - (copyMask & 128));
    }
    CountSink sink;
    const RunLengthResult rest =
        ExpandRuns(in + pos, inSize - pos, stopAfter > produced ? stopAfter - produced : 0, sink);
    return RunLengthResult{produced + rest.produced, pos + rest.consumed};
}

RunLengthResult ExpandRunLength(const uint8_t* in, size_t inSize, size_t stopAfter, uint8_t* out,
                                size_t outSize) {
    BufferSink sink(out, outSize);
    return ExpandRuns(in, inSize, stopAfter, sink);
}

}  // namespace quill
