/*
 * Describes the nine object setup fields in one table of member accessors with their names and
 * ranges, and keeps a copy of one setup for the dialog. From copies the indexed setup, and Set and
 * Step change the copy within each field's range. Changes compares the copy field by field with
 * the document, and Apply writes it back only while the index still lies inside the document's
 * count.
 */
#include "core/document/object_setup_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

using S = ObjectSetup;

// Entries must follow the order of ObjectSetupField, because Value, Set, Step and
// ObjectSetupFieldSpec index this table by the enum's value.
const RecordField<ObjectSetup> kFields[kObjectSetupFieldCount] = {
    FieldOf<&S::id1>("ID1", 0, 255),
    FieldOf<&S::detail>("Detail", 0, 255),
    FieldOf<&S::unk1>("Unk1", -32768, 32767),
    FieldOf<&S::y>("Y", -32768, 32767),
    FieldOf<&S::angleX>("Angle X", -32768, 32767),
    FieldOf<&S::id2>("ID2", -32768, 32767),
    FieldOf<&S::unk2>("Unk 2", -32768, 32767),
    FieldOf<&S::height>("Height", -32768, 32767),
    FieldOf<&S::angleY>("Angle Y", -32768, 32767),
};

}  // namespace

const ConfigFieldSpec& ObjectSetupFieldSpec(ObjectSetupField field) {
    return kFields[int(field)].spec;
}

ObjectSetupState ObjectSetupState::From(const CQuillandrixDoc& doc, int index) {
    ObjectSetupState state;
    state.m_index = index;
    // An index outside the count leaves m_setup at its default. Changes then reports a change, and
    // Apply fails.
    if (index >= 0 && index < doc.m_objectSetupCount && index < kMaxObjectSetups)
        state.m_setup = doc.m_objectSetups[index];
    return state;
}

int64_t ObjectSetupState::Value(ObjectSetupField field) const {
    return kFields[int(field)].get(m_setup);
}

bool ObjectSetupState::Set(ObjectSetupField field, int64_t value) {
    const RecordField<ObjectSetup>& f = kFields[int(field)];
    if (value < f.spec.low || value > f.spec.high) return false;
    f.set(m_setup, value);
    return true;
}

void ObjectSetupState::Step(ObjectSetupField field, int delta) {
    // The stepped value goes through Set's range check, so a value outside the field's range
    // leaves the field as it was.
    Set(field, StepField(kFields[int(field)].spec, Value(field), delta));
}

bool ObjectSetupState::Changes(const CQuillandrixDoc& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectSetupCount || m_index >= kMaxObjectSetups) return true;
    const ObjectSetupState stored = From(doc, m_index);
    for (int f = 0; f < kObjectSetupFieldCount; ++f)
        if (stored.Value(ObjectSetupField(f)) != Value(ObjectSetupField(f))) return true;
    return false;
}

Outcome ObjectSetupState::Apply(TrackData& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectSetupCount || m_index >= kMaxObjectSetups)
        return Outcome{}.Fail("The object setup " + std::to_string(m_index) + " no longer exists.");
    doc.m_objectSetups[m_index] = m_setup;
    return {};
}

}  // namespace quill
