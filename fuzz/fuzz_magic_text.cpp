// The magic data text import on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/document/magic_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::MagicDataCopy copy;
    quill::ReadMagicText(std::string_view(reinterpret_cast<const char*>(data), size), copy);
    if (copy.bumpCount > quill::kMaxBumps) __builtin_trap();
    return 0;
}
