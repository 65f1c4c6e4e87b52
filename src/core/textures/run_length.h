// The run-length stream of the hardware jam form. A control byte E from 0 to
// 128 is followed by one 16-bit value written E times (E = 0 consumes the
// value and writes nothing); E from 129 to 255 is followed by E - 128 values
// copied unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quill {

struct RunLengthResult {
    size_t produced = 0;  // bytes the stream produced, stored or not
    size_t consumed = 0;  // input bytes read
};

// Expands runs until at least `stopAfter` bytes were produced or the input
// ends (a run cut short by the end of the input produces what it can). Only
// the first `outSize` bytes produced are stored in `out`; nothing is ever
// written past it.
RunLengthResult ExpandRunLength(const uint8_t* in, size_t inSize, size_t stopAfter, uint8_t* out,
                                size_t outSize);

}  // namespace quill
