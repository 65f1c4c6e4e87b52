// Small JSON helpers shared by the tool's commands: texts from the file's
// Windows-1252 bytes, hex strings, and printing with a stable layout that
// scripts can diff.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quill::cli {

using Json = nlohmann::ordered_json;

// The bytes decoded as Windows-1252 (see core/document/windows1252.h).
Json JsonText(std::string_view bytes);
// A NUL-terminated text in a fixed buffer of `capacity` bytes; never reads
// past the buffer when the NUL is missing.
Json JsonFixedText(const char* buffer, size_t capacity);

// Lowercase hex digits, two per byte.
std::string HexString(const uint8_t* data, size_t size);

// The first `count` values of an array, each as its own JSON number (the
// element type keeps its signedness).
template <typename T>
Json JsonArray(const T* values, size_t count) {
    Json array = Json::array();
    for (size_t i = 0; i < count; ++i) array.push_back(values[i]);
    return array;
}

// Two-space indentation, one member per line, arrays of plain values on one
// line ("[1, 2, 3]"), a newline at the end. Strings are escaped by the
// library; text is UTF-8.
std::string PrintJson(const Json& value);

}  // namespace quill::cli
