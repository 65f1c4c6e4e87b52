#include "core/geometry/layout_sector.h"

#include <cmath>

#include "core/geometry/layout_math.h"
#include "core/geometry/vertical_arc.h"

namespace quill::layout {

namespace {

constexpr uint8_t kKerbLeftBit = 0x08, kKerbRightBit = 0x04;  // kerbSignFlags
constexpr uint8_t kSelectorBit = 0x04;                        // roadSignFlags
constexpr uint8_t kLeftBit5 = 0x20, kRightBit4 = 0x10;        // walls, on either flag byte

// A half-width changes over the first `transition` units of the sector, then
// holds; `at` is the unit's start (k) or end (k + 1).
double WidthAt(double from, double to, int transition, int unit, int at) {
    return unit < transition ? from + at * (to - from) / transition : to;
}

// The sector climbs along its vertical arc (vertical_arc.h).
void Climb(const TrackSector& sector, LaneCursor& cursor) {
    const Elevation end = ClimbAlong({cursor.height, cursor.gradient}, sector.height, sector.length);
    cursor.height = end.height;
    cursor.gradient = end.gradient;
}

// The sector's ends and arc, from its start at heading h (d = dir(h)). A
// length-0 sector is a point whatever its curvature (its radius would be
// infinite): it lies as a straight of length 0.
// Returns the rotation from the start heading to the end heading.
Rotation PlaceSector(const TrackSector& sector, LayoutPoint p, double h, LayoutPoint d, SectorLayout& out) {
    const double length = sector.length;
    out.start = p;
    out.headingStart = h;
    if (sector.curvature == 0 || sector.length == 0) {
        out.end = Step(p, length, d);
        out.midpoint = Step(p, length / 2, d);
        out.centre = {};
        out.radius = 0.0;
        out.headingEnd = h;
        return {};
    }
    const double turn = sector.curvature * length * 360.0 / 65536.0;
    const double radius = (length * 180.0 / kPi) / turn;
    // dir(h + turn/4), dir(h + turn/2) and sin(turn/2) from one quarter rotation.
    const Rotation quarter = RotationBy(turn / 4);
    const Rotation half = Doubled(quarter);
    out.end = Step(p, 2 * radius * half.s, Rotate(d, half));
    out.midpoint = Step(p, 2 * radius * quarter.s, Rotate(d, quarter));
    out.centre = Step(p, radius, Rotate(d, RightAngle()));
    out.radius = radius;
    out.headingEnd = h + turn;
    return Doubled(half);
}

}  // namespace

void LaneCursor::Face(double degrees) {
    heading = degrees;
    direction = Dir(degrees);
}

LaneCursor TrackStartCursor(const TrackHeader& header) {
    LaneCursor cursor;
    cursor.point = {header.startX / 128.0, header.startY / 128.0};
    cursor.Face(AngleWordDegrees(header.startAngle));
    cursor.gradient = AngleWordDegrees(header.startGradient);
    cursor.height = header.startZ / 1024.0;
    return cursor;
}

double TrackStartHalfWidth(const TrackHeader& header) {
    return header.startWidth / TrackLayout::m_widthDivisor;
}

int LaySector(const TrackSector& sector, const SectorEdges& edges, KerbRule kerbs, LaneCursor& cursor,
              SectorLayout& out, UnitLayout* units, int firstUnit, int unitCapacity) {
    out.leftWidthStart = edges.leftStart;
    out.leftWidthEnd = edges.leftEnd;
    out.rightWidthStart = edges.rightStart;
    out.rightWidthEnd = edges.rightEnd;
    out.leftTransitionLength = static_cast<uint16_t>(edges.leftTransition);
    out.rightTransitionLength = static_cast<uint16_t>(edges.rightTransition);
    out.leftOuterStart = edges.leftOuterStart;
    out.rightOuterStart = edges.rightOuterStart;
    out.leftOuterEnd = edges.leftOuterEnd;
    out.rightOuterEnd = edges.rightOuterEnd;
    out.leftBridged = (sector.roadSignFlags & kLeftBit5) != 0;
    out.rightBridged = (sector.roadSignFlags & kRightBit4) != 0;
    out.leftWallShown = (sector.kerbSignFlags & kLeftBit5) == 0;
    out.rightWallShown = (sector.kerbSignFlags & kRightBit4) == 0;
    out.gradientStart = cursor.gradient;
    out.heightStart = cursor.height;
    Climb(sector, cursor);
    out.gradientEnd = cursor.gradient;
    out.heightEnd = cursor.height;
    const LayoutPoint heading = cursor.direction;
    const Rotation sectorTurn = PlaceSector(sector, cursor.point, cursor.heading, heading, out);

    const int length = sector.length;
    const bool selector = (sector.roadSignFlags & kSelectorBit) != 0;
    const bool leftKerb = (sector.kerbSignFlags & kKerbLeftBit) != 0;
    const bool rightKerb = (sector.kerbSignFlags & kKerbRightBit) != 0;
    const bool arc = out.radius != 0.0;
    const double step = arc ? sector.curvature * 360.0 / 65536.0 : 0.0;  // heading change per unit
    const double unitRadius = arc ? (180.0 / kPi) / step : 0.0;
    // Each unit moves along its chord, which turns by `step` from unit to unit;
    // a straight's chord is one unit along the heading.
    const Rotation halfStep = arc ? RotationBy(step / 2) : Rotation{};
    const double chord = arc ? 2 * unitRadius * halfStep.s : 1.0;
    const Rotation turn = Doubled(halfStep);
    LayoutPoint along = Rotate(heading, halfStep);
    const double leftRise = length > 0 ? (edges.leftOuterEnd - edges.leftOuterStart) / length : 0.0;
    const double rightRise = length > 0 ? (edges.rightOuterEnd - edges.rightOuterStart) / length : 0.0;

    LayoutPoint p = cursor.point;
    double theta = cursor.heading;
    int written = 0;
    for (int k = 0; k < length && firstUnit + k < unitCapacity; ++k, ++written) {
        UnitLayout& unit = units[firstUnit + k];
        unit.start = p;
        unit.headingStart = theta;
        p = Step(p, chord, along);
        if (arc) {
            along = Rotate(along, turn);
            theta += step;
            unit.centre = out.centre;
            unit.radius = unitRadius;
        } else {
            unit.centre = {};
            unit.radius = 0.0;
        }
        unit.end = p;
        unit.headingEnd = theta;
        unit.leftWidthStart = WidthAt(edges.leftStart, edges.leftEnd, edges.leftTransition, k, k);
        unit.leftWidthEnd = WidthAt(edges.leftStart, edges.leftEnd, edges.leftTransition, k, k + 1);
        unit.rightWidthStart = WidthAt(edges.rightStart, edges.rightEnd, edges.rightTransition, k, k);
        unit.rightWidthEnd = WidthAt(edges.rightStart, edges.rightEnd, edges.rightTransition, k, k + 1);
        unit.leftOuterStart = edges.leftOuterStart + k * leftRise;
        unit.leftOuterEnd = edges.leftOuterStart + (k + 1) * leftRise;
        unit.rightOuterStart = edges.rightOuterStart + k * rightRise;
        unit.rightOuterEnd = edges.rightOuterStart + (k + 1) * rightRise;
        bool fromSwitches = k == 0 || kerbs == KerbRule::AllUnits || !selector;
        unit.leftKerb = fromSwitches && leftKerb;
        unit.rightKerb = fromSwitches && rightKerb;
        unit.kerbSelector = selector;
    }
    out.unitCount = written;
    cursor.point = out.end;
    cursor.heading = out.headingEnd;
    cursor.direction = Rotate(heading, sectorTurn);
    return written;
}

}  // namespace quill::layout
