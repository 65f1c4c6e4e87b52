// Small helpers of the layout pass: angles in degrees, the game's angle words,
// directions and verge widths.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geometry/track_layout.h"

namespace quill::layout {

// The track commands the geometry reads; every other command leaves it alone.
inline constexpr uint8_t kCmdWidthChange = 0x85, kCmdWidthChangeLeft = 0xB4, kCmdWidthChangeRight = 0xB5;
inline constexpr uint8_t kCmdLeftKerbs = 0x8E, kCmdRightKerbs = 0x8F;
inline constexpr uint8_t kCmdPitLaneStart = 0x86;
inline constexpr uint8_t kCmdEntryJoinRight = 0xA1, kCmdEntryJoinLeft = 0xA2;
inline constexpr uint8_t kCmdExitJoinRight = 0xA3, kCmdExitJoinLeft = 0xA4;
inline constexpr uint8_t kCmdPitFencesBegin = 0x9F, kCmdPitFencesEnd = 0xA0;
inline constexpr uint8_t kCmdArmPair = 0xAF, kCmdArmLeft = 0xC0, kCmdArmRight = 0xC1;
inline constexpr uint8_t kCmdRibbonStructure = 0xEE;
inline constexpr uint8_t kCmdAllDetailOn = 0xEA, kCmdAllDetailOff = 0xEB;
inline constexpr uint8_t kCmdLowDetailOn = 0xEC, kCmdLowDetailOff = 0xED;

// Bits of m_joinPointsSet, in the order the eight points are declared.
inline constexpr uint8_t kEntryJoinLeftSet = 1 << 0, kFenceBeginLeftSet = 1 << 1;
inline constexpr uint8_t kEntryJoinRightSet = 1 << 2, kFenceBeginRightSet = 1 << 3;
inline constexpr uint8_t kExitJoinLeftSet = 1 << 4, kFenceEndLeftSet = 1 << 5;
inline constexpr uint8_t kExitJoinRightSet = 1 << 6, kFenceEndRightSet = 1 << 7;

inline double Radians(double degrees) {
    return degrees * (kPi * (1.0 / 180.0));
}

// A 16-bit angle word counts 360/65536 degree.
inline double AngleWordDegrees(int value) {
    return value * 360.0 / 65536.0;
}
inline double SignedAngleWord(uint16_t word) {
    return AngleWordDegrees(static_cast<int16_t>(word));
}

// The unit vector of a heading; +90 is the right-hand side, -90 the left.
inline LayoutPoint Dir(double degrees) {
    double r = Radians(degrees);
    return {std::cos(r), std::sin(r)};
}

inline LayoutPoint Offset(LayoutPoint p, double distance, double degrees) {
    LayoutPoint d = Dir(degrees);
    return {p.x + distance * d.x, p.y + distance * d.y};
}

// Turning a direction by a fixed angle again and again costs one sine and
// cosine in all, instead of one pair per step.
struct Rotation {
    double c = 1.0, s = 0.0;
};

inline Rotation RotationBy(double degrees) {
    double r = Radians(degrees);
    return {std::cos(r), std::sin(r)};
}

inline LayoutPoint Rotate(LayoutPoint d, Rotation q) {
    return {d.x * q.c - d.y * q.s, d.x * q.s + d.y * q.c};
}

// A quarter turn as the game reckons it (with its kPi, not an exact one).
inline Rotation RightAngle() {
    static const Rotation quarter = RotationBy(90);
    return quarter;
}

// Twice the angle of q.
inline Rotation Doubled(Rotation q) {
    return {q.c * q.c - q.s * q.s, 2 * q.s * q.c};
}

// p moved by distance along the unit vector d.
inline LayoutPoint Step(LayoutPoint p, double distance, LayoutPoint d) {
    return {p.x + distance * d.x, p.y + distance * d.y};
}

// A verge byte beside a half-width, as the game scales it.
inline double VergeWidth(uint8_t verge, double halfWidth) {
    return halfWidth * TrackLayout::kVergeFactor * verge / TrackLayout::m_vergeDivisor;
}

inline double PitVergeWidth(uint8_t verge) {
    return (verge / TrackLayout::m_vergeDivisor) * TrackLayout::kPitHalfWidth * TrackLayout::kVergeFactor *
           TrackLayout::kPitVergeFactor;
}

// The outer end of ribbon q (L1..L5 = 0..4, R1..R5 = 5..9) on its swivel arm.
inline LayoutPoint RibbonPoint(const SceneryRecord& r, int ribbon) {
    return Offset(r.anchor, r.ribbonDistance[RibbonDistanceIndex(ribbon)],
                  ribbon < 5 ? r.leftArmAngle : r.rightArmAngle);
}

// How many units of a sector lie in a lane's unit array of unitCount units:
// its length, or 0 when it has none or they do not all lie within the array.
inline int SectorUnits(const SectorLayout& s, int unitCount) {
    const int length = std::min(s.unitCount, 255);
    return length > 0 && s.firstUnit >= 0 && s.firstUnit + length <= unitCount ? length : 0;
}

// Where a camera stands: beside the start of its unit by its second word, in
// 1/128 unit, positive to the right.
inline LayoutPoint CameraSpot(const UnitLayout& unit, uint16_t sidewaysWord) {
    return Offset(unit.start, static_cast<int16_t>(sidewaysWord) / 128.0, unit.headingStart + 90);
}

// A bump is drawn across the road at the start of its unit, from one road
// width beyond the right edge to one road width beyond the left.
struct BumpEnds {
    LayoutPoint right, left;
};
inline BumpEnds BumpLine(const UnitLayout& unit) {
    return {Offset(unit.start, 2 * unit.rightWidthStart, unit.headingStart + 90),
            Offset(unit.start, 2 * unit.leftWidthStart, unit.headingStart - 90)};
}

// A two-radius CC-line sector is drawn as one cubic Bezier curve from its
// start to its end; these are the curve's two inner control points, half the
// chord along the headings at either end.
struct CurveControls {
    LayoutPoint first, second;
};
inline CurveControls CcCurveControls(const CcSectorLayout& s) {
    const double d = std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
    return {Offset(s.start, d / 2, s.headingStart), Offset(s.end, -d / 2, s.headingEnd)};
}

}  // namespace quill::layout
