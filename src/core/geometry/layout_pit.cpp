// The pit lane: a lane of fixed width hanging off the track at the start of
// the pit entry sector, with the pit fences' ends.
#include <algorithm>

#include "core/geometry/layout_math.h"
#include "core/geometry/layout_sector.h"
#include "core/geometry/track_layout.h"

namespace quill {

using namespace layout;

void TrackLayout::LayPitLane(const TrackData& doc) {
    const double wP = kPitHalfWidth;  // width commands do not reach the pit lane
    const TrackHeader& header = doc.m_trackHeader;
    double vL = PitVergeWidth(header.beginLeftVerge), vR = PitVergeWidth(header.beginRightVerge);

    // The pit lane's outer edge starts on the track's edge at the start of the
    // entry sector; a track without sectors lends its start state instead.
    LaneCursor cursor = TrackStartCursor(header);
    double trackHalfWidth = TrackStartHalfWidth(header);
    if (m_pitEntrySector < std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors)) {
        const SectorLayout& entry = m_trackSectorLayout[m_pitEntrySector];
        trackHalfWidth = m_pitOnRight ? entry.rightWidthStart : entry.leftWidthStart;
        cursor.gradient = entry.gradientStart;
        cursor.height = entry.heightStart;
    }
    cursor.point =
        Offset(m_pitEntryStart, trackHalfWidth - wP, m_pitEntryHeading + (m_pitOnRight ? 90 : -90));
    cursor.Face(m_pitEntryHeading);
    m_pitStart = cursor.point;
    m_pitStartHeading = cursor.heading;

    m_pitUnitCount = 0;
    int sum = 0;
    const int sectorCount = std::min<int>(doc.m_pitSectorCount, kMaxPitSectors);
    for (int i = 0; i < sectorCount; ++i) {
        const TrackSector& sector = doc.m_pitSectors[i];
        const int commandCount = std::min<int>(sector.commandCount, kMaxCommandsPerSector);
        for (int j = 0; j < commandCount; ++j) {
            const uint8_t code = sector.commands[j].code;
            if (code != kCmdPitFencesBegin && code != kCmdPitFencesEnd) continue;
            const LayoutPoint right = Offset(cursor.point, vR + wP, cursor.heading + 90);
            const LayoutPoint left = Offset(cursor.point, vL + wP, cursor.heading - 90);
            if (code == kCmdPitFencesBegin) {
                m_pitFenceBeginRight = right;
                m_pitFenceBeginLeft = left;
                m_joinPointsSet |= kFenceBeginRightSet | kFenceBeginLeftSet;
            } else {
                m_pitFenceEndRight = right;
                m_pitFenceEndLeft = left;
                m_joinPointsSet |= kFenceEndRightSet | kFenceEndLeftSet;
            }
        }
        const double vLEnd = PitVergeWidth(sector.leftVerge), vREnd = PitVergeWidth(sector.rightVerge);
        SectorEdges edges;
        edges.leftStart = edges.leftEnd = edges.rightStart = edges.rightEnd = wP;
        edges.leftOuterStart = vL + wP;
        edges.leftOuterEnd = vLEnd + wP;
        edges.rightOuterStart = vR + wP;
        edges.rightOuterEnd = vREnd + wP;

        SectorLayout& out = m_pitSectorLayout[i];
        out.firstUnit = sum;
        const int written =
            LaySector(sector, edges, KerbRule::AllUnits, cursor, out, m_pitUnits, sum, kMaxPitUnits);
        for (int k = 0; k < written; ++k) {  // kerb commands belong to the track only
            m_pitUnits[sum + k].leftKerbCommandPresent = false;
            m_pitUnits[sum + k].rightKerbCommandPresent = false;
        }
        m_pitUnitCount += written;
        sum += sector.length;
        vL = vLEnd;
        vR = vREnd;
    }
}

}  // namespace quill
