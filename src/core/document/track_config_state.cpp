/*
 * Holds the Track Config dialog's working copy of the track header and keeps its kerb fields
 * consistent. A table of accessors gives each field its range, getter and setter; Set and Step go
 * through it, then re-derive the kerb-colour count from "Kerb defs" or "Kerb defs" from the count.
 * From loads the state; Apply validates it and writes the header back into a track.
 */
#include "core/document/track_config_state.h"

#include <algorithm>

#include "core/document/header_flags_conversion.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_writer.h"
#include "core/document/value_text.h"

namespace quill {

namespace {

using F = TrackConfigField;

constexpr int64_t kS16Low = -32768, kS16High = 32767;
using H = TrackHeader;

// Kerb colours 1 to 4 are shown signed, 5 to 8 as the reader takes them.
template <int k>
constexpr RecordField<TrackHeader> KerbColour(const char* label, int64_t low, int64_t high) {
    // The template parameter fixes the colour slot, so each entry gets its own captureless getter
    // and setter; reading colours 1 to 4 through int16_t turns a stored 65535 into -1, while the
    // setter keeps the low 16 bits either way.
    return {{label, low, high},
            [](const H& h) -> int64_t {
                return k < 4 ? int64_t(int16_t(h.kerbColours[k])) : int64_t(h.kerbColours[k]);
            },
            [](H& h, int64_t v) { h.kerbColours[k] = uint16_t(v); }};
}

// Rows must follow the order of TrackConfigField, since every lookup indexes this array with the
// enum's value.
const RecordField<TrackHeader> kFields[kTrackConfigFieldCount] = {
    FieldOf<&H::startX>("Start X", kS16Low, kS16High),
    FieldOf<&H::startY>("Start Y", kS16Low, kS16High),
    FieldOf<&H::startZ>("Start Z", kS16Low, kS16High),
    FieldOf<&H::startAngle>("Start angle", kS16Low, kS16High),
    FieldOf<&H::startGradient>("Start gradient", kS16Low, kS16High),
    FieldOf<&H::startWidth>("Start width", 0, 65535),
    FieldOf<&H::beginLeftVerge>("Begin Left Verge", 0, 255),
    FieldOf<&H::beginRightVerge>("Begin Right Verge", 0, 255),
    FieldOf<&H::pole>("Pole", 0, 65535),
    FieldOf<&H::flags>("Pitside", 0, 65535),
    FieldOf<&H::kerbDefinitions>("Kerb defs", 0, 65535),
    KerbColour<0>("Kerb1", kS16Low, kS16High),
    KerbColour<1>("Kerb2", kS16Low, kS16High),
    KerbColour<2>("Kerb3", kS16Low, kS16High),
    KerbColour<3>("Kerb4", kS16Low, kS16High),
    KerbColour<4>("Kerb5", 1, 255),
    KerbColour<5>("Kerb6", 1, 255),
    KerbColour<6>("Kerb7", 1, 255),
    KerbColour<7>("Kerb8", 1, 255),
};

// The colour that marks a set of kerb colours beginning and ending with it.
constexpr int kEnclosingColour = 31;
constexpr uint16_t kPitBits = kFlagPitsLeftA | kFlagPitsLeftB;

int KerbIndex(F field) {
    return int(field) - int(F::Kerb1);
}

}  // namespace

const ConfigFieldSpec& TrackConfigFieldSpec(TrackConfigField field) {
    return kFields[int(field)].spec;
}

TrackConfigState TrackConfigState::From(const CQuillandrixDoc& doc) {
    TrackConfigState state;
    state.m_header = doc.m_trackHeader;
    state.SelectFromKerbDefinitions();
    // Starting the warned count at the opened count keeps TakeTypedKerbWarning silent until a
    // typed "Kerb defs" selects another number.
    state.m_warnedKerbCount = state.m_kerbCount;
    if (doc.m_trackSectorCount > 0) {
        state.m_hasFirstSector = true;
        state.m_firstSector.length = doc.m_trackSectors[0].length;
        state.m_firstSector.commandCount = doc.m_trackSectors[0].commandCount;
    }
    return state;
}

int64_t TrackConfigState::Value(TrackConfigField field) const {
    return kFields[int(field)].get(m_header);
}

void TrackConfigState::Store(TrackConfigField field, int64_t value) {
    kFields[int(field)].set(m_header, value);
}

bool TrackConfigState::Set(TrackConfigField field, int64_t value) {
    const ConfigFieldSpec& spec = kFields[int(field)].spec;
    if (value < spec.low || value > spec.high) return false;
    Store(field, value);
    // An enclosing colour in Kerb1 adds one definition and copies itself to the last enabled slot,
    // so a change of Kerb1 must re-derive "Kerb defs".
    if (field == F::KerbDefs) SelectFromKerbDefinitions();
    if (field == F::Kerb1) DeriveKerbDefinitions();
    return true;
}

void TrackConfigState::Step(TrackConfigField field, int delta) {
    const ConfigFieldSpec& spec = kFields[int(field)].spec;
    const int64_t value = Value(field);
    // A kerb colour 5 to 8 still at 0 (the file carried none) steps to the
    // nearest end of its range.
    if (value < spec.low || value > spec.high) {
        Set(field, delta > 0 ? spec.low : spec.high);
        return;
    }
    Set(field, StepField(spec, value, delta));
}

PitSide TrackConfigState::Side() const {
    const uint16_t bits = m_header.flags & kPitBits;
    if (bits == kPitBits) return PitSide::Left;
    if (bits == 0) return PitSide::Right;
    return PitSide::Neither;
}

void TrackConfigState::ChoosePitSide(PitSide side) {
    if (side == PitSide::Left) m_header.flags |= kPitBits;
    // PitSide::Neither leaves the flags alone, so a file with only one pit bit keeps it until Left
    // or Right is chosen.
    if (side == PitSide::Right) m_header.flags &= uint16_t(~kPitBits);
}

std::string TrackConfigState::ChooseKerbCount(int count) {
    if (count != 4 && count != 6 && count != 8) return {};
    m_kerbCount = m_warnedKerbCount = count;
    DeriveKerbDefinitions();
    return FirstSectorKerbWarning(count, m_hasFirstSector ? &m_firstSector : nullptr);
}

std::string TrackConfigState::TakeTypedKerbWarning() {
    if (m_kerbCount == m_warnedKerbCount) return {};
    m_warnedKerbCount = m_kerbCount;
    return FirstSectorKerbWarning(m_kerbCount, m_hasFirstSector ? &m_firstSector : nullptr);
}

bool TrackConfigState::KerbEnabled(int index) const {
    // With no count selected, the header's kerbColourCount is pulled into 4 to 8: a stored 0 still
    // enables four colours, a stored 12 all eight.
    const int count = m_kerbCount ? m_kerbCount : std::clamp<int>(m_header.kerbColourCount, 4, 8);
    return index >= 0 && index < count;
}

void TrackConfigState::SelectFromKerbDefinitions() {
    // The low byte counts colour pairs, and an enclosing Kerb1 takes one extra pair: 0x0003 with
    // Kerb1 = 31 gives 6 - 2 = 4 colours, without it 6. A result other than 4, 6 or 8 keeps the
    // previous selection.
    int n = 2 * (m_header.kerbDefinitions & 0xFF);
    if (int16_t(m_header.kerbColours[0]) == kEnclosingColour) n -= 2;
    if (n == 4 || n == 6 || n == 8) m_kerbCount = n;
}

void TrackConfigState::DeriveKerbDefinitions() {
    // With no number selected there is nothing to derive from; adding to
    // "Kerb defs" on every change of Kerb1 would make it grow without end.
    if (m_kerbCount == 0) return;
    // The inverse of SelectFromKerbDefinitions: 6 colours give 3, or 4 when Kerb1 is 31, which
    // also sets colour 6 to 31.
    m_header.kerbDefinitions = uint16_t(m_kerbCount / 2);
    if (int16_t(m_header.kerbColours[0]) == kEnclosingColour) {
        m_header.kerbDefinitions += 1;
        m_header.kerbColours[m_kerbCount - 1] = kEnclosingColour;
    }
}

bool TrackConfigState::Validate(Problem* problem) const {
    for (int f = 0; f < kTrackConfigFieldCount; ++f) {
        const F field = F(f);
        // Colours 5 to 8 are checked only when enabled, so a disabled colour left at 0 does not
        // fail validation.
        if (field >= F::Kerb5 && !KerbEnabled(KerbIndex(field))) continue;
        const ConfigFieldSpec& spec = kFields[f].spec;
        const int64_t value = Value(field);
        if (value >= spec.low && value <= spec.high) continue;
        if (problem) *problem = {field, EnterIntegerBetweenMessage(spec.low, spec.high)};
        return false;
    }
    return true;
}

Outcome TrackConfigState::Apply(TrackData& doc) const {
    Problem problem;
    if (!Validate(&problem)) return Outcome{}.Fail(problem.message);
    const uint8_t colourCount = m_kerbCount ? uint8_t(m_kerbCount) : doc.m_trackHeader.kerbColourCount;
    // The flags from before the copy go to ConvertToHeaderFlags with the track, so it sees both
    // the old and the new flags.
    const uint16_t flagsBefore = doc.m_trackHeader.flags;
    doc.m_trackHeader = m_header;
    doc.m_trackHeader.kerbColourCount = colourCount;
    return ConvertToHeaderFlags(doc, flagsBefore);
}

}  // namespace quill
