#include "core/geometry/hit_test.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry/layout_math.h"

namespace quill {

using layout::Dir;
using layout::Offset;

namespace {

constexpr int kCurveSteps = 20;  // the map traces CC curves in as many straight pieces

double SegmentDistance(LayoutPoint p, LayoutPoint a, LayoutPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// 0 inside the four-cornered piece of road, else the distance to its outline.
double QuadDistance(LayoutPoint p, const std::array<LayoutPoint, 4>& q) {
    bool inside = false;
    double nearest = INFINITY;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const LayoutPoint a = q[j], b = q[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
        nearest = std::min(nearest, SegmentDistance(p, a, b));
    }
    return inside ? 0.0 : nearest;
}

double PolylineDistance(LayoutPoint p, const LayoutPoint* points, int count) {
    double nearest = INFINITY;
    for (int k = 1; k < count; ++k) nearest = std::min(nearest, SegmentDistance(p, points[k - 1], points[k]));
    return nearest;
}

// Units of a sector present in the lane's unit array (0 when none are).
int SectorUnits(const SectorLayout& s, int unitCount) {
    const int length = std::min(s.unitCount, 255);
    return length > 0 && s.firstUnit >= 0 && s.firstUnit + length <= unitCount ? length : 0;
}

// Keeps the nearer of two candidates; the later one wins a tie (within the
// rounding of the layout), as it is drawn over the earlier.
void KeepNearer(std::optional<MapHit>& best, SelectionKind kind, int index, double distance,
                double tolerance) {
    constexpr double kSameDistance = 1e-9;
    if (!(distance <= tolerance)) return;
    if (!best || distance <= best->distance + kSameDistance) best = MapHit{kind, index, distance};
}

}  // namespace

MapHitTest::MapHitTest(const TrackData& track, const TrackLayout& layout)
    : m_track(track),
      m_layout(layout),
      m_trackBoxes(SectorBoxes(layout.m_trackSectorLayout,
                               std::min<int>(track.m_trackSectorCount, kMaxTrackSectors), layout.m_trackUnits,
                               std::clamp(layout.m_trackUnitCount, 0, kMaxTrackUnits))),
      m_pitBoxes(SectorBoxes(layout.m_pitSectorLayout, std::min<int>(track.m_pitSectorCount, kMaxPitSectors),
                             layout.m_pitUnits, std::clamp(layout.m_pitUnitCount, 0, kMaxPitUnits))) {}

std::vector<MapHitTest::Box> MapHitTest::SectorBoxes(const SectorLayout* sectors, int sectorCount,
                                                     const UnitLayout* units, int unitCount) {
    std::vector<Box> boxes(std::max(sectorCount, 0));
    for (int i = 0; i < sectorCount; ++i) {
        const SectorLayout& s = sectors[i];
        const int length = SectorUnits(s, unitCount);
        if (length == 0) continue;
        Box& b = boxes[i];
        const LayoutPoint& first = units[s.firstUnit].start;
        b = {first.x, first.y, first.x, first.y, false};
        double reach = 0;
        for (int k = 0; k < length; ++k) {
            const UnitLayout& u = units[s.firstUnit + k];
            for (const LayoutPoint& p : {u.start, u.end}) {
                b.minX = std::min(b.minX, p.x);
                b.maxX = std::max(b.maxX, p.x);
                b.minY = std::min(b.minY, p.y);
                b.maxY = std::max(b.maxY, p.y);
            }
            for (double w : {u.leftWidthStart, u.rightWidthStart, u.leftWidthEnd, u.rightWidthEnd})
                reach = std::max(reach, std::abs(w));
        }
        // Straight pieces between the unit ends stay within the road's half-width of them.
        b.minX -= reach;
        b.minY -= reach;
        b.maxX += reach;
        b.maxY += reach;
    }
    return boxes;
}

std::optional<MapHit> MapHitTest::Find(LayoutPoint at, double tolerance, const HitLayers& layers) const {
    if (!(tolerance >= 0) || !std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    // Top-most first: the map draws the pit lane's scenery last and the track sectors first.
    std::optional<MapHit> hit;
    if (layers.pitScenery && (hit = NearestScenery(at, tolerance, false))) return hit;
    if (layers.trackScenery && (hit = NearestScenery(at, tolerance, true))) return hit;
    if (layers.cameras && (hit = NearestCamera(at, tolerance))) return hit;
    if (layers.ccSectors && (hit = NearestCcSector(at, tolerance))) return hit;
    if (layers.pitSectors && (hit = NearestSector(at, tolerance, false))) return hit;
    if (layers.trackSectors && (hit = NearestSector(at, tolerance, true))) return hit;
    return std::nullopt;
}

std::optional<MapHit> MapHitTest::NearestSector(LayoutPoint at, double tolerance, bool track) const {
    const std::vector<Box>& boxes = track ? m_trackBoxes : m_pitBoxes;
    const SectorLayout* sectors = track ? m_layout.m_trackSectorLayout : m_layout.m_pitSectorLayout;
    const UnitLayout* units = track ? m_layout.m_trackUnits : m_layout.m_pitUnits;
    const SelectionKind kind = track ? kCategoryTrackSector : kCategoryPitSector;
    std::optional<MapHit> best;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const Box& b = boxes[i];
        if (b.empty || at.x < b.minX - tolerance || at.x > b.maxX + tolerance || at.y < b.minY - tolerance ||
            at.y > b.maxY + tolerance)
            continue;
        const SectorLayout& s = sectors[i];
        double nearest = INFINITY;
        for (int k = 0; k < s.unitCount && k < 255 && nearest > 0; ++k) {
            // The same corners the map fills: the road's edges at both ends of the unit.
            const UnitLayout& u = units[s.firstUnit + k];
            const LayoutPoint rs = Dir(u.headingStart + 90), re = Dir(u.headingEnd + 90);
            const std::array<LayoutPoint, 4> quad = {
                LayoutPoint{u.start.x + u.rightWidthStart * rs.x, u.start.y + u.rightWidthStart * rs.y},
                LayoutPoint{u.end.x + u.rightWidthEnd * re.x, u.end.y + u.rightWidthEnd * re.y},
                LayoutPoint{u.end.x - u.leftWidthEnd * re.x, u.end.y - u.leftWidthEnd * re.y},
                LayoutPoint{u.start.x - u.leftWidthStart * rs.x, u.start.y - u.leftWidthStart * rs.y}};
            nearest = std::min(nearest, QuadDistance(at, quad));
        }
        KeepNearer(best, kind, i, nearest, tolerance);
    }
    return best;
}

std::optional<MapHit> MapHitTest::NearestCcSector(LayoutPoint at, double tolerance) const {
    const int count = std::min<int>(m_track.m_ccSectorCount, kMaxCcSectors);
    std::optional<MapHit> best;
    for (int i = 0; i < count; ++i) {
        const CcSectorLayout& s = m_layout.m_ccLayout[i];
        // The tick across the start, one unit to each side.
        const LayoutPoint tick[2] = {Offset(s.start, 1, s.headingStart - 90),
                                     Offset(s.start, 1, s.headingStart + 90)};
        double nearest = SegmentDistance(at, tick[0], tick[1]);

        std::array<LayoutPoint, kCurveSteps + 1> points;
        int n = 0;
        if (s.radius1 == 0) {
            points[n++] = s.start;
            points[n++] = s.end;
        } else if (m_track.m_ccSectors[i].type == kCcSectorOneCurve) {
            // The whole circle's box rules most sectors out before any trigonometry.
            const double r = std::abs(s.radius1);
            if (at.x < s.centre.x - r - tolerance || at.x > s.centre.x + r + tolerance ||
                at.y < s.centre.y - r - tolerance || at.y > s.centre.y + r + tolerance) {
                KeepNearer(best, kCategoryCcSector, i, nearest, tolerance);
                continue;
            }
            const double span = s.headingEnd - s.headingStart;
            for (int k = 0; k <= kCurveSteps && std::isfinite(span); ++k)
                points[n++] = Offset(s.centre, s.radius1, s.headingStart + span * k / kCurveSteps - 90);
        } else {
            // Drawn as one Bezier curve between the ends, which stays inside its control points' box.
            const double d = std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
            const LayoutPoint c[4] = {s.start, Offset(s.start, d / 2, s.headingStart),
                                      Offset(s.end, -d / 2, s.headingEnd), s.end};
            double minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
            for (const LayoutPoint& q : c) {
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y);
                maxY = std::max(maxY, q.y);
            }
            if (at.x >= minX - tolerance && at.x <= maxX + tolerance && at.y >= minY - tolerance &&
                at.y <= maxY + tolerance) {
                for (int k = 0; k <= kCurveSteps; ++k) {
                    const double t = static_cast<double>(k) / kCurveSteps, u = 1 - t;
                    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                    points[n++] = {w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x,
                                   w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y};
                }
            }
        }
        nearest = std::min(nearest, PolylineDistance(at, points.data(), n));
        KeepNearer(best, kCategoryCcSector, i, nearest, tolerance);
    }
    return best;
}

std::optional<MapHit> MapHitTest::NearestCamera(LayoutPoint at, double tolerance) const {
    const int count = std::min<int>(m_track.m_cameraCount, kMaxCameras);
    const int units = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    std::optional<MapHit> best;
    for (int i = 0; i < count; ++i) {
        // A camera whose unit lies past the laid-out track is not drawn.
        const int unit = m_track.m_cameras[i].words[0] & 0x3FFF;
        if (unit >= units) continue;
        const UnitLayout& u = m_layout.m_trackUnits[unit];
        // Its arm from the road's centre to where it stands, numbered there.
        KeepNearer(best, kCategoryCamera, i,
                   SegmentDistance(at, u.start, layout::CameraSpot(u, m_track.m_cameras[i].words[1])),
                   tolerance);
    }
    return best;
}

std::optional<MapHit> MapHitTest::NearestScenery(LayoutPoint at, double tolerance, bool track) const {
    const SceneryRecord* records = track ? m_layout.m_trackScenery : m_layout.m_pitScenery;
    const int count = std::clamp(track ? m_layout.m_trackSceneryCount : m_layout.m_pitSceneryCount, 0,
                                 track ? kMaxTrackScenery : kMaxPitScenery);
    std::optional<MapHit> best;
    for (int k = 0; k < count; ++k) {
        const SceneryRecord& r = records[k];
        double nearest = INFINITY;
        // The swivel arms: from the anchor out to each ribbon of their side.
        for (int q = 0; q < kRibbonCount; ++q)
            if (q < 5 ? r.hasLeftArm : r.hasRightArm)
                nearest = std::min(nearest, SegmentDistance(at, r.anchor, layout::RibbonPoint(r, q)));
        KeepNearer(best, kCategoryScenery, k, nearest, tolerance);
    }
    return best;
}

}  // namespace quill
