// The JSON form parsed within the bounds of the largest track's form, so
// that no input, however built, takes the tool deeper or further than that:
// nesting (the form has six levels), lists (none holds more than 500
// entries), keys of one object (none has more than 20; an object's keys are
// searched one by one), values in all (the largest form has about 1.5
// million) and keys given twice in one object are refused while parsing,
// each with its path.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/json_problems.h"
#include "text/json_support.h"

namespace quill::cli {

inline constexpr size_t kMaxJsonDepth = 8;
inline constexpr size_t kMaxJsonListEntries = 1000;
inline constexpr size_t kMaxJsonObjectKeys = 100;
inline constexpr size_t kMaxJsonValues = 2'000'000;

// Parses text into form. False, with the one problem in problems (a syntax
// error has no path), when it is no JSON or passes a bound; form is then
// partly built and to be thrown away. An allocation failure is reported as
// a problem too, never thrown.
bool ParseJsonBounded(std::string_view text, Json& form, JsonProblems& problems);

namespace testing_hooks {
// When 0 or more, the parse runs out of memory at that many values. Tests
// only; -1 (the default) parses normally.
extern long long g_jsonValuesBeforeNoMemory;
}  // namespace testing_hooks

}  // namespace quill::cli
