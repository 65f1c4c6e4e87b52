// The run-length stream of the hardware jam form. A control byte E from 0 to
// 128 is followed by one 16-bit value written E times (E = 0 consumes the
// value and writes nothing); E from 129 to 255 is followed by E - 128 values
// copied unchanged.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quill {

struct RunLengthResult {
    size_t produced = 0;  // bytes the stream produced, stored or not
    size_t consumed = 0;  // input bytes read
};

// A sink that keeps nothing says so (`static constexpr bool kCountsOnly =
// true`); the expansion then only walks the control bytes.
template <typename Sink>
concept CountingSink = Sink::kCountsOnly;

// Expands runs into sink.Put(low, high) until at least `stopAfter` bytes were
// produced or the input ends (a run cut short by the end of the input
// produces what it can). The sink decides what to keep.
template <typename Sink>
RunLengthResult ExpandRuns(const uint8_t* in, size_t inSize, size_t stopAfter, Sink& sink) {
    size_t pos = 0, produced = 0;
    while (produced < stopAfter && pos < inSize) {
        unsigned control = in[pos++];
        if (control <= 128) {
            if (inSize - pos < 2) {
                pos = inSize;
                break;
            }
            uint8_t lo = in[pos], hi = in[pos + 1];
            pos += 2;
            if constexpr (!CountingSink<Sink>)
                for (unsigned i = 0; i < control; ++i) sink.Put(lo, hi);
            produced += 2 * size_t(control);
        } else if constexpr (CountingSink<Sink>) {
            const size_t wanted = control - 128, whole = std::min(wanted, (inSize - pos) / 2);
            pos = whole < wanted ? inSize : pos + 2 * whole;
            produced += 2 * whole;
        } else {
            for (unsigned i = 0; i < control - 128; ++i) {
                if (inSize - pos < 2) {
                    pos = inSize;
                    break;
                }
                sink.Put(in[pos], in[pos + 1]);
                pos += 2;
                produced += 2;
            }
        }
    }
    return RunLengthResult{produced, pos};
}

// The bytes the stream produces, without keeping them: what ExpandRuns
// reports for any sink, at the cost of reading only the control bytes.
RunLengthResult CountRunLength(const uint8_t* in, size_t inSize, size_t stopAfter);

// Expands into a buffer: only the first `outSize` bytes produced are stored;
// nothing is ever written past it.
RunLengthResult ExpandRunLength(const uint8_t* in, size_t inSize, size_t stopAfter, uint8_t* out,
                                size_t outSize);

}  // namespace quill
