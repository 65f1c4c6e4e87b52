/*
 * Edits one or several sectors of either the track list or the pitlane list through one set of
 * values. Numbers come from the lowest selected sector. The flag boxes become tri-state: a box is
 * Mixed where the selected sectors disagree. The road sign is a three-bit index, or -1 when they
 * disagree. ApplyTo writes each sector after checking all exist; with several sectors it writes
 * only fields whose ApplyBox holds. It rebuilds each sector's flag bytes over that sector's own
 * bits, so Mixed boxes and an unset sign keep each sector's bits.
 */
#include "core/editors/track_sector_editor_state.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/spin_math.h"
#include "core/document/value_text.h"
#include "core/geometry/track_layout.h"

namespace quill {

// Entries are indexed by bit 3 + 2 × bit 6 + 4 × bit 7 of the road-sign byte.
const char* const kRoadSignNames[kRoadSignCount] = {
    "No Signs",   "300, 200, 100", "Arrow",           "300, Arrow, 100",
    "Arrow, 100", "No Signs",      "Arrow, 200, 100", "No Signs",
};

namespace {

constexpr uint8_t kRoadSignMask = 0xC8;  // bits 3, 6, 7

TrackSector* SectorArray(TrackData& data, SectorList list) {
    return list == SectorList::Track ? data.m_trackSectors : data.m_pitSectors;
}
const TrackSector* SectorArray(const TrackData& data, SectorList list) {
    return list == SectorList::Track ? data.m_trackSectors : data.m_pitSectors;
}
int SectorCount(const TrackData& data, SectorList list) {
    // A count past the array (a damaged document) reaches no further than it.
    return list == SectorList::Track ? std::min<int>(data.m_trackSectorCount, kMaxTrackSectors)
                                     : std::min<int>(data.m_pitSectorCount, kMaxPitSectors);
}
const SectorLayout& LayoutOf(const TrackLayout& layout, SectorList list, int sector) {
    return list == SectorList::Track ? layout.m_trackSectorLayout[sector] : layout.m_pitSectorLayout[sector];
}

bool Is8Bit(SectorField field) {
    // Curvature and height are signed 16-bit; every other field is an unsigned byte.
    return field != SectorField::Curvature && field != SectorField::Height;
}

bool Bit(uint8_t byte, int bit) {
    return (byte >> bit) & 1;
}
uint8_t SetBit(uint8_t byte, int bit, bool on) {
    return on ? uint8_t(byte | (1u << bit)) : uint8_t(byte & ~(1u << bit));
}

}  // namespace

int RoadSignIndex(uint8_t roadSignFlags) {
    // Example: byte 0x48 has bits 3 and 6 set, giving index 1 + 2 = 3.
    return Bit(roadSignFlags, 3) + 2 * Bit(roadSignFlags, 6) + 4 * Bit(roadSignFlags, 7);
}

uint8_t WithRoadSign(uint8_t roadSignFlags, int index) {
    // Only bits 3, 6 and 7 are cleared and rewritten; every other bit is kept. Example: index 5
    // sets bits 3 and 7.
    uint8_t byte = roadSignFlags & ~kRoadSignMask;
    byte = SetBit(byte, 3, index & 1);
    byte = SetBit(byte, 6, index & 2);
    return SetBit(byte, 7, index & 4);
}

std::optional<TrackSectorEditorState> TrackSectorEditorState::Open(const CQuillandrixDoc& doc,
                                                                   SectorList list,
                                                                   std::vector<int> sectors) {
    const int count = SectorCount(doc, list);
    if (sectors.empty()) return std::nullopt;
    // Every index is checked before sorting, so one bad row refuses the whole selection.
    for (int s : sectors)
        if (s < 0 || s >= count) return std::nullopt;
    std::sort(sectors.begin(), sectors.end());
    sectors.erase(std::unique(sectors.begin(), sectors.end()), sectors.end());

    TrackSectorEditorState state;
    state.m_list = list;
    state.m_sectors = std::move(sectors);
    const TrackSector* array = SectorArray(doc, list);
    const int first = state.m_sectors.front();
    state.Load(array[first], LayoutOf(doc.Layout(), list, first).firstUnit);
    // Only the flags are merged; the numeric fields stay those of the first sector.
    for (size_t i = 1; i < state.m_sectors.size(); ++i) state.MergeFlags(array[state.m_sectors[i]]);
    return state;
}

void TrackSectorEditorState::Load(const TrackSector& sector, int firstUnit) {
    m_values = {sector.length, sector.curvature, sector.height, sector.leftVerge, sector.rightVerge};
    m_kerbByte = sector.kerbSignFlags;
    m_roadByte = sector.roadSignFlags;
    for (int i = 0; i < kSectorFlagCount; ++i) {
        const SectorFlagBit where = kSectorFlagBits[i];
        m_flags[i] = Bit(where.roadByte ? m_roadByte : m_kerbByte, where.bit) ? BoxState::Checked
                                                                              : BoxState::Unchecked;
    }
    m_roadSign = RoadSignIndex(m_roadByte);
    m_firstUnit = firstUnit;
}

void TrackSectorEditorState::MergeFlags(const TrackSector& sector) {
    for (int i = 0; i < kSectorFlagCount; ++i) {
        const SectorFlagBit where = kSectorFlagBits[i];
        const bool own = Bit(where.roadByte ? sector.roadSignFlags : sector.kerbSignFlags, where.bit);
        const bool shown = Bit(where.roadByte ? m_roadByte : m_kerbByte, where.bit);
        // Once a box is Mixed it stays Mixed, even if later sectors agree with the first.
        if (own != shown) m_flags[i] = BoxState::Mixed;
    }
    // -1 means no common sign. RoadOver then leaves each sector's three sign bits as they are.
    if (RoadSignIndex(sector.roadSignFlags) != RoadSignIndex(m_roadByte)) m_roadSign = -1;
}

int TrackSectorEditorState::Minimum(SectorField field) {
    return Is8Bit(field) ? 0 : -32768;
}
int TrackSectorEditorState::Maximum(SectorField field) {
    return Is8Bit(field) ? 255 : 32767;
}

bool TrackSectorEditorState::SetValue(SectorField field, int64_t value) {
    if (value < Minimum(field) || value > Maximum(field)) return false;
    m_values[Index(field)] = static_cast<int>(value);
    return true;
}

void TrackSectorEditorState::Spin(SectorField field, int steps) {
    const bool byte = Is8Bit(field);
    // Byte fields wrap unsigned within 0..255; the 16-bit fields wrap signed.
    m_values[Index(field)] = static_cast<int>(SpinWrapBits(Value(field), steps, byte ? 8 : 16, !byte));
}

std::string TrackSectorEditorState::DegreesText(SectorField field) const {
    return DegreeText(Value(field));
}

std::string TrackSectorEditorState::TotalDeltaText(SectorField field) const {
    // Example: curvature 120 over length 10 gives 1200 units; ⌊1200 × 549.31640625⌋ × 0.00001
    // shows as "6.59179".
    return DegreeText(int64_t(Value(field)) * Value(SectorField::Length));
}

void TrackSectorEditorState::ClickFlag(SectorFlag flag) {
    BoxState& box = m_flags[static_cast<int>(flag)];
    // A Mixed box becomes Unchecked on its first click, not Checked.
    box = box == BoxState::Unchecked ? BoxState::Checked : BoxState::Unchecked;
    RecomputeBytes();
}

void TrackSectorEditorState::ChooseRoadSign(int index) {
    // An out-of-range index is ignored, and the current sign stays.
    if (index < 0 || index >= kRoadSignCount) return;
    m_roadSign = index;
    RecomputeBytes();
}

void TrackSectorEditorState::RecomputeBytes() {
    // The shown bytes are rebuilt over themselves so that flag reads from them match the boxes.
    m_kerbByte = KerbOver(m_kerbByte);
    m_roadByte = RoadOver(m_roadByte);
}

uint8_t TrackSectorEditorState::KerbOver(uint8_t own) const {
    for (int i = 0; i < kSectorFlagCount; ++i)
        if (!kSectorFlagBits[i].roadByte && m_flags[i] != BoxState::Mixed)
            own = SetBit(own, kSectorFlagBits[i].bit, m_flags[i] == BoxState::Checked);
    return own;
}

uint8_t TrackSectorEditorState::RoadOver(uint8_t own) const {
    for (int i = 0; i < kSectorFlagCount; ++i)
        if (kSectorFlagBits[i].roadByte && m_flags[i] != BoxState::Mixed)
            own = SetBit(own, kSectorFlagBits[i].bit, m_flags[i] == BoxState::Checked);
    // A sign index of -1 leaves bits 3, 6 and 7 of `own` as they are.
    return m_roadSign >= 0 ? WithRoadSign(own, m_roadSign) : own;
}

Outcome TrackSectorEditorState::ApplyTo(TrackData& doc) const {
    Outcome outcome;
    const int count = SectorCount(doc, m_list);
    // All sectors are checked before any is written, so a failure changes none.
    for (int s : m_sectors)
        if (s < 0 || s >= count) return outcome.Fail("The sector no longer exists.");
    const bool single = !MultiSector();
    // A single sector gets every field. With several, a field is written only where
    // ApplyBox(field) holds.
    auto wanted = [&](SectorField field) { return single || ApplyBox(field); };
    TrackSector* array = SectorArray(doc, m_list);
    for (int s : m_sectors) {
        TrackSector& sector = array[s];
        if (wanted(SectorField::Length)) sector.length = static_cast<uint8_t>(Value(SectorField::Length));
        if (wanted(SectorField::Curvature))
            sector.curvature = static_cast<int16_t>(Value(SectorField::Curvature));
        if (wanted(SectorField::Height)) sector.height = static_cast<int16_t>(Value(SectorField::Height));
        if (wanted(SectorField::LeftVerge))
            sector.leftVerge = static_cast<uint8_t>(Value(SectorField::LeftVerge));
        if (wanted(SectorField::RightVerge))
            sector.rightVerge = static_cast<uint8_t>(Value(SectorField::RightVerge));
        // The flag bytes are rebuilt over each sector's own bytes, not over the shown ones.
        sector.kerbSignFlags = KerbOver(sector.kerbSignFlags);
        sector.roadSignFlags = RoadOver(sector.roadSignFlags);
    }
    return outcome;
}

std::string TrackSectorEditorState::StepName() const {
    const char* what = m_list == SectorList::Track ? "Track Sector" : "Pitlane Sector";
    // Example: three track sectors are named "3 Track Sectors".
    if (MultiSector()) return std::to_string(m_sectors.size()) + " " + what + "s";
    return std::string(what) + " " + std::to_string(CurrentSector());
}

PendingEdit TrackSectorEditorState::MakeEdit() const {
    const int category = m_list == SectorList::Track ? kCategoryTrackSector : kCategoryPitSector;
    return {StepName(), {category, CurrentSector(), -1}, [values = *this](TrackData& doc) {
                return values.ApplyTo(doc);
            }};
}

bool TrackSectorEditorState::Move(const CQuillandrixDoc& doc, int direction) {
    const int count = SectorCount(doc, m_list);
    if (count <= 0) return false;
    int next = CurrentSector() + (direction < 0 ? -1 : 1);
    // If the current index is past a list that has shrunk, stepping back goes to the last sector
    // and stepping forward to 0.
    if (next >= count) next = direction < 0 ? count - 1 : 0;  // also when the array has shrunk
    if (next < 0) next = count - 1;
    // The selection shrinks to one sector, so later stores write all fields to that sector only.
    m_sectors = {next};
    m_apply = {};
    Load(SectorArray(doc, m_list)[next], LayoutOf(doc.Layout(), m_list, next).firstUnit);
    return true;
}

}  // namespace quill
