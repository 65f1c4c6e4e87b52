// The value fields of the command editors: what a typed text may hold, the
// message a refused text gets, and how a spin step wraps. Every field is
// checked against its slot in the command record, so a value is refused
// rather than cut to the bits the slot has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

enum class FieldKind {
    Byte,          // 0..255: "Please enter an integer between 0 and 255."
    UnsignedWord,  // 0..65535: "Please enter a positive integer.", or the range above 65535
    SignedWord,    // -32768..32767: "Please enter an integer.", or the range outside
};

// A field that could not be read: which one (the editor's own numbering) and
// the message shown for it.
struct FieldRefusal {
    int field = -1;
    std::string message;
};

// Reads text into value; on refusal returns the message and leaves value alone.
std::optional<std::string> ReadField(FieldKind kind, std::string_view text, int& value);

// The value after one spin step of the given size, wrapped within the field.
int StepField(FieldKind kind, int value, int step);

// The text a field shows for a value.
std::string FieldText(int value);

}  // namespace quill
