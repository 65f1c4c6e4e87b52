// What one click on a spin arrow does to a value: add the step (negative for
// the down arrow), then wrap at the field's width, wrap inside a range, or stop
// at the range's ends, as each field says.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quill {

// value + step, wrapped to `bits` (8, 16 or 32) bits, read back signed or
// unsigned: an unsigned 8-bit 255 + 1 gives 0, a signed 16-bit 32767 + 1 gives -32768.
constexpr int64_t SpinWrapBits(int64_t value, int64_t step, int bits, bool isSigned) {
    const uint64_t mask = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
    uint64_t r = (uint64_t(value) + uint64_t(step)) & mask;
    if (isSigned && bits < 64 && (r >> (bits - 1)) != 0) return int64_t(r) - int64_t(uint64_t(1) << bits);
    return int64_t(r);
}

// value + step inside first..last: a result below first becomes last, a result
// past last becomes first (so a position on a track of L units, 0..L-1, steps
// from 0 down to L-1 and from L-1 up to 0, whatever the step). An empty range
// (last < first) gives first.
constexpr int64_t SpinWrapRange(int64_t value, int64_t step, int64_t first, int64_t last) {
    if (last < first) return first;
    const int64_t r = value + step;
    if (r < first) return last;
    if (r > last) return first;
    return r;
}

// value + step, stopped at first and last.
constexpr int64_t SpinClamp(int64_t value, int64_t step, int64_t first, int64_t last) {
    if (last < first) return first;
    return std::clamp<int64_t>(value + step, first, last);
}

}  // namespace quill
