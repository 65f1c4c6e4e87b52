/*
 * Turns typed text into a field value checked against its kind's range, picks the refusal message
 * by kind, and wraps spin steps within the kind's bit width.
 */
#include "core/commands/command_fields.h"

#include "core/document/spin_math.h"
#include "core/document/value_text.h"

namespace quill {

namespace {

struct Limits {
    long long min, max;
};

Limits LimitsOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Byte:
            return {0, 255};
        case FieldKind::UnsignedWord:
            return {0, 65535};
        case FieldKind::SignedWord:
            break;
    }
    // SignedWord leaves the switch by break, so the signed range is also what any kind not listed
    // in the switch gets.
    return {-32768, 32767};
}

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseIntegerText(text);
}

std::string RangeMessage(const Limits& limits) {
    return EnterIntegerBetweenMessage(limits.min, limits.max);
}

}  // namespace

std::optional<std::string> ReadField(FieldKind kind, std::string_view text, int& value) {
    const Limits limits = LimitsOf(kind);
    const std::optional<long long> parsed = ParseInteger(text);
    if (!parsed) {
        // Unreadable text gets a message by kind: a byte shows its range, an unsigned word asks
        // for a positive integer, a signed word for any integer.
        if (kind == FieldKind::Byte) return RangeMessage(limits);
        if (kind == FieldKind::UnsignedWord) return std::string("Please enter a positive integer.");
        return std::string(kEnterIntegerMessage);
    }
    // A negative unsigned word gets the same message as unreadable text, not the range; e.g. -5 is
    // refused as not positive, while 70000 gets the 0..65535 range message.
    if (kind == FieldKind::UnsignedWord && *parsed < 0)
        return std::string("Please enter a positive integer.");
    if (*parsed < limits.min || *parsed > limits.max) return RangeMessage(limits);
    // value is written only after every check has passed, so a refusal leaves it untouched.
    value = static_cast<int>(*parsed);
    return std::nullopt;
}

int StepField(FieldKind kind, int value, int step) {
    // A byte wraps in 8 bits; both word kinds wrap in 16, treated as signed only for SignedWord.
    if (kind == FieldKind::Byte) return static_cast<int>(SpinWrapBits(value, step, 8, false));
    return static_cast<int>(SpinWrapBits(value, step, 16, kind == FieldKind::SignedWord));
}

std::string FieldText(int value) {
    return std::to_string(value);
}

}  // namespace quill
