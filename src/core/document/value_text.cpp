/*
 * Reads integers typed into fields and turns angle words into degree text. Parsing trims
 * surrounding whitespace, accepts one leading plus sign and needs the whole rest of the text to be
 * a base-10 number. ReadIntegerField adds an inclusive range check, returning a message instead of
 * a value on failure. Degree text is cut, not rounded, to five decimals.
 */
#include "core/document/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quill {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string EnterIntegerBetweenMessage(int64_t first, int64_t last) {
    return "Please enter an integer between " + std::to_string(first) + " and " + std::to_string(last) + ".";
}

// Input " +42 " gives 42. "+-5" is refused even though from_chars would take the minus. Empty
// text, trailing characters as in "12a", and values outside int64_t all give nullopt.
std::optional<int64_t> ParseIntegerText(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

IntegerField ReadIntegerField(std::string_view text, int64_t first, int64_t last) {
    std::optional<int64_t> value = ParseIntegerText(text);
    if (!value) return {std::nullopt, kEnterIntegerMessage};
    // Both bounds are inclusive: a value equal to first or last is accepted.
    if (*value < first || *value > last) return {std::nullopt, EnterIntegerBetweenMessage(first, last)};
    return {value, {}};
}

// floor works in hundred-thousandths of a degree and rounds toward minus infinity. One unit is
// 549.316…, which floors to 549 and gives 0.00549; minus one unit gives -0.0055; 16384 units give
// exactly 90.
double DegreesCut(int64_t units) {
    // 549.31640625 = 100000 * 360 / 65536 is exact in binary, so the product is
    // exact for every angle word and the floor cuts exactly.
    return std::floor(double(units) * 549.31640625) * 0.00001;
}

// %.15g keeps at most 15 significant digits and drops trailing zeros, so the rounding noise from
// multiplying by 0.00001 disappears and 0.00549 prints as "0.00549". 32 characters hold any double
// printed this way.
std::string ShortestDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string DegreeText(int64_t units) {
    return ShortestDecimal(DegreesCut(units));
}

}  // namespace quill
