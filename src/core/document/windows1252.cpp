/*
 * Converts between single bytes and UTF-8 through one 256-entry table built at compile time. Each
 * byte maps to its own value, except 0x80..0x9F, which take the entries of kHighControls. Decoding
 * appends each byte's table entry as UTF-8. Encoding decodes each UTF-8 sequence and turns the
 * code point back into a byte, searching the same 32 entries, so both directions rest on one list.
 */
#include "core/document/windows1252.h"

#include <array>

namespace quill {

namespace {

// 0x80..0x9F are the only bytes that differ from Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    // The identity fill comes first; the second loop then overwrites only the 32 slots from 0x80.
    for (int b = 0; b < 256; ++b) table[size_t(b)] = char16_t(b);
    for (int b = 0; b < 32; ++b) table[size_t(0x80 + b)] = kHighControls[b];
    return table;
}

constexpr std::array<char16_t, 256> kTable = MakeTable();

// Only the one-, two- and three-byte forms are written, since every caller passes a kTable entry,
// which is a char16_t. Example: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char ByteFromCodePoint(char32_t cp) {
    // Below 0x80 and from 0xA0 to 0xFF a code point equals its byte. Anything else is looked up
    // among the 32 entries, and one found nowhere becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
    for (int b = 0; b < 32; ++b)
        if (kHighControls[b] == cp) return char(0x80 + b);
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is
// malformed (bad lead or continuation byte, overlong form, surrogate, > U+10FFFF).
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    auto lead = uint8_t(s[i]);
    // A continuation byte (0x80..0xBF) in lead position gets length 0 and counts as malformed.
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > s.size()) return 0;
    // The lead's payload mask is 0x1F for two bytes, 0x0F for three and 0x07 for four.
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        auto c = uint8_t(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms fail here. Example: C0 80 decodes to 0, which is below the two-byte minimum
    // of 0x80.
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

char32_t CodePointFromWindows1252(uint8_t byte) {
    return kTable[byte];
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, kTable[uint8_t(c)]);
    return out;
}

std::string Windows1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        size_t length = DecodeUtf8(utf8, i, cp);
        // One '?' is written per bad byte, and decoding resumes at the very next byte.
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out += ByteFromCodePoint(cp);
            i += length;
        }
    }
    return out;
}

}  // namespace quill
