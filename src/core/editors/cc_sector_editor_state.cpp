/*
 * Edits one or more CC-line sectors through one set of values loaded from the lowest selected
 * sector. Each curve is a 16-bit sign and a 16-bit radius. These can also be read and set together
 * as a 32-bit total, which Split breaks apart again. SetField and Spin change only this copy.
 * Apply, reached through MakeEdit, first checks that every listed sector still exists and then
 * writes the same values to all of them, guarding record types it does not know.
 */
#include "core/editors/cc_sector_editor_state.h"

#include <algorithm>
#include <cmath>

#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/spin_math.h"

namespace quill {

namespace {

int CcSectorCount(const TrackData& doc) {
    // A count larger than the array is cut to kMaxCcSectors.
    return std::min<int>(doc.m_ccSectorCount, kMaxCcSectors);
}

bool IsKnownType(uint8_t type) {
    return type == kCcSectorOneCurve || type == kCcSectorTwoCurves;
}

// The radius is counted in 1/1024 of a track unit; 184320 is 360 × 512.
constexpr double kDegreesFactor = 184320.0;
// All angles shown are derived from this value.
constexpr double kPi = 3.1415926535;

}  // namespace

std::optional<CcSectorEditorState> CcSectorEditorState::Open(const CQuillandrixDoc& doc,
                                                             std::vector<int> rows) {
    // Sorting makes Current() the lowest selected sector, and duplicates collapse into one.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // After sorting, checking the front and back bounds every row.
    if (rows.empty() || rows.front() < 0 || rows.back() >= CcSectorCount(doc)) return std::nullopt;
    CcSectorEditorState state;
    state.m_sectors = std::move(rows);
    state.Load(doc);
    // If any other selected sector has two curves, the type shown becomes two curves, and a store
    // writes that type to every sector of a known type.
    for (size_t i = 1; i < state.m_sectors.size(); ++i)
        if (doc.m_ccSectors[state.m_sectors[i]].type == kCcSectorTwoCurves) state.m_type = kTwoCurves;
    return state;
}

void CcSectorEditorState::Load(const CQuillandrixDoc& doc) {
    const CcLineSector& sector = doc.m_ccSectors[Current()];
    m_length = sector.length;
    m_tightness = sector.tightness;
    m_sign1 = sector.sign1;
    m_radius1 = sector.radius1;
    // A type other than the two known ones is shown as two curves.
    m_type = sector.type == kCcSectorOneCurve ? kOneCurve : kTwoCurves;
    // A fresh load counts as no choice yet, so sectors of unknown type keep their type until
    // ChooseType is called.
    m_typeChosen = false;
    if (m_type == kTwoCurves) {
        m_sign2 = sector.sign2;
        m_radius2 = sector.radius2;
    } else {  // the second curve starts as a copy of the first
        m_sign2 = m_sign1;
        m_radius2 = m_radius1;
    }
}

int32_t CcSectorEditorState::Total(int curve) const {
    // The sign is kept in 16 bits, so this never leaves 32.
    return Sign(curve) * 65536 + static_cast<int32_t>(Radius(curve) & 0xFFFF);
}

double CcSectorEditorState::DeltaAngle(int curve) const {
    const int32_t total = Total(curve);
    // A zero total is a straight: no angle, rather than a division by zero.
    // A first curve that is straight shows no angle for the second either.
    if (total == 0 || Total(1) == 0) return 0.0;
    // Example: length 10 and total 65536 give 10 × 184320 / π / 65536, about 8.95 degrees. A
    // negative total gives a negative angle.
    const double quotient = m_length * kDegreesFactor / kPi / total;
    // Flooring works towards minus infinity, so a tiny negative angle shows as -0.00001, not 0.
    return std::floor(quotient * 100000) * 0.00001;
}

std::string CcSectorEditorState::DeltaAngleText(int curve) const {
    return FormatText("%.15g", DeltaAngle(curve));
}

int64_t CcSectorEditorState::FieldMin(Field field) {
    switch (field) {
        case Field::Length:
        case Field::Radius1:
        case Field::Radius2:
            return 0;
        case Field::Total1:
        case Field::Total2:
            return INT32_MIN;
        default:
            return INT16_MIN;
    }
}

int64_t CcSectorEditorState::FieldMax(Field field) {
    switch (field) {
        case Field::Length:
            return 255;
        case Field::Radius1:
        case Field::Radius2:
            return UINT16_MAX;
        case Field::Total1:
        case Field::Total2:
            return INT32_MAX;
        default:
            return INT16_MAX;
    }
}

void CcSectorEditorState::Split(int curve, int32_t total) {
    // The low 16 bits give the radius. Subtracting them leaves an exact multiple of 65536.
    // Example: -61440 gives radius 4096 and sign (-61440 - 4096) / 65536 = -1.
    const uint32_t radius = static_cast<uint32_t>(total) & 0xFFFF;
    const int sign = static_cast<int>((static_cast<int64_t>(total) - radius) / 65536);
    if (curve == 1) {
        m_sign1 = sign;
        m_radius1 = radius;
    } else {
        m_sign2 = sign;
        m_radius2 = radius;
    }
}

bool CcSectorEditorState::SetField(Field field, int64_t value) {
    // Every Field value has its own case below, so a value that passes this check is always
    // stored.
    if (value < FieldMin(field) || value > FieldMax(field)) return false;
    switch (field) {
        case Field::Length:
            m_length = static_cast<int>(value);
            break;
        case Field::Tightness:
            m_tightness = static_cast<int>(value);
            break;
        case Field::Sign1:
            m_sign1 = static_cast<int>(value);
            break;
        case Field::Sign2:
            m_sign2 = static_cast<int>(value);
            break;
        case Field::Radius1:
            m_radius1 = static_cast<uint32_t>(value);
            break;
        case Field::Radius2:
            m_radius2 = static_cast<uint32_t>(value);
            break;
        case Field::Total1:
            Split(1, static_cast<int32_t>(value));
            break;
        case Field::Total2:
            Split(2, static_cast<int32_t>(value));
            break;
    }
    return true;
}

void CcSectorEditorState::Spin(Field field, int delta) {
    switch (field) {
        case Field::Length:
            // The length and the radii wrap unsigned (0..255, 0..65535), while tightness and signs
            // wrap signed.
            m_length = static_cast<int>(SpinWrapBits(m_length, delta, 8, false));
            break;
        case Field::Tightness:
            m_tightness = static_cast<int>(SpinWrapBits(m_tightness, delta, 16, true));
            break;
        case Field::Sign1:
            m_sign1 = static_cast<int>(SpinWrapBits(m_sign1, delta, 16, true));
            break;
        case Field::Sign2:
            m_sign2 = static_cast<int>(SpinWrapBits(m_sign2, delta, 16, true));
            break;
        case Field::Radius1:
            m_radius1 = static_cast<uint32_t>(SpinWrapBits(m_radius1, delta, 16, false));
            break;
        case Field::Radius2:
            m_radius2 = static_cast<uint32_t>(SpinWrapBits(m_radius2, delta, 16, false));
            break;
        case Field::Total1:
            // The total spins as a whole and is then split. Example: 65535 + 1 gives 65536, that
            // is sign 1 and radius 0.
            Split(1, static_cast<int32_t>(SpinWrapBits(Total(1), delta, 32, true)));
            break;
        case Field::Total2:
            Split(2, static_cast<int32_t>(SpinWrapBits(Total(2), delta, 32, true)));
            break;
    }
}

void CcSectorEditorState::ChooseType(int type) {
    // Any value other than kTwoCurves selects one curve.
    m_type = type == kTwoCurves ? kTwoCurves : kOneCurve;
    m_typeChosen = true;
}

void CcSectorEditorState::CopyFirstToSecond() {
    m_sign2 = m_sign1;
    m_radius2 = m_radius1;
}

void CcSectorEditorState::CopySecondToFirst() {
    m_sign1 = m_sign2;
    m_radius1 = m_radius2;
}

PendingEdit CcSectorEditorState::MakeEdit() const {
    // The step focuses the current sector's row even when several sectors are written.
    return {StepName(), {kCategoryCcSector, Current(), -1}, [state = *this](TrackData& doc) {
                return state.Apply(doc);
            }};
}

std::string CcSectorEditorState::StepName() const {
    if (IsMultiSector()) return FormatText("%i CC-line Sectors", static_cast<int>(m_sectors.size()));
    return FormatText("CC-line Sector %i", Current());
}

Outcome CcSectorEditorState::Apply(TrackData& doc) const {
    Outcome outcome;
    // Every sector is checked before any is written, so a failure leaves all of them unchanged.
    for (int s : m_sectors)
        if (s < 0 || s >= CcSectorCount(doc))
            return outcome.Fail(FormatText("CC-line sector %i no longer exists.", s));
    const uint8_t shownType = m_type == kTwoCurves ? kCcSectorTwoCurves : kCcSectorOneCurve;
    for (int s : m_sectors) {
        CcLineSector& sector = doc.m_ccSectors[s];
        // The file's record length follows the type, so a type this editor
        // does not know stays unless the user picked one.
        if (m_typeChosen || IsKnownType(sector.type)) sector.type = shownType;
        sector.length = static_cast<uint8_t>(m_length);
        sector.tightness = static_cast<int16_t>(m_tightness);
        sector.sign1 = static_cast<int16_t>(m_sign1);
        sector.radius1 = static_cast<uint16_t>(m_radius1 & 0xFFFF);
        // A one-curve record holds no second curve in the file: leaving it
        // alone keeps an OK without changes from making a step.
        if (sector.type == kCcSectorOneCurve) continue;
        sector.sign2 = static_cast<int16_t>(m_sign2);
        sector.radius2 = static_cast<uint16_t>(m_radius2 & 0xFFFF);
    }
    return outcome;
}

void CcSectorEditorState::Move(const CQuillandrixDoc& doc, int delta) {
    const int count = CcSectorCount(doc);
    if (count <= 0) return;
    int next = Current() + delta;
    // Example: on sector 0 with delta -1, the state moves to the last sector.
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    // The selection shrinks to the one sector shown, and Load also clears m_typeChosen.
    m_sectors.assign(1, next);
    Load(doc);
}

}  // namespace quill
