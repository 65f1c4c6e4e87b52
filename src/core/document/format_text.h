// printf-style formatting into a std::string: messages and list rows use the
// game editor's fixed formats ("%i, %i, %i", "0x%02x %s", ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quill {

// Results are cut at 511 bytes.
// On MinGW "printf" names the Microsoft runtime's dialect, which lacks
// %ju and %zu; libstdc++ makes MinGW's stdio the C99 one, "gnu_printf".
std::string FormatText(const char* format, ...)
#if defined(__MINGW32__)
    __attribute__((format(gnu_printf, 1, 2)))
#elif defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// "0x" and the value's low `digits` (1 to 8) hexadecimal digits in upper
// case: "0x00C5" for (0xC5, 4).
std::string HexText(uint32_t value, int digits);

// The text with its control bytes written out as JSON writes them ("\n",
// "\t", "\u001b"), DEL as "\u007f": text taken from a file goes into
// messages this way, so that it cannot drive the terminal it is printed on.
std::string EscapeControlBytes(std::string_view text);

}  // namespace quill
