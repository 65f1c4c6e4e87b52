// Where the circuit lies. The track file stores only a chain of sectors; the
// layout pass walks it and produces, in track units (1 unit = 4.8768 m), the
// centre line and edges of every unit, the ends of every sector, the pit lane,
// the computer-car line and the scenery records. Everything lives in fixed
// arrays of this object (about 0.7 MB: keep it on the heap); a pass allocates
// nothing, changes nothing in the track and recomputes every result from it.
// The document owns the one layout of its data (CQuillandrixDoc::Layout()).
#pragma once

#include <string>

#include "core/document/quillandrix_doc.h"

namespace quill {

inline constexpr double kPi = 3.1415926535;  // the game's own ten decimals, used everywhere
inline constexpr double kWorldHalfExtent = 256.0;
inline constexpr double kMetresPerUnit = 4.8768;
inline constexpr int kMaxTrackUnits = 2000;
inline constexpr int kMaxPitUnits = 1000;
inline constexpr int kMaxTrackScenery = 200;
inline constexpr int kMaxPitScenery = 100;
inline constexpr int kRibbonCount = 10;  // L1..L5, R1..R5
inline constexpr int kCcSpiralSteps = 20;

struct LayoutPoint {
    double x = 0.0;
    double y = 0.0;
};

struct UnitLayout {
    LayoutPoint start, end;
    LayoutPoint centre;   // (0, 0) on a straight
    double radius = 0.0;  // signed, positive turns right; 0 on a straight
    double headingStart = 0.0, headingEnd = 0.0;
    double leftWidthStart = 0.0, leftWidthEnd = 0.0;
    double rightWidthStart = 0.0, rightWidthEnd = 0.0;
    double leftOuterStart = 0.0, rightOuterStart = 0.0;
    double leftOuterEnd = 0.0, rightOuterEnd = 0.0;
    bool leftKerb = false, rightKerb = false;
    bool kerbSelector = false;
    uint16_t leftKerbCommandOffset = 0, leftKerbCommandLength = 0;
    uint16_t rightKerbCommandOffset = 0, rightKerbCommandLength = 0;
    bool leftKerbCommandPresent = false, rightKerbCommandPresent = false;
};

struct SectorLayout {
    LayoutPoint start, end;
    LayoutPoint centre;
    LayoutPoint midpoint;
    double radius = 0.0;
    double headingStart = 0.0, headingEnd = 0.0;
    double leftWidthStart = 0.0, leftWidthEnd = 0.0, rightWidthStart = 0.0, rightWidthEnd = 0.0;
    uint16_t leftTransitionLength = 0, rightTransitionLength = 0;
    double leftOuterStart = 0.0, rightOuterStart = 0.0, leftOuterEnd = 0.0, rightOuterEnd = 0.0;
    bool leftBridged = false, rightBridged = false;
    bool leftWallShown = false, rightWallShown = false;
    int firstUnit = 0;  // also the distance from the start line in track units
    double gradientStart = 0.0, gradientEnd = 0.0;
    double heightStart = 0.0, heightEnd = 0.0;
    // Units of this sector present in the unit array: its length, or fewer when
    // the lane ran past the unit capacity. Readers walk firstUnit..+unitCount.
    int unitCount = 0;
};

struct CcSectorLayout {
    LayoutPoint start, end;
    double headingStart = 0.0, headingEnd = 0.0;
    LayoutPoint centre;
    double radius1 = 0.0, radius2 = 0.0;
};

// Where a command sits: lane (1 track, 0 pit lane), sector, position in its list.
struct CommandSource {
    int track = 1;
    int sector = -1;
    int command = -1;
};

// One ribbon structure with the swivel arms that place it. Ribbon-indexed
// arrays run L1..L5, R1..R5; ribbonDistance runs left-most to right-most
// (L5, L4, L3, L2, L1, R1, R2, R3, R4, R5).
struct SceneryRecord {
    bool lowDetailOn[kRibbonCount] = {};
    bool allDetailOn[kRibbonCount] = {};
    bool hasLeftArm = false, hasRightArm = false;
    LayoutPoint anchor;
    double leftArmAngle = 0.0, rightArmAngle = 0.0;
    double ribbonDistance[kRibbonCount] = {};
    int unit = 0;  // the position the file names; may lie past the laid-out units
    CommandSource armSource;
    CommandSource ribbonSource;
    bool lowOnMarks[kRibbonCount] = {};
    bool lowOffMarks[kRibbonCount] = {};
    bool allOnMarks[kRibbonCount] = {};
    bool allOffMarks[kRibbonCount] = {};
};

// Slot of ribbon index q (L1..L5 = 0..4, R1..R5 = 5..9) in ribbonDistance.
inline constexpr int RibbonDistanceIndex(int ribbon) {
    return ribbon < 5 ? 4 - ribbon : ribbon;
}

class TrackLayout {
public:
    // Recomputes everything below from the track.
    void ComputeLayout(const TrackData& track);

    // Whether join line 0..3 (entry left, entry right, exit left, exit right)
    // has both its ends set by commands in the last pass.
    bool HasJoinLine(int line) const;

    // The track's length in whole metres, as "LengthMeters" stores it.
    std::string LengthMetersText() const;

    static constexpr double m_widthDivisor = 629.921259843;
    static constexpr double m_vergeDivisor = 18.067305;
    static constexpr double kVergeFactor = 0.6142883469500584;
    static constexpr double kPitVergeFactor = 0.666;
    static constexpr double kPitHalfWidth = 640.0 / m_widthDivisor;

    int m_trackSceneryCount = 0;
    SceneryRecord m_trackScenery[kMaxTrackScenery];
    int m_pitSceneryCount = 0;
    SceneryRecord m_pitScenery[kMaxPitScenery];
    int m_pitUnitCount = 0;
    UnitLayout m_pitUnits[kMaxPitUnits];
    int m_trackUnitCount = 0;
    UnitLayout m_trackUnits[kMaxTrackUnits];
    CcSectorLayout m_ccLayout[kMaxCcSectors];
    SectorLayout m_pitSectorLayout[kMaxPitSectors];
    // The track sector of the last "Connect Pit Lane Start" and its start. A
    // track without one hangs its pit lane off the start line (sector 0):
    // nothing carries over from a track laid out earlier.
    int m_pitEntrySector = 0;
    LayoutPoint m_pitEntryStart;
    double m_pitEntryHeading = 0.0;
    bool m_pitOnRight = true;
    LayoutPoint m_entryJoinLeft, m_pitFenceBeginLeft, m_entryJoinRight, m_pitFenceBeginRight;
    LayoutPoint m_exitJoinLeft, m_pitFenceEndLeft, m_exitJoinRight, m_pitFenceEndRight;
    // Bit i: the i-th of the eight points above was set by a command in this
    // pass; points without their command are stale and not to be drawn.
    uint8_t m_joinPointsSet = 0;
    SectorLayout m_trackSectorLayout[kMaxTrackSectors];
    int m_lengthUnits = 0;  // sum of the track sector lengths, also past the unit capacity

private:
    void LayTrack(const TrackData& doc);
    void ApplyKerbCommands();
    void LayPitLane(const TrackData& doc);
    void LayCcLine(const TrackData& doc);
    void CollectScenery(const TrackSector* sectors, int sectorCount, bool track);

    LayoutPoint m_trackStart;  // start point and heading from the track header
    double m_trackStartHeading = 0.0;
    LayoutPoint m_pitStart;
    double m_pitStartHeading = 0.0;
};

// The track's length from a layout into the information value
// "LengthMeters", where entry 10 is that key (the reader normalises the table).
void StoreLengthMeters(TrackData& track, const TrackLayout& layout);

}  // namespace quill
