// One integer field of a record as a dialog edits it: its label and range,
// and how its value is read from and written to the record. A dialog state
// keeps a table of these, one per field, instead of a switch per accessor.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/document/config_field_spec.h"

namespace quill {

template <class Record>
struct RecordField {
    ConfigFieldSpec spec;
    int64_t (*get)(const Record&);
    void (*set)(Record&, int64_t);  // the value is inside spec's range
};

namespace record_field_detail {
template <class Record, class T>
Record RecordOf(T Record::*);
}  // namespace record_field_detail

// The field held by a data member: FieldOf<&Header::startX>("Start X", -32768, 32767).
template <auto Member>
constexpr auto FieldOf(const char* label, int64_t low, int64_t high) {
    using Record = decltype(record_field_detail::RecordOf(Member));
    using Value = std::remove_cvref_t<decltype(std::declval<Record&>().*Member)>;
    return RecordField<Record>{{label, low, high},
                               [](const Record& r) -> int64_t { return r.*Member; },
                               [](Record& r, int64_t v) { r.*Member = static_cast<Value>(v); }};
}

}  // namespace quill
