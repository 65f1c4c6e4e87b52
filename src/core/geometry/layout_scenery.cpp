// Scenery records: one per "Ribbon structure", placed by the swivel arms
// before it, with the ribbon switches carried along the records of a lane.
#include <algorithm>
#include <utility>

#include "core/geometry/layout_math.h"
#include "core/geometry/track_layout.h"

namespace quill {

using namespace layout;

namespace {

// Bit of a switch command's mask for ribbon index q (L1..L5, R1..R5).
constexpr int kRibbonBit[kRibbonCount] = {0, 1, 2, 3, 8, 9, 4, 5, 6, 7};

struct Lane {
    const UnitLayout* units;
    int unitCount;
    const SectorLayout* sectors;
    LayoutPoint start;
    double heading;
};

// Start point and heading of unit u. A position past the laid-out units lies
// at the end of the lane's last unit (or at its start when it has none).
void UnitStart(const Lane& lane, int u, LayoutPoint& point, double& heading) {
    if (u < lane.unitCount) {
        point = lane.units[u].start;
        heading = lane.units[u].headingStart;
    } else if (lane.unitCount > 0) {
        point = lane.units[lane.unitCount - 1].end;
        heading = lane.units[lane.unitCount - 1].headingEnd;
    } else {
        point = lane.start;
        heading = lane.heading;
    }
}

void PlaceArms(const TrackCommand& command, const Lane& lane, int unit, SceneryRecord& record) {
    double theta = 0.0;
    record.unit = unit;
    UnitStart(lane, unit, record.anchor, theta);
    const double first = SignedAngleWord(command.args[1]);
    if (command.code == kCmdArmPair) {
        record.leftArmAngle = first + theta + 180;
        record.rightArmAngle = SignedAngleWord(command.args[2]) + theta;
    } else {
        const double angle = command.code == kCmdArmLeft ? first + theta + 180 : first + theta;
        record.leftArmAngle = record.rightArmAngle = angle;
    }
    record.hasLeftArm = command.code != kCmdArmRight;
    record.hasRightArm = command.code != kCmdArmLeft;
}

void MarkSwitch(const TrackCommand& command, SceneryRecord& record) {
    for (int q = 0; q < kRibbonCount; ++q) {
        if (((command.args[1] >> kRibbonBit[q]) & 1) == 0) continue;
        switch (command.code) {
            case kCmdAllDetailOn:
                record.allOnMarks[q] = true;
                break;
            case kCmdLowDetailOn:
                record.lowOnMarks[q] = true;
                break;
            default:  // either "off" switch hides the ribbon at both details
                record.allOffMarks[q] = true;
                record.lowOffMarks[q] = true;
                break;
        }
    }
}

// A ribbon switched on stays on in the following records until one switches
// it off; off wins within one record.
void CarrySwitches(SceneryRecord* records, int count) {
    bool all[kRibbonCount] = {}, low[kRibbonCount] = {};
    for (int r = 0; r < count; ++r) {
        SceneryRecord& record = records[r];
        for (int q = 0; q < kRibbonCount; ++q) {
            if (record.allOnMarks[q]) all[q] = true;
            if (record.allOffMarks[q]) all[q] = false;
            if (record.lowOnMarks[q]) low[q] = true;
            if (record.lowOffMarks[q]) low[q] = false;
            record.allDetailOn[q] = all[q];
            record.lowDetailOn[q] = low[q];
        }
    }
}

}  // namespace

void TrackLayout::CollectScenery(const TrackSector* sectors, int sectorCount, bool track) {
    SceneryRecord* const records = track ? m_trackScenery : m_pitScenery;
    const int capacity = track ? kMaxTrackScenery : kMaxPitScenery;
    const Lane lane =
        track ? Lane{m_trackUnits, m_trackUnitCount, m_trackSectorLayout, m_trackStart, m_trackStartHeading}
              : Lane{m_pitUnits, m_pitUnitCount, m_pitSectorLayout, m_pitStart, m_pitStartHeading};
    const int flag = track ? 1 : 0;

    // Structures past the capacity are left out, with the arms before them.
    int count = 0;
    bool armed = false;  // an arm command has placed the record being filled
    for (int i = 0; i < sectorCount && count < capacity; ++i) {
        const int commandCount = std::min<int>(sectors[i].commandCount, kMaxCommandsPerSector);
        for (int j = 0; j < commandCount && count < capacity; ++j) {
            const TrackCommand& command = sectors[i].commands[j];
            const int unit = lane.sectors[i].firstUnit + command.args[0];
            SceneryRecord& record = records[count];
            if (command.code == kCmdArmPair || command.code == kCmdArmLeft || command.code == kCmdArmRight) {
                PlaceArms(command, lane, unit, record);
                record.armSource = {flag, i, j};
                armed = true;
            } else if (command.code == kCmdRibbonStructure) {
                if (!armed) {
                    // No arm of its own: its slot may hold arms of another
                    // track, so it gets none and sits where the structure is.
                    double theta = 0.0;
                    record.unit = unit;
                    UnitStart(lane, unit, record.anchor, theta);
                    record.hasLeftArm = record.hasRightArm = false;
                    record.leftArmAngle = record.rightArmAngle = 0.0;
                    record.armSource = {flag, -1, -1};
                }
                for (int n = 0; n < 5; ++n) {
                    record.ribbonDistance[RibbonDistanceIndex(n)] =
                        static_cast<int16_t>(command.args[1 + 2 * n]) / 128.0;
                    record.ribbonDistance[RibbonDistanceIndex(5 + n)] =
                        static_cast<int16_t>(command.args[11 + 2 * n]) / 128.0;
                }
                record.ribbonSource = {flag, i, j};
                ++count;
                armed = false;
            }
        }
    }

    for (int r = 0; r < count; ++r) {
        SceneryRecord& record = records[r];
        std::fill(std::begin(record.lowOnMarks), std::end(record.lowOnMarks), false);
        std::fill(std::begin(record.lowOffMarks), std::end(record.lowOffMarks), false);
        std::fill(std::begin(record.allOnMarks), std::end(record.allOnMarks), false);
        std::fill(std::begin(record.allOffMarks), std::end(record.allOffMarks), false);
    }
    // Switches find their records through the records sorted by unit.
    std::pair<int, int> byUnit[kMaxTrackScenery];  // (unit, record)
    for (int r = 0; r < count; ++r) byUnit[r] = {records[r].unit, r};
    std::sort(byUnit, byUnit + count);
    for (int i = 0; i < sectorCount; ++i) {
        const int commandCount = std::min<int>(sectors[i].commandCount, kMaxCommandsPerSector);
        for (int j = 0; j < commandCount; ++j) {
            const TrackCommand& command = sectors[i].commands[j];
            if (command.code < kCmdAllDetailOn || command.code > kCmdLowDetailOff) continue;
            const int target = lane.sectors[i].firstUnit + command.args[0];
            const std::pair<int, int>* at =
                std::lower_bound(byUnit, byUnit + count, std::pair<int, int>{target, 0});
            for (; at != byUnit + count && at->first == target; ++at)
                MarkSwitch(command, records[at->second]);
        }
    }
    CarrySwitches(records, count);
    (track ? m_trackSceneryCount : m_pitSceneryCount) = count;
}

}  // namespace quill
