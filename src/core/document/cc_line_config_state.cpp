#include "core/document/cc_line_config_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

using F = CcLineConfigField;

const ConfigFieldSpec kSpecs[kCcLineConfigFieldCount] = {
    {"Start X", 0, 255},     {"Start X High?", 0, 255}, {"Start Y", -32768, 32767}, {"Unk1", -32768, 32767},
    {"Unk2", -32768, 32767}, {"Unk3", -32768, 32767},   {"Unk4", -32768, 32767},
};

}  // namespace

const ConfigFieldSpec& CcLineConfigFieldSpec(CcLineConfigField field) {
    return kSpecs[int(field)];
}

CcLineConfigState CcLineConfigState::From(const CQuillandrixDoc& doc) {
    CcLineConfigState state;
    state.m_header = doc.m_ccLineHeader;
    return state;
}

int64_t CcLineConfigState::Value(CcLineConfigField field) const {
    switch (field) {
        case F::StartX:
            return m_header.startX;
        case F::StartXHigh:
            return m_header.startXHigh;
        case F::StartY:
            return m_header.startY;
        case F::Unk1:
            return m_header.unk1;
        case F::Unk2:
            return m_header.unk2;
        case F::Unk3:
            return m_header.unk3;
        case F::Unk4:
            return m_header.unk4;
    }
    return 0;
}

bool CcLineConfigState::Set(CcLineConfigField field, int64_t value) {
    const ConfigFieldSpec& spec = kSpecs[int(field)];
    if (value < spec.low || value > spec.high) return false;
    switch (field) {
        case F::StartX:
            m_header.startX = uint8_t(value);
            break;
        case F::StartXHigh:
            m_header.startXHigh = uint8_t(value);
            break;
        case F::StartY:
            m_header.startY = int16_t(value);
            break;
        case F::Unk1:
            m_header.unk1 = int16_t(value);
            break;
        case F::Unk2:
            m_header.unk2 = int16_t(value);
            break;
        case F::Unk3:
            m_header.unk3 = int16_t(value);
            break;
        case F::Unk4:
            m_header.unk4 = int16_t(value);
            break;
    }
    return true;
}

void CcLineConfigState::Step(CcLineConfigField field, int delta) {
    const ConfigFieldSpec& spec = kSpecs[int(field)];
    Set(field, StepField(spec, Value(field), delta));
}

Outcome CcLineConfigState::Apply(CQuillandrixDoc& doc) const {
    doc.m_ccLineHeader = m_header;
    return {};
}

}  // namespace quill
