// What the "Object Setup" dialog works on: a copy of the nine values of one
// object setup.
#pragma once

#include <cstdint>

#include "core/document/config_field_spec.h"
#include "core/document/outcome.h"
#include "core/document/record_field.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

enum class ObjectSetupField { Id1, Detail, Unk1, Y, AngleX, Id2, Unk2, Height, AngleY };
inline constexpr int kObjectSetupFieldCount = 9;

// "ID1" and "Detail" are bytes (0 to 255), the others signed 16-bit.
const ConfigFieldSpec& ObjectSetupFieldSpec(ObjectSetupField field);

class ObjectSetupState {
public:
    // The setup at `index` (which must exist).
    static ObjectSetupState From(const CQuillandrixDoc& doc, int index);

    int Index() const { return m_index; }
    int64_t Value(ObjectSetupField field) const;
    // A typed value inside the field's range; others are refused (false).
    bool Set(ObjectSetupField field, int64_t value);
    // A spin step: the bytes wrap within 0 to 255, the others within 16 bits.
    void Step(ObjectSetupField field, int delta);

    // Whether storing would change the document's setup.
    bool Changes(const CQuillandrixDoc& doc) const;
    // Stores the values back; fails when the setup no longer exists.
    Outcome Apply(TrackData& track) const;
    const ObjectSetup& Setup() const { return m_setup; }

private:
    int m_index = 0;
    ObjectSetup m_setup;
};

}  // namespace quill
