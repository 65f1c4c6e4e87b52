// Numbers as the dialogs show and read them: typed integers validated with the
// messages users know from every dialog of the editor, and angle words shown
// in degrees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

inline constexpr const char* kEnterIntegerMessage = "Please enter an integer.";
// "Please enter an integer between <first> and <last>."
std::string EnterIntegerBetweenMessage(int64_t first, int64_t last);

// A typed integer: optional spaces, an optional sign, decimal digits, optional
// spaces; nothing else. Values past 64 bits are not integers here.
std::optional<int64_t> ParseIntegerText(std::string_view text);

// A field that takes first..last: the value, or the message to show (and the
// field keeps the focus). Text that is no integer gets kEnterIntegerMessage,
// an integer outside the range EnterIntegerBetweenMessage(first, last).
struct IntegerField {
    std::optional<int64_t> value;
    std::string message;
};
IntegerField ReadIntegerField(std::string_view text, int64_t first, int64_t last);

// ⌊units × 549.31640625⌋ × 0.00001: an angle word (or a sum of them, such as a
// sector's total turn) in degrees, cut down towards minus infinity to five
// decimals. Curvature 120 gives 0.65917, -1 gives -0.0055.
double DegreesCut(int64_t units);
// A value in the shortest decimal form with at most 15 significant digits.
std::string ShortestDecimal(double value);
// DegreesCut(units) as the dialogs show it: "0.65917", "-0.0055", "90".
std::string DegreeText(int64_t units);

}  // namespace quill
