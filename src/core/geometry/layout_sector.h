// Laying out one sector of either lane: its plane geometry, its vertical arc
// and its units. The track and the pit lane differ only in the widths they
// pass in and in how kerbs are taken from the sector's switches.
#pragma once

#include "core/document/records.h"
#include "core/geometry/track_layout.h"

namespace quill::layout {

// Where a lane has got to: the start of the next sector. The direction
// dir(heading) is carried along with the heading, turned sector by sector,
// so that a straight needs no sine at all.
struct LaneCursor {
    LayoutPoint point;
    double heading = 0.0;  // degrees
    LayoutPoint direction{1.0, 0.0};
    double gradient = 0.0;  // degrees
    double height = 0.0;    // track units

    void Face(double degrees);
};

// Half-widths at the sector's start and end, the transition lengths over which
// they change, and the outer verge edges at both ends.
struct SectorEdges {
    double leftStart = 0.0, leftEnd = 0.0, rightStart = 0.0, rightEnd = 0.0;
    int leftTransition = 0, rightTransition = 0;
    double leftOuterStart = 0.0, leftOuterEnd = 0.0, rightOuterStart = 0.0, rightOuterEnd = 0.0;
};

// The state at the start line, from the track header.
LaneCursor TrackStartCursor(const TrackHeader& header);
double TrackStartHalfWidth(const TrackHeader& header);

enum class KerbRule {
    SelectorLimits,  // track: with "Selector" set only the first unit takes kerbs from the switches
    AllUnits,        // pit lane: every unit takes them
};

// Fills `out` (except firstUnit, which the caller owns), writes the sector's
// units from units[firstUnit] on while they fit below `unitCapacity`, and moves
// the cursor to the sector's end. Returns how many units were written.
int LaySector(const TrackSector& sector, const SectorEdges& edges, KerbRule kerbs, LaneCursor& cursor,
              SectorLayout& out, UnitLayout* units, int firstUnit, int unitCapacity);

}  // namespace quill::layout
