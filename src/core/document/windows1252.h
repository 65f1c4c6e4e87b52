// Track files store text as Windows-1252 bytes. This is the one conversion
// between those bytes and UTF-8, used by the editor and the tool alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quill {

// The Unicode code point of one Windows-1252 byte. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// of the same value, so that every byte survives a round trip.
char32_t CodePointFromWindows1252(uint8_t byte);

// Bytes to UTF-8, byte by byte (a NUL byte becomes U+0000).
std::string Utf8FromWindows1252(std::string_view bytes);

// UTF-8 to bytes. Characters the code page cannot hold, and malformed UTF-8
// sequences, become '?'.
std::string Windows1252FromUtf8(std::string_view utf8);

}  // namespace quill
