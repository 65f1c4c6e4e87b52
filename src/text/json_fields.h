// Reading values out of a parsed JSON form by path, each checked against the
// field it fills: integers within their type's range, texts in Windows-1252
// within their slot, objects with exactly the keys their form has, arrays
// within a capacity. Every problem is added to a JsonProblems with its path;
// a value that fails a check is not stored.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "text/json_problems.h"
#include "text/json_support.h"

namespace quill::cli {

// "trackSectors" + "length" -> "trackSectors.length"; at the top level the key alone.
std::string MemberPath(const std::string& path, std::string_view key);
// "cameras" + 3 -> "cameras[3]".
std::string ElementPath(const std::string& path, size_t index);
// A value as one short line for a message: compact JSON, cut after 40 characters.
std::string ShortJson(const Json& value);

class JsonFieldReader {
public:
    explicit JsonFieldReader(JsonProblems& problems) : m_problems(problems) {}

    void Problem(const std::string& path, const std::string& rule) { m_problems.Add(path, rule); }

    // True when value is an object; reports every required key it lacks and
    // every key that is neither required nor optional.
    bool Object(const Json& value, const std::string& path, std::initializer_list<std::string_view> required,
                std::initializer_list<std::string_view> optional = {});
    // The member, or nullptr when the object lacks it.
    static const Json* Find(const Json& object, std::string_view key);

    // True when value is an array of at most capacity elements.
    bool Array(const Json& value, const std::string& path, size_t capacity);
    // True when value is an array of exactly size elements. The refusal reads
    // "<count> <noun>; <rule>", the rule by default "exactly <size> belong here".
    bool ArrayOfSize(const Json& value, const std::string& path, size_t size, std::string_view noun,
                     const std::string& rule = {});

    std::optional<int64_t> Integer(const Json& value, const std::string& path, int64_t low, int64_t high);
    std::optional<bool> Bool(const Json& value, const std::string& path);
    // The text as Windows-1252 bytes: at most maxBytes of them, no NUL and
    // none of the characters in forbidden.
    std::optional<std::string> Text(const Json& value, const std::string& path, size_t maxBytes,
                                    std::string_view forbidden = {});

    // An integer field of type T (its range is the check).
    template <typename T>
    bool Read(const Json& value, const std::string& path, T& out) {
        std::optional<int64_t> v = Integer(value, path, int64_t(std::numeric_limits<T>::min()),
                                           int64_t(std::numeric_limits<T>::max()));
        if (v) out = T(*v);
        return v.has_value();
    }
    // The member key of object as a field of type T; false when it is missing
    // (Object() reported that) or out of range.
    template <typename T>
    bool Member(const Json& object, const std::string& path, std::string_view key, T& out) {
        const Json* value = Find(object, key);
        return value && Read(*value, MemberPath(path, key), out);
    }
    // The member key of object as an integer within low..high into out; false
    // when it is missing or out of range (out is left alone then).
    bool IntegerMember(const Json& object, const std::string& path, std::string_view key, int64_t low,
                       int64_t high, int64_t& out) {
        const Json* value = Find(object, key);
        std::optional<int64_t> v;
        if (value) v = Integer(*value, MemberPath(path, key), low, high);
        if (v) out = *v;
        return v.has_value();
    }
    // Every element of an array of exactly size integers of type T.
    template <typename T>
    bool Values(const Json& value, const std::string& path, T* out, size_t size) {
        if (!ArrayOfSize(value, path, size, "values")) return false;
        bool ok = true;
        for (size_t i = 0; i < size; ++i) ok = Read(value[i], ElementPath(path, i), out[i]) && ok;
        return ok;
    }

private:
    JsonProblems& m_problems;
};

}  // namespace quill::cli
