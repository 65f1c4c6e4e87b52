/*
 * Builds a triangle mesh of the track and the pit lane from a computed layout, adds line segments
 * for the CC line and the cameras, and finds the sector a ray hits. BuildRoadMesh drives a
 * Builder: Lane writes each lane's road surface, recording one triangle-index range per sector and
 * the index of every centre vertex. Kerbs, walls and the start line collect in a separate buffer
 * that is appended after both lanes, so the sector ranges cover surface triangles only. CcLine and
 * Cameras run last and read their heights from the track's centre vertices. LaneBanking supplies a
 * bank angle at each unit boundary, and PickRoad searches the sector ranges for the nearest hit.
 */
#include "core/geometry/road_mesh.h"

#include <algorithm>
#include <cmath>

#include "core/document/selection_kind.h"
#include "core/geometry/layout_math.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

namespace {

using layout::Dir;
using layout::Radians;

// The command code for banking: args[1] gives the transition length in units and args[2] a signed
// angle word.
constexpr uint8_t kCmdBanking = 0xAD;
constexpr double kMaxBanking = 60.0;  // degrees: steeper than any road, and tan stays finite
constexpr double kWallHeight = 1.0 / kMetresPerUnit;
constexpr double kKerbRise = 0.05 / kMetresPerUnit;  // kerbs and the start line lie just above the road
// Measured across the road, from the road edge outward; along a unit, a kerb is four blocks, one
// per quarter.
constexpr double kKerbDepth = 0.6;                   // as the map draws them, in quarter-unit blocks
constexpr double kStartLineLength = 0.15;
constexpr double kLineRise = 0.5 / kMetresPerUnit;  // the CC line floats this far above the road
constexpr double kCameraPole = 4.0 / kMetresPerUnit;
constexpr double kCameraArm = 0.3;
// Each CC sector yields nine points, t = 0, 1/8, …, 1. After the first sector its t = 0 point is
// skipped because it is the previous sector's last.
constexpr int kCcStepsPerSector = 8;
constexpr double kLapGap = 1e-6;  // a lane whose end comes this near its start, at its heading, is a lap

// What a cross-section of a lane is made of, at one end of a unit.
struct Section {
    LayoutPoint p;
    double heading = 0.0;
    double leftWidth = 0.0, rightWidth = 0.0, leftOuter = 0.0, rightOuter = 0.0;
    double z = 0.0;
    // Across adds offset × slope to z, with slope = tan(bank). A bank of 45 degrees therefore
    // lifts a point 2 units to the right by 2, and lowers a point 2 units to the left by 2.
    double bank = 0.0;  // degrees, positive raising the right side
    // Worked out once a section: the right-hand direction and the rise per unit across.
    LayoutPoint right;
    double slope = 0.0;

    // right and slope are only valid after one of the two Prepare calls, and Across depends on
    // both.
    void Prepare() {
        right = Dir(heading + 90);
        slope = bank == 0.0 ? 0.0 : std::tan(Radians(bank));
    }
    // The same, taking what is equal from the section at the unit's other end.
    void Prepare(const Section& other) {
        // On a straight the heading does not change from one end to the other, so the start
        // section's direction is reused and no Dir call is made.
        right = heading == other.heading ? other.right : Dir(heading + 90);
        slope = bank == other.bank ? other.slope : bank == 0.0 ? 0.0 : std::tan(Radians(bank));
    }
};

// Lane passes a tolerance of 0 to test for an exact join, and kLapGap to test for a lap's end.
// Headings are compared modulo 360, so 360 and 0 count as equal.
bool Same(const Section& a, const Section& b, double tolerance) {
    auto near = [tolerance](double x, double y) { return std::abs(x - y) <= tolerance; };
    return near(a.p.x, b.p.x) && near(a.p.y, b.p.y) &&
           near(std::remainder(a.heading - b.heading, 360.0), 0) && near(a.leftWidth, b.leftWidth) &&
           near(a.rightWidth, b.rightWidth) && near(a.leftOuter, b.leftOuter) &&
           near(a.rightOuter, b.rightOuter) && near(a.z, b.z) && near(a.bank, b.bank);
}

// Part of the way along a unit. The direction across is mixed too (a unit
// turns by little), which spares a sine and a cosine per kerb block.
Section Lerp(const Section& a, const Section& b, double t) {
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    Section s{{mix(a.p.x, b.p.x), mix(a.p.y, b.p.y)},
              mix(a.heading, b.heading),
              mix(a.leftWidth, b.leftWidth),
              mix(a.rightWidth, b.rightWidth),
              mix(a.leftOuter, b.leftOuter),
              mix(a.rightOuter, b.rightOuter),
              mix(a.z, b.z),
              mix(a.bank, b.bank),
              {},
              0.0};
    // The mixed direction is normalised to unit length; a zero-length mix is left as it is.
    s.right = {mix(a.right.x, b.right.x), mix(a.right.y, b.right.y)};
    const double length = std::hypot(s.right.x, s.right.y);
    if (length > 0) s.right = {s.right.x / length, s.right.y / length};
    // The slope is mixed linearly rather than taken as tan of the mixed bank, which saves a tan
    // per kerb block.
    s.slope = mix(a.slope, b.slope);
    return s;
}

struct Point3 {
    double x, y, z;
};

// The point `offset` units right of the centre line (negative: left), on
// the banked surface.
Point3 Across(const Section& s, double offset) {
    return {s.p.x + offset * s.right.x, s.p.y + offset * s.right.y, s.z + offset * s.slope};
}

class Builder {
public:
    // Reserves 60 extra indices per unit, up front, for the kerbs, walls and start line.
    Builder(RoadMesh& mesh, size_t units) : m_(mesh) { m_extras.reserve(units * 60); }

    // Appends a vertex, narrowing its coordinates to float, and returns its index. Side is 1 on
    // the left, 2 on the right and 0 on the centre line and for markers.
    uint32_t Vertex(Point3 p, uint8_t colour, uint8_t side) {
        MeshVertex v;
        v.x = float(p.x);
        v.y = float(p.y);
        v.z = float(p.z);
        v.colour = colour;
        v.side = side;
        m_.vertices.push_back(v);
        return uint32_t(m_.vertices.size() - 1);
    }

    // Seven vertices across: left verge's outer edge, the left road edge as
    // verge and as road, the centre, the right road edge as road and as
    // verge, the right verge's outer edge. Returns the first.
    uint32_t Cross(const Section& s, bool pit) {
        // Each road edge gets two vertices at the same point, so that verge and road keep their
        // own colours where they meet.
        const uint8_t road = pit ? kMeshPitRoad : kMeshRoad, verge = pit ? kMeshPitVerge : kMeshVerge;
        const Point3 leftEdge = Across(s, -s.leftWidth), rightEdge = Across(s, s.rightWidth);
        const uint32_t first = Vertex(Across(s, -s.leftOuter), verge, 1);
        Vertex(leftEdge, verge, 1);
        Vertex(leftEdge, road, 1);
        Vertex(Across(s, 0), road, 0);
        Vertex(rightEdge, road, 2);
        Vertex(rightEdge, verge, 2);
        Vertex(Across(s, s.rightOuter), verge, 2);
        return first;
    }

    // Two triangles, a-b-c and a-c-d, sharing the diagonal a-c.
    static void Quad(std::vector<uint32_t>& to, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        const size_t n = to.size();
        to.resize(n + 6);
        uint32_t* at = to.data() + n;
        at[0] = a, at[1] = b, at[2] = c, at[3] = a, at[4] = c, at[5] = d;
    }

    void Surface(uint32_t a, uint32_t b) {
        // Offsets 0, 2, 3 and 5 give the left verge (0–1), the left road (2–3), the right road
        // (3–4) and the right verge (5–6). The pairs 1–2 and 4–5 are left out because each is the
        // same point in two colours. For offset 2 the quad is a+2, a+3, b+3, b+2.
        for (uint32_t i : {0u, 2u, 3u, 5u}) Quad(m_.triangles, a + i, a + i + 1, b + i + 1, b + i);
    }

    // A flat piece between two offsets across, from t0 to t1 along the unit,
    // `rise` above the surface.
    void Patch(const Section& a, const Section& b, double t0, double t1, double from, double to, double rise,
               uint8_t colour, uint8_t side) {
        // The piece gets its own four vertices, lifted by `rise`, and its triangles go to
        // m_extras.
        const Section s0 = Lerp(a, b, t0), s1 = Lerp(a, b, t1);
        auto up = [rise](Point3 p) { return Point3{p.x, p.y, p.z + rise}; };
        const uint32_t i = Vertex(up(Across(s0, from)), colour, side);
        Vertex(up(Across(s0, to)), colour, side);
        Vertex(up(Across(s1, to)), colour, side);
        Vertex(up(Across(s1, from)), colour, side);
        Quad(m_extras, i, i + 1, i + 2, i + 3);
    }

    // Four blocks a side, grey and red (blue with "Selector") by turns, as
    // the map draws them; the five quarter sections are shared by both sides.
    void Kerbs(const UnitLayout& u, const Section& a, const Section& b) {
        // Nothing is built for a unit with no kerbs, so the quarter sections are only mixed when a
        // kerb needs them.
        if (!u.leftKerb && !u.rightKerb) return;
        Section quarter[5] = {a, {}, {}, {}, b};
        for (int q = 1; q < 4; ++q) quarter[q] = Lerp(a, b, q / 4.0);
        for (bool left : {true, false}) {
            if (!(left ? u.leftKerb : u.rightKerb)) continue;
            Point3 inner[5], outer[5];
            for (int q = 0; q < 5; ++q) {
                const double edge = left ? -quarter[q].leftWidth : quarter[q].rightWidth;
                inner[q] = Across(quarter[q], edge);
                outer[q] = Across(quarter[q], edge + (left ? -kKerbDepth : kKerbDepth));
                inner[q].z += kKerbRise;
                outer[q].z += kKerbRise;
            }
            const uint8_t side = left ? 1 : 2;
            for (int q = 0; q < 4; ++q) {
                // Quarters 0 and 2 are grey; quarters 1 and 3 are blue on units with "Selector"
                // and red on the rest.
                const uint8_t colour = q % 2 == 0       ? kMeshKerbGrey
                                       : u.kerbSelector ? kMeshKerbBlue
                                                        : kMeshKerbRed;
                const uint32_t i = Vertex(inner[q], colour, side);
                Vertex(outer[q], colour, side);
                Vertex(outer[q + 1], colour, side);
                Vertex(inner[q + 1], colour, side);
                Quad(m_extras, i, i + 1, i + 2, i + 3);
            }
        }
    }

    // A vertical quad kWallHeight tall, standing on the verge's outer edge.
    void Wall(const Section& a, const Section& b, bool left) {
        const Point3 p0 = Across(a, left ? -a.leftOuter : a.rightOuter);
        const Point3 p1 = Across(b, left ? -b.leftOuter : b.rightOuter);
        const uint8_t side = left ? 1 : 2;
        const uint32_t i = Vertex(p0, kMeshWall, side);
        Vertex(p1, kMeshWall, side);
        Vertex({p1.x, p1.y, p1.z + kWallHeight}, kMeshWall, side);
        Vertex({p0.x, p0.y, p0.z + kWallHeight}, kMeshWall, side);
        Quad(m_extras, i, i + 1, i + 2, i + 3);
    }

    void Lane(const TrackSector* sectors, const SectorLayout* laid, int sectorCount, const UnitLayout* units,
              int unitCount, bool pit, std::vector<IndexRange>& ranges, std::vector<uint32_t>& centre) {
        // A lane is a lap when its last unit ends within kLapGap of the first unit's start, in
        // position and, modulo 360, in heading.
        const bool lap = unitCount > 0 &&
                         std::hypot(units[unitCount - 1].end.x - units[0].start.x,
                                    units[unitCount - 1].end.y - units[0].start.y) < kLapGap &&
                         std::abs(std::remainder(units[unitCount - 1].headingEnd - units[0].headingStart,
                                                 360.0)) < kLapGap;
        // The banking is indexed by unit boundary: banking[at] is a unit's start and banking[at +
        // 1] its end, which is why it holds unitCount + 1 values.
        const std::vector<double> banking = LaneBanking(sectors, laid, sectorCount, unitCount, lap);
        ranges.assign(size_t(std::max(sectorCount, 0)), IndexRange{});
        centre.clear();
        Section first, previous;
        uint32_t firstIndex = 0, previousIndex = 0;
        bool started = false;
        for (int i = 0; i < sectorCount; ++i) {
            const SectorLayout& s = laid[i];
            // n is 0 for a sector whose first unit lies past the written units. Otherwise it is
            // capped by the units left and by 255.
            const int n = std::clamp(unitCount - s.firstUnit, 0, std::min(s.unitCount, 255));
            ranges[size_t(i)].first = uint32_t(m_.triangles.size());
            // Each unit's end height is worked out from the sector's start over k + 1 units, not
            // added up step by step, so per-unit errors do not build up.
            const layout::Elevation start{s.heightStart, s.gradientStart};
            double z = s.heightStart;
            for (int k = 0; k < n; ++k) {
                const int at = s.firstUnit + k;
                const UnitLayout& u = units[at];
                const double zEnd = layout::ClimbAlong(start, sectors[i].height, k + 1).height;
                Section a{u.start,
                          u.headingStart,
                          u.leftWidthStart,
                          u.rightWidthStart,
                          u.leftOuterStart,
                          u.rightOuterStart,
                          z,
                          banking[size_t(at)],
                          {},
                          0.0};
                Section b{u.end,
                          u.headingEnd,
                          u.leftWidthEnd,
                          u.rightWidthEnd,
                          u.leftOuterEnd,
                          u.rightOuterEnd,
                          zEnd,
                          banking[size_t(at) + 1],
                          {},
                          0.0};
                // Units meet where the layout joins them; a width that jumps
                // at a sector's end gets a cross-section of its own.
                const bool joined = started && Same(a, previous, 0.0);
                if (joined)
                    a = previous;  // worked out already
                else
                    a.Prepare();
                b.Prepare(a);
                // A joined unit reuses the previous unit's end vertices, so the two units share a
                // cross-section; any other unit gets a fresh one.
                const uint32_t ia = joined ? previousIndex : Cross(a, pit);
                // The lane's first section and its vertices are kept so that a closing lap can end
                // on them.
                if (!started) {
                    first = a;
                    firstIndex = ia;
                }
                // A lap that closes ends on its first cross-section.
                const bool closes = lap && at + 1 == unitCount && Same(b, first, kLapGap);
                const uint32_t ib = closes ? firstIndex : Cross(b, pit);
                centre.push_back(ia + 3);
                Surface(ia, ib);
                Kerbs(u, a, b);
                if (s.leftWallShown) Wall(a, b, true);
                if (s.rightWallShown) Wall(a, b, false);
                // The start line lies only on the track's unit 0, over its first kStartLineLength
                // units.
                if (!pit && at == 0)
                    Patch(a, b, 0.0, kStartLineLength, -a.leftWidth, a.rightWidth, kKerbRise, kMeshStartLine,
                          0);
                previous = b;
                previousIndex = ib;
                started = true;
                z = zEnd;
            }
            // The count holds only surface triangles, because kerbs, walls and the start line sit
            // in m_extras until AppendExtras.
            ranges[size_t(i)].count = uint32_t(m_.triangles.size()) - ranges[size_t(i)].first;
        }
        // When the lap closes, previousIndex is the first cross-section, so the last centre index
        // repeats the first.
        if (started) centre.push_back(previousIndex + 3);
    }

    // The CC line as a chain of lines above the road: each point takes the
    // height of the track's centre line nearest to it, found by walking
    // along the track as the line goes round.
    void CcLine(const TrackData& track, const TrackLayout& l) {
        const int count = std::min<int>(track.m_ccSectorCount, kMaxCcSectors);
        if (count <= 0 || l.m_trackUnitCount <= 0 || m_.trackCentre.empty()) return;
        // The search starts at the unit given by the header's startX, clamped to the last unit.
        int unit = std::min<int>(track.m_ccLineHeader.startX, l.m_trackUnitCount - 1);
        auto heightNear = [&](LayoutPoint p) {
            auto distance = [&](int u) {
                const LayoutPoint q = l.m_trackUnits[u].start;
                return std::hypot(q.x - p.x, q.y - p.y);
            };
            const int n = l.m_trackUnitCount;
            // The search moves forward only, wrapping round, and stops at the first unit farther
            // away than the current one; guard limits it to one lap. `unit` persists between
            // points, so each search carries on where the last one stopped.
            for (int guard = 0; guard < n; ++guard) {
                const int next = (unit + 1) % n;
                if (distance(next) > distance(unit)) break;
                unit = next;
            }
            return double(m_.vertices[m_.trackCentre[size_t(unit)]].z);
        };
        uint32_t previous = 0;
        bool started = false;
        for (int i = 0; i < count; ++i) {
            const CcSectorLayout& s = l.m_ccLayout[i];
            // A sector is drawn as a straight when radius1 is 0, as a circular arc when it is a
            // one-curve sector, and otherwise as a cubic Bézier with control points from
            // CcCurveControls.
            const bool arc = s.radius1 != 0 && track.m_ccSectors[i].type == kCcSectorOneCurve;
            const layout::CurveControls c = layout::CcCurveControls(s);
            for (int j = started ? 1 : 0; j <= kCcStepsPerSector; ++j) {
                const double t = double(j) / kCcStepsPerSector;
                LayoutPoint p;
                if (s.radius1 == 0) {
                    p = {s.start.x + (s.end.x - s.start.x) * t, s.start.y + (s.end.y - s.start.y) * t};
                } else if (arc) {
                    const double heading = s.headingStart + (s.headingEnd - s.headingStart) * t;
                    // The arc's centre lies to the right of its heading, so the point on the arc
                    // sits radius1 units at heading − 90 from the centre.
                    p = layout::Offset(s.centre, s.radius1, heading - 90);
                } else {
                    const double u = 1 - t;
                    p = {u * u * u * s.start.x + 3 * u * u * t * c.first.x + 3 * u * t * t * c.second.x +
                             t * t * t * s.end.x,
                         u * u * u * s.start.y + 3 * u * u * t * c.first.y + 3 * u * t * t * c.second.y +
                             t * t * t * s.end.y};
                }
                const uint32_t v = Vertex({p.x, p.y, heightNear(p) + kLineRise}, kMeshCcLine, 0);
                // lines holds pairs of vertex indices, one pair for each segment.
                if (started) m_.lines.insert(m_.lines.end(), {previous, v});
                previous = v;
                started = true;
            }
        }
    }

    // A pole with a short cross arm at each camera, standing at its unit.
    void Cameras(const TrackData& track, const TrackLayout& l) {
        const int count = std::min<int>(track.m_cameraCount, kMaxCameras);
        for (int i = 0; i < count; ++i) {
            const Camera& camera = track.m_cameras[i];
            // The unit index is the low 14 bits of the first word. A camera whose unit has no
            // layout or no centre vertex is skipped.
            const int unit = camera.words[0] & 0x3FFF;
            if (unit >= l.m_trackUnitCount || size_t(unit) >= m_.trackCentre.size()) continue;
            const UnitLayout& u = l.m_trackUnits[unit];
            const LayoutPoint spot = layout::CameraSpot(u, camera.words[1]);
            const double z = m_.vertices[m_.trackCentre[size_t(unit)]].z;
            const LayoutPoint across = Dir(u.headingStart + 90);
            const uint32_t foot = Vertex({spot.x, spot.y, z}, kMeshCamera, 0);
            const uint32_t top = Vertex({spot.x, spot.y, z + kCameraPole}, kMeshCamera, 0);
            const uint32_t a =
                Vertex({spot.x - kCameraArm * across.x, spot.y - kCameraArm * across.y, z + kCameraPole},
                       kMeshCamera, 0);
            const uint32_t b =
                Vertex({spot.x + kCameraArm * across.x, spot.y + kCameraArm * across.y, z + kCameraPole},
                       kMeshCamera, 0);
            // Two segments: the pole from foot to top, and the arm across the road at the top.
            m_.lines.insert(m_.lines.end(), {foot, top, a, b});
        }
    }

    // Runs after both lanes, so every sector range stays contiguous and holds surface triangles
    // only.
    void AppendExtras() { m_.triangles.insert(m_.triangles.end(), m_extras.begin(), m_extras.end()); }

private:
    RoadMesh& m_;
    std::vector<uint32_t> m_extras;  // kerbs, walls and the start line, after every lane's surface
};

// Möller-Trumbore: the distance along the ray to the triangle, or -1.
double RayTriangle(const double o[3], const double d[3], const MeshVertex& a, const MeshVertex& b,
                   const MeshVertex& c) {
    const double e1[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double e2[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
    const double p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2],
                         d[0] * e2[1] - d[1] * e2[0]};
    // A determinant near zero means the ray runs parallel to the triangle's plane.
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (std::abs(det) < 1e-12) return -1;
    const double inv = 1 / det;
    const double s[3] = {o[0] - a.x, o[1] - a.y, o[2] - a.z};
    // u and v are barycentric coordinates; the hit lies inside the triangle only when u ≥ 0, v ≥ 0
    // and u + v ≤ 1.
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) * inv;
    if (u < 0 || u > 1) return -1;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2],
                         s[0] * e1[1] - s[1] * e1[0]};
    const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) * inv;
    if (v < 0 || u + v > 1) return -1;
    // t is measured in lengths of `direction`, which is not normalised, so distances compare only
    // between calls made with the same direction.
    const double t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv;
    return t >= 0 ? t : -1;
}

}  // namespace

void RoadMesh::Clear() {
    vertices.clear();
    triangles.clear();
    lines.clear();
    trackSectors.clear();
    pitSectors.clear();
    trackCentre.clear();
    pitCentre.clear();
}

std::vector<double> LaneBanking(const TrackSector* sectors, const SectorLayout* laid, int sectorCount,
                                int unitCount, bool lap) {
    // One value per unit boundary, unitCount + 1 in all; with no units this still holds one entry.
    std::vector<double> bank(size_t(std::max(unitCount, 0)) + 1, 0.0);
    auto target = [](const TrackCommand& command) {
        return std::clamp(layout::SignedAngleWord(command.args[2]), -kMaxBanking, kMaxBanking);
    };
    // For a lap, the last banking command's target is taken as the bank at the start line, so the
    // banking runs round without a jump.
    double from = 0.0, to = 0.0;
    // Round a lap the banking the lap ends with goes on over the start line.
    for (int i = 0; i < sectorCount && lap; ++i)
        for (int c = 0; c < std::min<int>(sectors[i].commandCount, kMaxCommandsPerSector); ++c)
            if (sectors[i].commands[c].code == kCmdBanking) from = to = target(sectors[i].commands[c]);
    int start = 0, transition = 0;
    auto at = [&](int b) {
        // The bank ramps linearly from `start` over `transition` units. With from 0, to 10, start
        // 20 and transition 4, at(22) is 5. A transition of 0 makes every b ≥ start return `to`,
        // so the division is never reached.
        return b >= start + transition ? to : from + (to - from) * (b - start) / double(transition);
    };
    int next = 0;  // the next boundary to fill
    // Boundaries up to the sector's first unit are filled from the ramp in force before its
    // commands are read. A new ramp starts from the value at `first`, so a change made mid-ramp
    // carries on without a jump. When a sector has several banking commands, the last one wins.
    for (int i = 0; i < sectorCount && next <= unitCount; ++i) {
        const TrackSector& sector = sectors[i];
        const int first = std::min(laid[i].firstUnit, unitCount);
        for (; next < first; ++next) bank[size_t(next)] = at(next);
        for (int c = 0; c < std::min<int>(sector.commandCount, kMaxCommandsPerSector); ++c) {
            const TrackCommand& command = sector.commands[c];
            if (command.code != kCmdBanking) continue;
            from = at(first);
            to = target(command);
            start = first;
            transition = command.args[1];
        }
    }
    // The remaining boundaries, through unitCount, follow the last ramp.
    for (; next <= unitCount; ++next) bank[size_t(next)] = at(next);
    return bank;
}

void BuildRoadMesh(const TrackData& track, const TrackLayout& l, RoadMesh& mesh) {
    mesh.Clear();
    // Reserves 56 vertices and 84 indices per unit, plus 4096 spare, for surfaces, kerbs and walls
    // on both sides.
    const size_t units = size_t(l.m_trackUnitCount + l.m_pitUnitCount);
    // Enough for kerbs and walls on both sides of every unit: no growing.
    mesh.vertices.reserve(units * 56 + 4096);
    mesh.triangles.reserve(units * 84 + 4096);
    Builder b(mesh, units);
    // The track has to be built first: CcLine and Cameras read heights from mesh.trackCentre.
    b.Lane(track.m_trackSectors, l.m_trackSectorLayout,
           std::min<int>(track.m_trackSectorCount, kMaxTrackSectors), l.m_trackUnits, l.m_trackUnitCount,
           false, mesh.trackSectors, mesh.trackCentre);
    b.Lane(track.m_pitSectors, l.m_pitSectorLayout, std::min<int>(track.m_pitSectorCount, kMaxPitSectors),
           l.m_pitUnits, l.m_pitUnitCount, true, mesh.pitSectors, mesh.pitCentre);
    b.AppendExtras();
    b.CcLine(track, l);
    b.Cameras(track, l);
}

// Only the surface triangles in the per-sector ranges are tested. A range is clipped to the
// triangle count, and a kind below zero in `best` means nothing has been hit yet. The nearest hit
// wins, and among equal distances the first one found.
RoadPick PickRoad(const RoadMesh& mesh, const double origin[3], const double direction[3]) {
    RoadPick best;
    for (int kind : {int(kCategoryTrackSector), int(kCategoryPitSector)}) {
        const std::vector<IndexRange>& ranges =
            kind == kCategoryTrackSector ? mesh.trackSectors : mesh.pitSectors;
        for (size_t i = 0; i < ranges.size(); ++i) {
            const IndexRange r = ranges[i];
            const size_t end = std::min<size_t>(size_t(r.first) + r.count, mesh.triangles.size());
            for (size_t t = r.first; t + 3 <= end; t += 3) {
                const double hit =
                    RayTriangle(origin, direction, mesh.vertices[mesh.triangles[t]],
                                mesh.vertices[mesh.triangles[t + 1]], mesh.vertices[mesh.triangles[t + 2]]);
                if (hit >= 0 && (best.kind < 0 || hit < best.distance)) best = {kind, int(i), hit};
            }
        }
    }
    return best;
}

}  // namespace quill
