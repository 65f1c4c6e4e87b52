/*
 * Parses a whole text as one signed 64-bit integer, decimal or 0x-hexadecimal, and rejects stray
 * characters and overflow; the second overload adds a low..high bound.
 */
#include "text/number_text.h"

namespace quill::cli {

std::optional<int64_t> ParseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    unsigned base = 10;
    // Requiring more than two characters lets a bare "0x" fall through as decimal, where 'x' then
    // fails.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    // Magnitudes up to 2^63, so that the most negative value fits too.
    constexpr uint64_t kLimit = uint64_t(1) << 63;
    uint64_t magnitude = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = unsigned(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = unsigned(c - 'A' + 10);
        else
            return std::nullopt;
        // This tests magnitude * base + digit <= 2^63 without forming the product. It lets
        // "9223372036854775808" through, and that text is accepted only with a minus sign.
        if (magnitude > (kLimit - digit) / base) return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    // 2^63 cannot be negated as an int64_t, so that magnitude maps straight to INT64_MIN; without
    // a sign it is one past INT64_MAX.
    if (negative) return magnitude == kLimit ? INT64_MIN : -int64_t(magnitude);
    if (magnitude == kLimit) return std::nullopt;
    return int64_t(magnitude);
}

std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high) {
    std::optional<int64_t> value = ParseInteger(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace quill::cli
