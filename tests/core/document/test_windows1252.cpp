// The Windows-1252 <-> UTF-8 conversion.
#include <gtest/gtest.h>

#include "core/document/windows1252.h"

namespace quill {
namespace {

TEST(Windows1252, DecodesTheCodePage) {
    struct Case {
        uint8_t byte;
        char32_t cp;
    };
    const Case cases[] = {{0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
                          {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019},
                          {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xB0, 0x00B0}, {0xFF, 0x00FF}};
    for (const Case& k : cases) EXPECT_EQ(CodePointFromWindows1252(k.byte), k.cp) << int(k.byte);
    EXPECT_EQ(Utf8FromWindows1252("\xB0\x80\x9D!"), "\xC2\xB0\xE2\x82\xAC\xC2\x9D!");
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(all)), all);
}

TEST(Windows1252, UnknownCharactersAndBrokenUtf8BecomeQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"\xE2\x82\xAC", "\x80"},   // euro sign
        {"\xE4\xB8\xAD", "?"},      // a CJK character
        {"\xF0\x9F\x98\x80", "?"},  // outside the BMP
        {"\xC2\x85", "?"},          // a C1 control the code page does not hold
        {"\xC3", "?"},              // cut short
        {"\xC0\xAF", "??"},         // overlong
        {"\xED\xA0\x80", "???"},    // a surrogate
        {"a\xFF"
         "b",
         "a?b"},  // not UTF-8 at all
    };
    for (const Case& k : cases) EXPECT_EQ(Windows1252FromUtf8(k.utf8), k.bytes);
}

}  // namespace
}  // namespace quill
