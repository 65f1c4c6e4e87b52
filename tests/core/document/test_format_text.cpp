/*
 * Checks two text helpers: HexText writes 0x and uppercase digits, zero-padded or cut to the count
 * asked, and EscapeControlBytes spells out control bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/document/format_text.h"

namespace quill {
namespace {

TEST(FormatText, HexTextPadsAndKeepsOnlyTheDigitsAskedFor) {
    struct Case {
        uint32_t value;
        int digits;
        const char* text;
    };
    // 0x12345 at 4 digits keeps the low four, 0x2345; a count of 0 still gives one digit, and 12
    // pads no further than 8.
    const Case cases[] = {
        {0xC5, 2, "0xC5"},      {0xC5, 4, "0x00C5"},  {0x1FF, 2, "0xFF"}, {0xDEADBEEF, 8, "0xDEADBEEF"},
        {0x12345, 4, "0x2345"}, {0, 8, "0x00000000"}, {0xAB, 0, "0xB"},   {0xDEADBEEF, 12, "0xDEADBEEF"},
    };
    for (const Case& c : cases) EXPECT_EQ(HexText(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(FormatText, ControlBytesAreWrittenOut) {
    EXPECT_EQ(EscapeControlBytes("a\nb\tc\x1b\x7f"), "a\\nb\\tc\\u001b\\u007f");
    // The byte 0xE9, above 0x7F, passes through unescaped.
    EXPECT_EQ(EscapeControlBytes("caf\xe9"), "caf\xe9");
}

}  // namespace
}  // namespace quill
