/*
 * ReadField turns a text into an int according to a FieldKind. On success it writes the value and
 * returns nothing; on refusal it returns the kind's message and leaves the int as it was.
 * StepField adds a spin step and wraps the result within the kind's range instead of stopping at
 * an end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/commands/command_fields.h"

namespace quill {
namespace {

// The messages differ by kind. Byte gives its range for any refusal, text included. UnsignedWord
// gives its range only to a number that parses but exceeds 65535; negatives, empty text and
// numbers too large to parse get the positive-integer message. SignedWord gives its range to
// numbers outside it and the plain integer message to text. Surrounding blanks and a leading '+'
// are accepted, while a blank inside the number is not.
TEST(CommandFields, EachKindTakesWhatItsSlotHoldsAndRefusesTheRestWithItsMessage) {
    const std::string byteRange = "Please enter an integer between 0 and 255.";
    const std::string wordRange = "Please enter an integer between 0 and 65535.";
    const std::string signedRange = "Please enter an integer between -32768 and 32767.";
    const std::string positive = "Please enter a positive integer.";
    const std::string integer = "Please enter an integer.";
    struct Case {
        FieldKind kind;
        const char* text;
        std::optional<int> value;  // nullopt: refused with message
        std::string message;
    };
    const Case cases[] = {
        {FieldKind::Byte, "0", 0, ""},
        {FieldKind::Byte, " 255 ", 255, ""},
        {FieldKind::Byte, "256", std::nullopt, byteRange},
        {FieldKind::Byte, "-1", std::nullopt, byteRange},
        {FieldKind::Byte, "x", std::nullopt, byteRange},
        {FieldKind::UnsignedWord, "65535", 65535, ""},
        // Wider than the 16-bit slot: refused, not cut to 4464.
        {FieldKind::UnsignedWord, "70000", std::nullopt, wordRange},
        {FieldKind::UnsignedWord, "99999999999999999999", std::nullopt, positive},
        {FieldKind::UnsignedWord, "-5", std::nullopt, positive},
        {FieldKind::UnsignedWord, "", std::nullopt, positive},
        {FieldKind::SignedWord, "-32768", -32768, ""},
        {FieldKind::SignedWord, "+32767", 32767, ""},
        {FieldKind::SignedWord, "32768", std::nullopt, signedRange},
        {FieldKind::SignedWord, "-40000", std::nullopt, signedRange},
        {FieldKind::SignedWord, "12a", std::nullopt, integer},
        {FieldKind::SignedWord, "-", std::nullopt, integer},
        {FieldKind::SignedWord, "1 2", std::nullopt, integer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // 1234 is a sentinel: a refusal must leave it unchanged.
        int value = 1234;
        const std::optional<std::string> refusal = ReadField(c.kind, c.text, value);
        if (c.value) {
            EXPECT_FALSE(refusal);
            EXPECT_EQ(value, *c.value);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(*refusal, c.message);
            EXPECT_EQ(value, 1234);  // untouched
        }
    }
}

TEST(CommandFields, SpinStepsWrapWithinTheField) {
    EXPECT_EQ(StepField(FieldKind::Byte, 255, 1), 0);
    EXPECT_EQ(StepField(FieldKind::Byte, 0, -1), 255);
    EXPECT_EQ(StepField(FieldKind::SignedWord, 32767, 1), -32768);
    // -32768 - 2048 is -34816, and adding 65536 wraps it to 30720. A step may carry the value
    // across the range more than once.
    EXPECT_EQ(StepField(FieldKind::SignedWord, -32768, -2048), 30720);
    EXPECT_EQ(StepField(FieldKind::SignedWord, 100, -16), 84);
    EXPECT_EQ(StepField(FieldKind::UnsignedWord, 65535, 1), 0);
}

}  // namespace
}  // namespace quill
