// Numbers as quill reads them from its command line and from `set` values:
// hexadecimal with 0x (or 0X), else decimal, with an optional minus sign. A
// leading 0 is a decimal digit like any other ("0216" is 216, never octal).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quill::cli {

// The whole text as one number; nothing when it is empty, has anything
// besides the sign and the digits, or does not fit in 64 bits.
std::optional<int64_t> ParseInteger(std::string_view text);

// ParseInteger within low..high.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high);

}  // namespace quill::cli
