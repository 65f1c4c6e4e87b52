// What the "CC Line Config" dialog works on: a copy of the computer-car
// line's header values.
#pragma once

#include <cstdint>

#include "core/document/config_field_spec.h"
#include "core/document/outcome.h"
#include "core/document/record_field.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

enum class CcLineConfigField { StartX, StartXHigh, StartY, Unk1, Unk2, Unk3, Unk4 };
inline constexpr int kCcLineConfigFieldCount = 7;

const ConfigFieldSpec& CcLineConfigFieldSpec(CcLineConfigField field);

class CcLineConfigState {
public:
    static CcLineConfigState From(const CQuillandrixDoc& doc);

    int64_t Value(CcLineConfigField field) const;
    // A typed value inside the field's range; others are refused (false).
    bool Set(CcLineConfigField field, int64_t value);
    // A spin step, wrapping in 8 bits for "Start X" and "Start X High?",
    // in 16 bits for the others.
    void Step(CcLineConfigField field, int delta);

    Outcome Apply(TrackData& track) const;
    const CcLineHeader& Header() const { return m_header; }

private:
    CcLineHeader m_header;
};

}  // namespace quill
