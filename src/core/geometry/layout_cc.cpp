// The computer-car line: straights, single-radius arcs and two-radius spirals
// laid out from a point beside a track unit.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geometry/layout_math.h"
#include "core/geometry/track_layout.h"

namespace quill {

using namespace layout;

namespace {

// A radius is one signed 32-bit number in 1/1024 track unit, split into a
// signed high word and an unsigned low word.
double CcRadius(int16_t sign, uint16_t radius) {
    return (static_cast<int64_t>(sign) * 65536 + radius) / 1024.0;
}

// Radii closer to 0 than half the file's resolution only come from rounding
// where a spiral passes through 0; such a step runs straight instead of
// turning by an unbounded angle.
constexpr double kZeroRadius = 0.5 / 1024.0;

// Moves (p, h) along an arc of the given length and radius; d is dir(h),
// carried along so that a step costs one sine and cosine.
void Arc(LayoutPoint& p, double& h, LayoutPoint& d, double length, double radius) {
    if (std::abs(radius) < kZeroRadius) {
        p = {p.x + length * d.x, p.y + length * d.y};
        return;
    }
    const double turn = length * 360.0 / (2 * kPi * radius);
    const Rotation half = RotationBy(turn / 2);
    const LayoutPoint chord = Rotate(d, half);
    const double chordLength = 2 * radius * half.s;
    p = {p.x + chordLength * chord.x, p.y + chordLength * chord.y};
    d = Rotate(chord, half);
    h += turn;
}

}  // namespace

void TrackLayout::LayCcLine(const TrackData& doc) {
    const CcLineHeader& header = doc.m_ccLineHeader;
    // The line starts beside track unit startX; on a track too short to have
    // that unit it starts beside the start line.
    LayoutPoint base = m_trackStart;
    double theta = m_trackStartHeading;
    if (header.startX < m_trackUnitCount) {
        base = m_trackUnits[header.startX].start;
        theta = m_trackUnits[header.startX].headingStart;
    }
    LayoutPoint p = Offset(base, header.startY / m_widthDivisor, theta + 90);
    double h = theta;
    LayoutPoint d = Dir(h);

    const int count = std::min<int>(doc.m_ccSectorCount, kMaxCcSectors);
    for (int i = 0; i < count; ++i) {
        const CcLineSector& sector = doc.m_ccSectors[i];
        CcSectorLayout& out = m_ccLayout[i];
        const double length = sector.length;
        const double r1 = CcRadius(sector.sign1, sector.radius1);
        const double r2 = CcRadius(sector.sign2, sector.radius2);
        out.start = p;
        out.headingStart = h;
        if (r1 == 0.0) {
            p = {p.x + length * d.x, p.y + length * d.y};
            out.centre = out.start;
        } else if (sector.type == kCcSectorOneCurve) {
            out.centre = Step(p, r1, Rotate(d, RightAngle()));
            Arc(p, h, d, length, r1);
        } else {
            for (int j = 0; j < kCcSpiralSteps; ++j)
                Arc(p, h, d, length * 0.05, r1 + (r2 - r1) * j * (1.0 / 19));
            out.centre = Step(p, r1, Rotate(d, RightAngle()));
        }
        out.end = p;
        out.headingEnd = h;
        out.radius1 = r1;
        out.radius2 = sector.type == kCcSectorOneCurve ? r1 : r2;
    }
}

}  // namespace quill
