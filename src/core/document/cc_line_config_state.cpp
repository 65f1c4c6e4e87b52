/*
 * Keeps a copy of the document's computer-car line header for the dialog and reads and writes its
 * seven fields through a table that pairs each field with its label and range. From takes the
 * copy, Value, Set and Step work only on it, and Apply writes it back into the track.
 */
#include "core/document/cc_line_config_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

using H = CcLineHeader;

// Indexed by the enum's value, so the order must match CcLineConfigField; the ranges 0 to 255 and
// -32768 to 32767 are what make StepField wrap at 8 and 16 bits.
const RecordField<CcLineHeader> kFields[kCcLineConfigFieldCount] = {
    FieldOf<&H::startX>("Start X", 0, 255),        FieldOf<&H::startXHigh>("Start X High?", 0, 255),
    FieldOf<&H::startY>("Start Y", -32768, 32767), FieldOf<&H::unk1>("Unk1", -32768, 32767),
    FieldOf<&H::unk2>("Unk2", -32768, 32767),      FieldOf<&H::unk3>("Unk3", -32768, 32767),
    FieldOf<&H::unk4>("Unk4", -32768, 32767),
};

}  // namespace

const ConfigFieldSpec& CcLineConfigFieldSpec(CcLineConfigField field) {
    return kFields[int(field)].spec;
}

CcLineConfigState CcLineConfigState::From(const CQuillandrixDoc& doc) {
    CcLineConfigState state;
    state.m_header = doc.m_ccLineHeader;
    return state;
}

int64_t CcLineConfigState::Value(CcLineConfigField field) const {
    return kFields[int(field)].get(m_header);
}

bool CcLineConfigState::Set(CcLineConfigField field, int64_t value) {
    const RecordField<CcLineHeader>& f = kFields[int(field)];
    // Out-of-range input leaves the header unchanged; for example, 300 for "Start X" returns
    // false.
    if (value < f.spec.low || value > f.spec.high) return false;
    f.set(m_header, value);
    return true;
}

void CcLineConfigState::Step(CcLineConfigField field, int delta) {
    // The stepped value goes through Set, so it is refused like a typed one if it falls outside
    // the range.
    Set(field, StepField(kFields[int(field)].spec, Value(field), delta));
}

Outcome CcLineConfigState::Apply(TrackData& doc) const {
    // Copying the header cannot fail, so the Outcome carries no message.
    doc.m_ccLineHeader = m_header;
    return {};
}

}  // namespace quill
