// What the "Track Sector" dialog edits: the header values of one track or
// pit-lane sector, or of several selected sectors at once (length, curvature,
// height, the two verges and the two flag bytes), with the values it derives
// from them. The dialog only shows this state; every store it makes is one
// edit built here.
//
// With several sectors selected the numbers shown are the first sector's, a
// number is written only when its apply box is checked, and a flag box whose
// bit differs between the sectors starts mixed, which keeps each sector's own
// bit. Moving to the previous or next sector first stores, then edits that
// one sector alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/edit_path.h"
#include "core/document/editing_sectors.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;
struct TrackSector;

// The five numbers, in the order of their rows.
enum class SectorField { Length, Curvature, Height, LeftVerge, RightVerge };
inline constexpr int kSectorFieldCount = 5;

// The thirteen flag boxes; each stands for one bit of kerbSignFlags or
// roadSignFlags (kSectorFlagBits).
enum class SectorFlag {
    Unk1,
    Unk2,
    KerbRight,
    KerbLeft,
    RemoveTextureRight,
    RemoveTextureLeft,
    Unk3,
    Unk4,
    PitlaneEntrance,
    PitlaneExit,
    Selector,
    BridgedRight,
    BridgedLeft,
};
inline constexpr int kSectorFlagCount = 13;

struct SectorFlagBit {
    bool roadByte;  // roadSignFlags, else kerbSignFlags
    int bit;
};
inline constexpr SectorFlagBit kSectorFlagBits[kSectorFlagCount] = {
    {false, 0}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6},
    {false, 7}, {true, 0},  {true, 1},  {true, 2},  {true, 4},  {true, 5},
};

enum class BoxState { Unchecked, Checked, Mixed };

// The road-sign pattern: bits 3, 6 and 7 of roadSignFlags as index bits 0, 1, 2.
inline constexpr int kRoadSignCount = 8;
extern const char* const kRoadSignNames[kRoadSignCount];
int RoadSignIndex(uint8_t roadSignFlags);
uint8_t WithRoadSign(uint8_t roadSignFlags, int index);

class TrackSectorEditorState {
public:
    // Loads the first listed sector and merges the others into the flag boxes
    // and the road-sign list. Nothing when the list is empty or names a sector
    // that does not exist (any more).
    static std::optional<TrackSectorEditorState> Open(const CQuillandrixDoc& doc, SectorList list,
                                                      std::vector<int> sectors);

    SectorList List() const { return m_list; }
    const std::vector<int>& Sectors() const { return m_sectors; }
    int CurrentSector() const { return m_sectors.front(); }
    bool MultiSector() const { return m_sectors.size() > 1; }

    // --- the numbers --------------------------------------------------------
    int Value(SectorField field) const { return m_values[Index(field)]; }
    // The smallest and largest value a field holds (0..255 or -32768..32767).
    static int Minimum(SectorField field);
    static int Maximum(SectorField field);
    // Takes a value as typed or read from the edit; outside the field's range
    // it is not taken (the dialog refuses such text).
    bool SetValue(SectorField field, int64_t value);
    // One click of a spin: steps added, wrapping at the field's 8 or 16 bits.
    void Spin(SectorField field, int steps);

    // --- what the dialog derives ------------------------------------------
    // "In degrees" of curvature or height, and the row's "Total delta": the
    // angle times the length, which passes 32 bits (32767 × 255 × 549.3...).
    std::string DegreesText(SectorField field) const;
    std::string TotalDeltaText(SectorField field) const;
    // "DFS": the sector's distance from the start line in track units as laid
    // out when the sector was loaded, and that plus the length shown.
    int DistanceFrom() const { return m_firstUnit; }
    int DistanceTo() const { return m_firstUnit + Value(SectorField::Length); }

    // --- the flag boxes, the road signs and the two bytes shown ------------
    BoxState Flag(SectorFlag flag) const { return m_flags[static_cast<int>(flag)]; }
    // A click: unchecked becomes checked, checked or mixed becomes unchecked.
    void ClickFlag(SectorFlag flag);
    int RoadSign() const { return m_roadSign; }  // -1: no entry shown
    void ChooseRoadSign(int index);
    uint8_t KerbByte() const { return m_kerbByte; }
    uint8_t RoadByte() const { return m_roadByte; }

    // --- apply boxes (multi-sector mode) -----------------------------------
    bool ApplyBox(SectorField field) const { return m_apply[Index(field)]; }
    void SetApplyBox(SectorField field, bool on) { m_apply[Index(field)] = on; }

    // --- storing and moving -------------------------------------------------
    // Writes the values into every listed sector: in single-sector mode all of
    // them, else the numbers whose apply box is checked; the flag boxes that
    // are not mixed and a shown road sign over each sector's own bytes. The
    // commands are never touched. Fails, changing nothing, when a listed
    // sector no longer exists.
    Outcome ApplyTo(TrackData& track) const;
    // The name of the step a store makes ("Track Sector 12").
    std::string StepName() const;
    // One store as one step: ApplyTo on a copy of the values as they are now.
    PendingEdit MakeEdit() const;
    // After a store: edit the sector `direction` (+1 next, -1 previous) from
    // the current one alone, wrapping at the ends of the array, and load it.
    // False, changing nothing, when the array is empty.
    bool Move(const CQuillandrixDoc& doc, int direction);

private:
    TrackSectorEditorState() = default;
    static int Index(SectorField field) { return static_cast<int>(field); }
    void Load(const TrackSector& sector, int firstUnit);
    void MergeFlags(const TrackSector& sector);
    void RecomputeBytes();
    // The two bytes as stored over a sector's own.
    uint8_t KerbOver(uint8_t own) const;
    uint8_t RoadOver(uint8_t own) const;

    SectorList m_list = SectorList::Track;
    std::vector<int> m_sectors;
    std::array<int, kSectorFieldCount> m_values{};
    std::array<bool, kSectorFieldCount> m_apply{};
    std::array<BoxState, kSectorFlagCount> m_flags{};
    int m_roadSign = 0;
    uint8_t m_kerbByte = 0;
    uint8_t m_roadByte = 0;
    int m_firstUnit = 0;
};

}  // namespace quill
