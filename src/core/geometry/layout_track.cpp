// The pass as a whole, and its first part: the track sectors, their units,
// the kerbs and the numbers written back into the document.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/geometry/layout_math.h"
#include "core/geometry/layout_sector.h"
#include "core/geometry/track_layout.h"

namespace quill {

using namespace layout;

namespace {

// The four join commands of the track and the point each sets.
struct JoinCommand {
    uint8_t code;
    LayoutPoint TrackLayout::*point;
    uint8_t bit;
};
constexpr JoinCommand kJoinCommands[] = {
    {kCmdEntryJoinRight, &TrackLayout::m_entryJoinRight, kEntryJoinRightSet},
    {kCmdEntryJoinLeft, &TrackLayout::m_entryJoinLeft, kEntryJoinLeftSet},
    {kCmdExitJoinRight, &TrackLayout::m_exitJoinRight, kExitJoinRightSet},
    {kCmdExitJoinLeft, &TrackLayout::m_exitJoinLeft, kExitJoinLeftSet},
};

}  // namespace

// Writes the text only when the info table reaches the LengthMeters slot and that slot's key reads
// "LengthMeters"; otherwise the document is left as it is. The value buffer is zeroed first so no
// bytes of a longer earlier text remain after the terminator, and snprintf cuts the text to fit
// the buffer.
void StoreLengthMeters(TrackData& track, const TrackLayout& layout) {
    if (track.m_infoCount <= kInfoLengthMeters) return;
    InfoEntry& entry = track.m_info[kInfoLengthMeters];
    if (std::strncmp(entry.key, "LengthMeters", kInfoTextSize) != 0) return;
    std::memset(entry.value, 0, sizeof entry.value);
    std::snprintf(entry.value, sizeof entry.value, "%s", layout.LengthMetersText().c_str());
}

// ApplyKerbCommands must come after LayTrack, since it reads the unit count, the kerbs and the
// kerb-command records that LayTrack writes into m_trackUnits. Sector counts are capped at the
// array maxima here as in every pass.
void TrackLayout::ComputeLayout(const TrackData& doc) {
    LayTrack(doc);
    ApplyKerbCommands();
    LayPitLane(doc);
    LayCcLine(doc);
    CollectScenery(doc.m_trackSectors, std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors), true);
    CollectScenery(doc.m_pitSectors, std::min<int>(doc.m_pitSectorCount, kMaxPitSectors), false);
}

// The cast truncates toward zero, so 1234.9 metres becomes "1234".
std::string TrackLayout::LengthMetersText() const {
    return std::to_string(static_cast<unsigned>(m_lengthUnits * kMetresPerUnit));
}

bool TrackLayout::HasJoinLine(int line) const {
    if (line < 0 || line > 3) return false;
    const unsigned both = 3u << (2 * line);
    return (m_joinPointsSet & both) == both;
}

// Walks the track sectors from the header's start state, applying each sector's commands before
// laying it out. Width, pit-entry and join commands change state for this sector; kerb commands
// are recorded for ApplyKerbCommands.
void TrackLayout::LayTrack(const TrackData& doc) {
    const TrackHeader& header = doc.m_trackHeader;
    // Every unit is cleared, not only those below the old count, because LaySector writes the
    // kerbs but never the command-present flags, which would otherwise carry over from an earlier
    // pass.
    for (UnitLayout& unit : m_trackUnits) {
        unit.leftKerb = unit.rightKerb = false;
        unit.leftKerbCommandPresent = unit.rightKerbCommandPresent = false;
    }
    m_trackUnitCount = 0;
    // The pits are on the right unless either pits-left flag is set.
    m_pitOnRight = (header.flags & (kFlagPitsLeftA | kFlagPitsLeftB)) == 0;

    LaneCursor cursor = TrackStartCursor(header);
    m_trackStart = cursor.point;
    m_trackStartHeading = cursor.heading;
    double wL = TrackStartHalfWidth(header), wR = wL;
    double vL = VergeWidth(header.beginLeftVerge, wL), vR = VergeWidth(header.beginRightVerge, wR);

    // Every pass finds its own pit entry and joins: a track without "Connect
    // Pit Lane Start" hangs its pit lane off the start of sector 0, and no join
    // point survives from a track opened earlier.
    m_pitEntrySector = 0;
    m_pitEntryStart = cursor.point;
    m_pitEntryHeading = cursor.heading;
    m_joinPointsSet = 0;

    // Running total of sector lengths, which is also the index of the next sector's first unit;
    // after the loop it is the track length in units.
    int& sum = m_lengthUnits;
    sum = 0;
    const int sectorCount = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    for (int i = 0; i < sectorCount; ++i) {
        const TrackSector& sector = doc.m_trackSectors[i];
        SectorEdges edges;
        edges.leftStart = wL;
        edges.rightStart = wR;
        // This keeps counting past kMaxTrackUnits even when LaySector can write no more units.
        const int first = sum;
        // The join points lie on the pit side at the sector's start.
        const double vergeR = vR, vergeL = vL, startR = wR, startL = wL;
        const LaneCursor sectorStart = cursor;
        auto pitSide = [&] {
            return m_pitOnRight ? Offset(sectorStart.point, vergeR + startR, sectorStart.heading + 90)
                                : Offset(sectorStart.point, vergeL + startL, sectorStart.heading - 90);
        };
        const int commandCount = std::min<int>(sector.commandCount, kMaxCommandsPerSector);
        for (int j = 0; j < commandCount; ++j) {
            const TrackCommand& command = sector.commands[j];
            switch (command.code) {
                // args[1] is the transition length in units and args[2] the new half-width before
                // scaling. When a sector holds more than one width command, the last one wins.
                case kCmdWidthChange:
                    edges.leftTransition = edges.rightTransition = command.args[1];
                    wL = wR = command.args[2] / m_widthDivisor;
                    break;
                case kCmdWidthChangeLeft:
                    edges.leftTransition = command.args[1];
                    wL = command.args[2] / m_widthDivisor;
                    break;
                case kCmdWidthChangeRight:
                    edges.rightTransition = command.args[1];
                    wR = command.args[2] / m_widthDivisor;
                    break;
                case kCmdLeftKerbs:
                case kCmdRightKerbs:
                    // The command is kept on the sector's first unit, and its offset counts from
                    // there. It is dropped when that unit lies past the unit array.
                    if (first < kMaxTrackUnits) {
                        UnitLayout& unit = m_trackUnits[first];
                        if (command.code == kCmdLeftKerbs) {
                            unit.leftKerbCommandOffset = command.args[1];
                            unit.leftKerbCommandLength = command.args[2];
                            unit.leftKerbCommandPresent = true;
                        } else {
                            unit.rightKerbCommandOffset = command.args[1];
                            unit.rightKerbCommandLength = command.args[2];
                            unit.rightKerbCommandPresent = true;
                        }
                    }
                    break;
                // The pit entry takes this sector's start; if several sectors carry the command,
                // the last one wins.
                case kCmdPitLaneStart:
                    m_pitEntrySector = i;
                    m_pitEntryStart = cursor.point;
                    m_pitEntryHeading = cursor.heading;
                    break;
                default:
                    // Any code that matches no join command falls through here and is ignored.
                    for (const JoinCommand& join : kJoinCommands) {
                        if (join.code != command.code) continue;
                        this->*join.point = pitSide();
                        m_joinPointsSet |= join.bit;
                    }
                    break;
            }
        }
        // The end verges come from the sector's own verge fields, measured against the half-widths
        // that this sector's commands have just set.
        const double vLEnd = VergeWidth(sector.leftVerge, wL), vREnd = VergeWidth(sector.rightVerge, wR);
        edges.leftEnd = wL;
        edges.rightEnd = wR;
        // Each outer edge is the verge width plus the half-width at that end.
        edges.leftOuterStart = vL + edges.leftStart;
        edges.leftOuterEnd = vLEnd + wL;
        edges.rightOuterStart = vR + edges.rightStart;
        edges.rightOuterEnd = vREnd + wR;

        SectorLayout& out = m_trackSectorLayout[i];
        out.firstUnit = first;
        // LaySector can write fewer units than the sector's length once capacity is reached, so
        // m_trackUnitCount can fall behind sum.
        m_trackUnitCount += LaySector(sector, edges, KerbRule::SelectorLimits, cursor, out, m_trackUnits,
                                      first, kMaxTrackUnits);
        sum += sector.length;
        // This sector's end verges become the next sector's starting verges.
        vL = vLEnd;
        vR = vREnd;
    }
}

// A kerb command takes the kerb off its own unit and lays one over its range,
// but only on units of sectors with the "Selector" switch. Ranges stop at the
// last laid-out unit.
void TrackLayout::ApplyKerbCommands() {
    auto apply = [this](int from, int length, bool UnitLayout::*kerb) {
        const int to = std::min(from + length, m_trackUnitCount);
        for (int v = from; v < to; ++v)
            if (m_trackUnits[v].kerbSelector) m_trackUnits[v].*kerb = true;
    };
    // Units are handled in order, so a command clears its own unit's kerb even when an earlier
    // command's range had laid one there. Its own range, starting from u + offset, may then set
    // that kerb again.
    for (int u = 0; u < m_trackUnitCount; ++u) {
        UnitLayout& unit = m_trackUnits[u];
        if (unit.leftKerbCommandPresent) {
            unit.leftKerb = false;
            apply(u + unit.leftKerbCommandOffset, unit.leftKerbCommandLength, &UnitLayout::leftKerb);
        }
        if (unit.rightKerbCommandPresent) {
            unit.rightKerb = false;
            apply(u + unit.rightKerbCommandOffset, unit.rightKerbCommandLength, &UnitLayout::rightKerb);
        }
    }
}

}  // namespace quill
