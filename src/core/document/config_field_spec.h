// One integer field of a dialog that edits fixed-size values: its label and
// the values it takes.
#pragma once

#include <cstdint>

namespace quill {

struct ConfigFieldSpec {
    const char* label;
    int64_t low;
    int64_t high;
};

}  // namespace quill
