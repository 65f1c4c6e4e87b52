/*
 * Builds the dotted and indexed paths used in problem messages, renders short JSON previews for
 * them, and checks values against the shapes the form expects. Each JsonFieldReader check records
 * a problem through Problem under the path it is given and returns false or an empty optional, so
 * callers extend the path with MemberPath and ElementPath as they descend. Quoted values go
 * through ShortJson, which caps the preview at 40 bytes without splitting a UTF-8 character. Text
 * also converts a string to Windows-1252 bytes and refuses what that code page cannot hold.
 */
#include "text/json_fields.h"

#include <algorithm>

#include "core/document/windows1252.h"

namespace quill::cli {

// The root has an empty path, so a top-level key gets no leading dot: ("", "units") gives units,
// and ("units[3]", "x") gives units[3].x.
std::string MemberPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Appended with no separator, so the root array's entries are [0], [1] and so on.
std::string ElementPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

namespace {

// Compact JSON of at most a few levels: the form may come nested any depth
// deep, and a message needs only its start.
void Preview(const Json& value, int depth, size_t enough, std::string& out) {
    // Stops adding once past enough bytes; ShortJson cuts the text, so overshooting here only
    // costs a little work.
    if (out.size() > enough) return;
    if (!value.is_structured()) {
        // Scalars are dumped compact, with invalid UTF-8 in strings replaced rather than thrown
        // on.
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const bool object = value.is_object();
    out += object ? "{" : "[";
    // At depth 0 a non-empty container shows as {...} or [...], an empty one as {} or [].
    if (!value.empty() && depth == 0) out += "...";
    if (depth > 0) {
        bool first = true;
        // The loop also ends once the output passes enough; the closing bracket still follows and
        // is cut away later.
        for (auto it = value.begin(); it != value.end() && out.size() <= enough; ++it) {
            if (!first) out += ",";
            first = false;
            // The key is dumped as a JSON string, so it gets its quotes and escapes.
            if (object) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ":";
            Preview(*it, depth - 1, enough, out);
        }
    }
    out += object ? "}" : "]";
}

}  // namespace

std::string ShortJson(const Json& value) {
    constexpr size_t kShown = 40;
    std::string text;
    // Shows three levels of nesting: [[[[1]]]] previews as [[[[...]]]].
    Preview(value, 3, kShown, text);
    // The cut backs up to a byte that starts a UTF-8 sequence, so a multibyte character is dropped
    // whole and the text keeps at most 40 bytes before the ellipsis.
    if (text.size() > kShown) {
        size_t cut = kShown;
        while (cut > 0 && (uint8_t(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 sequence
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// Reports every missing required key and every unknown key rather than stopping at the first; the
// return tells only whether value was an object, so callers learn of bad keys from the problems.
bool JsonFieldReader::Object(const Json& value, const std::string& path,
                             std::initializer_list<std::string_view> required,
                             std::initializer_list<std::string_view> optional) {
    if (!value.is_object()) {
        Problem(path, ShortJson(value) + " is not an object");
        return false;
    }
    for (std::string_view key : required)
        if (!Find(value, key)) Problem(MemberPath(path, key), "missing");
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        // Keys match exactly, with no case folding.
        auto is = [&](std::string_view k) { return k == key; };
        if (std::none_of(required.begin(), required.end(), is) &&
            std::none_of(optional.begin(), optional.end(), is))
            Problem(MemberPath(path, key), "unknown key");
    }
    return true;
}

const Json* JsonFieldReader::Find(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An array longer than capacity is refused whole, before any entry is read.
bool JsonFieldReader::Array(const Json& value, const std::string& path, size_t capacity) {
    if (!value.is_array()) {
        Problem(path, ShortJson(value) + " is not an array");
        return false;
    }
    if (value.size() > capacity) {
        Problem(path, std::to_string(value.size()) + " entries; there is room for at most " +
                          std::to_string(capacity));
        return false;
    }
    return true;
}

bool JsonFieldReader::ArrayOfSize(const Json& value, const std::string& path, size_t size,
                                  std::string_view noun, const std::string& rule) {
    if (!value.is_array()) {
        Problem(path, ShortJson(value) + " is not an array");
        return false;
    }
    // An empty rule gives the default explanation: 3 entries where 4 belong, with noun "points",
    // reads "3 points; exactly 4 belong here".
    if (value.size() != size) {
        Problem(path, std::to_string(value.size()) + " " + std::string(noun) + "; " +
                          (rule.empty() ? "exactly " + std::to_string(size) + " belong here" : rule));
        return false;
    }
    return true;
}

// Non-negative integers from the parser are unsigned and negative ones signed, so both kinds are
// checked; a float such as 1.0 is refused as not an integer.
std::optional<int64_t> JsonFieldReader::Integer(const Json& value, const std::string& path, int64_t low,
                                                int64_t high) {
    const std::string range = " is outside " + std::to_string(low) + ".." + std::to_string(high);
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        // Comparing as unsigned first keeps a value above the int64 range from wrapping into it;
        // past this test v is at most high, so the cast is exact. With a negative high every
        // unsigned value fails: 0 fails the low test, anything larger the high one.
        if (v > uint64_t(std::max<int64_t>(high, 0)) || int64_t(v) < low) {
            Problem(path, std::to_string(v) + range);
            return std::nullopt;
        }
        return int64_t(v);
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < low || v > high) {
            Problem(path, std::to_string(v) + range);
            return std::nullopt;
        }
        return v;
    }
    Problem(path, ShortJson(value) + " is not an integer");
    return std::nullopt;
}

// Only JSON true or false passes; 0 and 1 are refused.
std::optional<bool> JsonFieldReader::Bool(const Json& value, const std::string& path) {
    if (value.is_boolean()) return value.get<bool>();
    Problem(path, ShortJson(value) + " is not true or false");
    return std::nullopt;
}

std::optional<std::string> JsonFieldReader::Text(const Json& value, const std::string& path, size_t maxBytes,
                                                 std::string_view forbidden) {
    if (!value.is_string()) {
        Problem(path, ShortJson(value) + " is not a text");
        return std::nullopt;
    }
    const std::string& utf8 = value.get_ref<const std::string&>();
    // The result is returned as Windows-1252 bytes, so maxBytes counts code-page bytes: é is two
    // bytes in UTF-8 but one here.
    std::string bytes = Windows1252FromUtf8(utf8);
    // The conversion turns what the code page cannot hold into '?': then it does not come back.
    if (Utf8FromWindows1252(bytes) != utf8) {
        Problem(path, ShortJson(value) + " has a character outside Windows-1252");
        return std::nullopt;
    }
    // A JSON string may carry an escaped NUL, which the converted bytes keep.
    if (bytes.find('\0') != std::string::npos) {
        Problem(path, ShortJson(value) + " contains a NUL character");
        return std::nullopt;
    }
    // The message names the first character of forbidden that occurs, in the order forbidden lists
    // them.
    for (char c : forbidden) {
        if (bytes.find(c) != std::string::npos) {
            Problem(path, ShortJson(value) + " contains '" + std::string(1, c) +
                              "', which the file uses as a mark");
            return std::nullopt;
        }
    }
    // Length is checked last, so a text both too long and holding a refused character is reported
    // for the character.
    if (bytes.size() > maxBytes) {
        Problem(path, std::to_string(bytes.size()) + " bytes; at most " + std::to_string(maxBytes) + " fit");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quill::cli
