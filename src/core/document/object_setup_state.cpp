#include "core/document/object_setup_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

using F = ObjectSetupField;

const ConfigFieldSpec kSpecs[kObjectSetupFieldCount] = {
    {"ID1", 0, 255},          {"Detail", 0, 255},         {"Unk1", -32768, 32767},
    {"Y", -32768, 32767},     {"Angle X", -32768, 32767}, {"ID2", -32768, 32767},
    {"Unk 2", -32768, 32767}, {"Height", -32768, 32767},  {"Angle Y", -32768, 32767},
};

}  // namespace

const ConfigFieldSpec& ObjectSetupFieldSpec(ObjectSetupField field) {
    return kSpecs[int(field)];
}

ObjectSetupState ObjectSetupState::From(const CQuillandrixDoc& doc, int index) {
    ObjectSetupState state;
    state.m_index = index;
    if (index >= 0 && index < doc.m_objectSetupCount && index < kMaxObjectSetups)
        state.m_setup = doc.m_objectSetups[index];
    return state;
}

int64_t ObjectSetupState::Value(ObjectSetupField field) const {
    const ObjectSetup& s = m_setup;
    switch (field) {
        case F::Id1:
            return s.id1;
        case F::Detail:
            return s.detail;
        case F::Unk1:
            return s.unk1;
        case F::Y:
            return s.y;
        case F::AngleX:
            return s.angleX;
        case F::Id2:
            return s.id2;
        case F::Unk2:
            return s.unk2;
        case F::Height:
            return s.height;
        case F::AngleY:
            return s.angleY;
    }
    return 0;
}

bool ObjectSetupState::Set(ObjectSetupField field, int64_t value) {
    const ConfigFieldSpec& spec = kSpecs[int(field)];
    if (value < spec.low || value > spec.high) return false;
    ObjectSetup& s = m_setup;
    switch (field) {
        case F::Id1:
            s.id1 = uint8_t(value);
            break;
        case F::Detail:
            s.detail = uint8_t(value);
            break;
        case F::Unk1:
            s.unk1 = int16_t(value);
            break;
        case F::Y:
            s.y = int16_t(value);
            break;
        case F::AngleX:
            s.angleX = int16_t(value);
            break;
        case F::Id2:
            s.id2 = int16_t(value);
            break;
        case F::Unk2:
            s.unk2 = int16_t(value);
            break;
        case F::Height:
            s.height = int16_t(value);
            break;
        case F::AngleY:
            s.angleY = int16_t(value);
            break;
    }
    return true;
}

void ObjectSetupState::Step(ObjectSetupField field, int delta) {
    const ConfigFieldSpec& spec = kSpecs[int(field)];
    Set(field, StepField(spec, Value(field), delta));
}

bool ObjectSetupState::Changes(const CQuillandrixDoc& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectSetupCount || m_index >= kMaxObjectSetups) return true;
    const ObjectSetupState stored = From(doc, m_index);
    for (int f = 0; f < kObjectSetupFieldCount; ++f)
        if (stored.Value(F(f)) != Value(F(f))) return true;
    return false;
}

Outcome ObjectSetupState::Apply(CQuillandrixDoc& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectSetupCount || m_index >= kMaxObjectSetups)
        return Outcome{}.Fail("The object setup " + std::to_string(m_index) + " no longer exists.");
    doc.m_objectSetups[m_index] = m_setup;
    return {};
}

}  // namespace quill
