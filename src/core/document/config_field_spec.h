// One integer field of a dialog that edits fixed-size values: its label and
// the values it takes.
#pragma once

#include <cstdint>

#include "core/document/spin_math.h"

namespace quill {

struct ConfigFieldSpec {
    const char* label;
    int64_t low;
    int64_t high;
};

// One spin step in the field: a field that fills a signed or unsigned 8- or
// 16-bit word wraps at that width; a narrower range (1 to 255) wraps inside it.
constexpr int64_t StepField(const ConfigFieldSpec& spec, int64_t value, int64_t step) {
    for (int bits : {8, 16}) {
        const int64_t span = int64_t(1) << bits;
        if (spec.low == 0 && spec.high == span - 1) return SpinWrapBits(value, step, bits, false);
        if (spec.low == -span / 2 && spec.high == span / 2 - 1) return SpinWrapBits(value, step, bits, true);
    }
    return SpinWrapRange(value, step, spec.low, spec.high);
}

}  // namespace quill
