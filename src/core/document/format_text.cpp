/*
 * Builds short strings for messages and list rows: printf-style formatting through a fixed stack
 * buffer, fixed-width hexadecimal labels, and escaping of control bytes in text read from files.
 * The three functions share no state, and each returns a new std::string.
 */
#include "core/document/format_text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace quill {

std::string FormatText(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

std::string EscapeControlBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = uint8_t(c);
        // The byte is compared as unsigned, so bytes from 0x80 up, such as UTF-8 sequences, pass
        // through unchanged and only 0x00 to 0x1F and 0x7F are escaped.
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        switch (c) {
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(byte));
                out += escaped;
            }
        }
    }
    return out;
}

std::string HexText(uint32_t value, int digits) {
    // Digits outside 1 to 8 are clamped, so 0 gives one digit and 12 gives eight.
    digits = digits < 1 ? 1 : digits > 8 ? 8 : digits;
    // Eight digits take the full mask, because shifting a 32-bit value by 32 is undefined. For
    // (0x1C5, 2) the mask is 0xFF, the value becomes 0xC5, and the text is "0xC5".
    const uint32_t mask = digits == 8 ? 0xFFFFFFFFu : (uint32_t(1) << (4 * digits)) - 1;
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, unsigned(value & mask));
    return text;
}

}  // namespace quill
