// printf-style formatting into a std::string: messages and list rows use the
// game editor's fixed formats ("%i, %i, %i", "0x%02x %s", ...).
#pragma once

#include <string>

namespace quill {

// Results are cut at 511 bytes.
std::string FormatText(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}  // namespace quill
