#include "core/commands/command_fields.h"

#include <charconv>
#include <limits>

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
    return {-32768, 32767};
}

std::optional<long long> ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    // A number too long for any field is still a number, just out of range.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<long long>::min()
                                   : std::numeric_limits<long long>::max();
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::string RangeMessage(const Limits& limits) {
    return "Please enter an integer between " + std::to_string(limits.min) + " and " +
           std::to_string(limits.max) + ".";
}

}  // namespace

std::optional<std::string> ReadField(FieldKind kind, std::string_view text, int& value) {
    const Limits limits = LimitsOf(kind);
    const std::optional<long long> parsed = ParseInteger(text);
    if (!parsed) {
        if (kind == FieldKind::Byte) return RangeMessage(limits);
        if (kind == FieldKind::UnsignedWord) return std::string("Please enter a positive integer.");
        return std::string("Please enter an integer.");
    }
    if (kind == FieldKind::UnsignedWord && *parsed < 0)
        return std::string("Please enter a positive integer.");
    if (*parsed < limits.min || *parsed > limits.max) return RangeMessage(limits);
    value = static_cast<int>(*parsed);
    return std::nullopt;
}

int StepField(FieldKind kind, int value, int step) {
    const Limits limits = LimitsOf(kind);
    const long long span = limits.max - limits.min + 1;
    long long shifted = (static_cast<long long>(value) + step - limits.min) % span;
    if (shifted < 0) shifted += span;
    return static_cast<int>(shifted + limits.min);
}

std::string FieldText(int value) {
    return std::to_string(value);
}

}  // namespace quill
