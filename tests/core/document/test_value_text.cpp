/*
 * Checks three helpers. ReadIntegerField turns typed text into an optional integer plus a dialog
 * message, DegreeText formats angle units as degrees, and SpinWrapBits, SpinWrapRange and
 * SpinClamp give the value after a spin-control step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/document/spin_math.h"
#include "core/document/value_text.h"

namespace quill {
namespace {

TEST(ValueText, TypedIntegersAreReadWithTheDialogsMessages) {
    struct Case {
        const char* text;
        int64_t first, last;
        int64_t value;  // when valid
        const char* message;
    };
    // Surrounding spaces and a leading '+' are accepted. An empty text, trailing letters, a
    // decimal point, a space after the sign, two signs, a hex prefix or a number too big for the
    // type all get the plain message. Only a well-formed integer outside first..last gets the
    // message that names the bounds.
    const Case cases[] = {
        {"42", 0, 255, 42, ""},
        {"  -7 ", -10, 10, -7, ""},
        {"+12", 0, 20, 12, ""},
        {"", 0, 10, 0, "Please enter an integer."},
        {"12a", 0, 100, 0, "Please enter an integer."},
        {"1.5", 0, 10, 0, "Please enter an integer."},
        {"- 5", -10, 10, 0, "Please enter an integer."},
        {"+-5", -10, 10, 0, "Please enter an integer."},
        {"0x10", 0, 100, 0, "Please enter an integer."},
        {"99999999999999999999", 0, 100, 0, "Please enter an integer."},
        {"256", 0, 255, 0, "Please enter an integer between 0 and 255."},
        {"-32769", -32768, 32767, 0, "Please enter an integer between -32768 and 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IntegerField field = ReadIntegerField(c.text, c.first, c.last);
        EXPECT_EQ(field.message, c.message);
        // An empty message means the field is valid and carries a value. Any message means it
        // carries none.
        if (*c.message == 0) {
            ASSERT_TRUE(field.value);
            EXPECT_EQ(*field.value, c.value);
        } else {
            EXPECT_FALSE(field.value);
        }
    }
}

TEST(ValueText, DegreesAreCutDownToFiveDecimals) {
    EXPECT_EQ(DegreeText(120), "0.65917");
    EXPECT_EQ(DegreeText(1200), "6.59179");  // 120 over ten units: the total turn
    EXPECT_EQ(DegreeText(-1), "-0.0055");    // -549.3164 is cut down to -550
    EXPECT_EQ(DegreeText(16384), "90");
    EXPECT_EQ(DegreeText(0), "0");
    EXPECT_EQ(DegreeText(-32768), "-180");
    EXPECT_EQ(DegreeText(32767), "179.9945");
}

// SpinWrapBits wraps the stepped value modulo 2^bits into the signed or unsigned range. For
// example, -32768 - 2048 = -34816, and adding 65536 gives 30720. Likewise 65535 + 16 = 65551 wraps
// to 15.
TEST(SpinMath, WrapsAtTheFieldWidthWithinARangeOrStops) {
    EXPECT_EQ(SpinWrapBits(255, 1, 8, false), 0);
    EXPECT_EQ(SpinWrapBits(0, -1, 8, false), 255);
    EXPECT_EQ(SpinWrapBits(32767, 1, 16, true), -32768);
    EXPECT_EQ(SpinWrapBits(-32768, -2048, 16, true), 30720);
    EXPECT_EQ(SpinWrapBits(65535, 16, 16, false), 15);
    EXPECT_EQ(SpinWrapBits(0xFFFFFFFF, 1, 32, false), 0);
    EXPECT_EQ(SpinWrapBits(0, -1, 32, false), 0xFFFFFFFF);
    EXPECT_EQ(SpinWrapBits(std::numeric_limits<int32_t>::max(), 1, 32, true),
              std::numeric_limits<int32_t>::min());

    // A position on a track of 100 units: below 0 gives 99, 100 or more gives 0.
    EXPECT_EQ(SpinWrapRange(0, -1, 0, 99), 99);
    // SpinWrapRange does not wrap modulo. A result below first snaps to last, so 10 - 2048 gives
    // 99, not 10 - 2048 + 100k. Within the range it simply adds, as 50 + 16 = 66 shows.
    EXPECT_EQ(SpinWrapRange(10, -2048, 0, 99), 99);
    EXPECT_EQ(SpinWrapRange(99, 1, 0, 99), 0);
    EXPECT_EQ(SpinWrapRange(50, 16, 0, 99), 66);
    EXPECT_EQ(SpinWrapRange(5, 1, 0, -1), 0);  // a track without units

    // SpinClamp stops at the bounds instead of wrapping: 1 - 1 stays at 1, and 126 + 4 gives 127.
    EXPECT_EQ(SpinClamp(1, -1, 1, 127), 1);
    EXPECT_EQ(SpinClamp(126, 4, 1, 127), 127);
    EXPECT_EQ(SpinClamp(10, 1, 1, 127), 11);
}

}  // namespace
}  // namespace quill
