/*
 * Turns document bytes into JSON texts, formats bytes as hex, and prints a JSON value in a fixed
 * layout. PrintJson starts the recursive Print at indent 0. Print asks IsFlatArray whether an
 * array fits on one line and hands every key and scalar to Scalar, so the library does all the
 * escaping.
 */
#include "text/json_support.h"

#include <cstring>

#include "core/document/windows1252.h"

namespace quill::cli {

namespace {

std::string Scalar(const Json& value) {
    // Invalid UTF-8 cannot reach here through JsonText; replace rather than throw all the same.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty array also counts as flat, but Print handles empty arrays before it asks.
bool IsFlatArray(const Json& value) {
    for (const Json& element : value)
        if (element.is_structured()) return false;
    return true;
}

void Print(const Json& value, int indent, std::string& out) {
    // inner is the indentation one level deeper: {"a": {"b": 1}} prints "a" two spaces in and "b"
    // four.
    const std::string inner(size_t(indent + 2), ' ');
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            // A key is wrapped as a JSON string before Scalar sees it, so quotes and control
            // characters in keys come out escaped.
            out += inner + Scalar(Json(key)) + ": ";
            Print(member, indent + 2, out);
        }
        out += "\n" + std::string(size_t(indent), ' ') + "}";
    } else if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
        } else if (IsFlatArray(value)) {
            out += "[";
            for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Scalar(value[i]);
            out += "]";
        } else {
            out += "[\n";
            for (size_t i = 0; i < value.size(); ++i) {
                out += (i ? ",\n" : "") + inner;
                Print(value[i], indent + 2, out);
            }
            out += "\n" + std::string(size_t(indent), ' ') + "]";
        }
    } else {
        out += Scalar(value);
    }
}

}  // namespace

Json JsonText(std::string_view bytes) {
    return Json(Utf8FromWindows1252(bytes));
}

Json JsonFixedText(const char* buffer, size_t capacity) {
    // strnlen stops at capacity, so a buffer with no NUL gives all capacity bytes.
    return JsonText(std::string_view(buffer, strnlen(buffer, capacity)));
}

std::string HexString(const uint8_t* data, size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(2 * size, '0');
    for (size_t i = 0; i < size; ++i) {
        // The high nibble comes first, so the byte 0xA5 becomes "a5".
        hex[2 * i] = kDigits[data[i] >> 4];
        hex[2 * i + 1] = kDigits[data[i] & 0x0F];
    }
    return hex;
}

std::string PrintJson(const Json& value) {
    std::string out;
    Print(value, 0, out);
    out += "\n";
    return out;
}

}  // namespace quill::cli
