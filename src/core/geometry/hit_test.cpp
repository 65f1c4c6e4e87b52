/*
 * Finds what lies under a map point by measuring against the shapes the map draws, all worked out
 * once in the constructor. Each lane (track and pit) becomes one four-cornered piece of road per
 * unit, boxed per unit and per sector. CC sectors, cameras and track scenery become outlines: a
 * box plus a run of consecutive straight pieces in the shared m_segments. Because StartOutline
 * records the current end of m_segments, every AddSegment for one outline must come before the
 * next outline starts. Find then asks the layers in the order they are drawn over one another,
 * top-most first, and returns the first layer's nearest hit.
 */
#include "core/geometry/hit_test.h"

#include <algorithm>

#include "core/geometry/layout_math.h"

namespace quill {

using layout::Dir;
using layout::Offset;
using layout::SectorUnits;

namespace {

constexpr int kCurveSteps = 20;  // the map traces CC curves in as many straight pieces

// Projects p onto the line through a and b and clamps the projection to the segment, so a point
// beyond an end measures to that end. For example, a=(0,0), b=(10,0), p=(15,3) gives t=1.5,
// clamped to 1, so the distance is hypot(5,3)≈5.83. A segment of zero length uses t=0, the
// distance to a.
double SegmentDistance(LayoutPoint p, LayoutPoint a, LayoutPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// 0 inside the four-cornered piece of road, else the distance to its outline.
double QuadDistance(LayoutPoint p, const std::array<LayoutPoint, 4>& q) {
    // An even-odd crossing test, casting a ray towards +x. Starting with j=3 also covers the edge
    // from the last corner back to the first. The first half of the condition skips horizontal
    // edges, so the division never has b.y == a.y.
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

// Keeps the nearer of two candidates; the later one wins a tie (within the
// rounding of the layout), as it is drawn over the earlier.
void KeepNearer(std::optional<MapHit>& best, SelectionKind kind, int index, double distance,
                double tolerance) {
    constexpr double kSameDistance = 1e-9;
    // Written as a negation so that a NaN distance is rejected too.
    if (!(distance <= tolerance)) return;
    // A later candidate within kSameDistance of the best replaces it, so of equally near items the
    // higher index, drawn later, wins.
    if (!best || distance <= best->distance + kSameDistance) best = MapHit{kind, index, distance};
}

// A box is ruled out only when it lies clearly beyond the tolerance, so that
// the rounding of a measured distance never turns on it.
double BoxReach(double tolerance) {
    // For example, a tolerance of 2 gives a reach of 2.000000003.
    return tolerance * (1 + 1e-9) + 1e-9;
}

}  // namespace

void MapHitTest::Box::Add(LayoutPoint p) {
    // The box stays unbounded from then on, and Misses returns false whatever its extent.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        unbounded = true;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

void MapHitTest::Box::Add(const Box& b) {
    unbounded = unbounded || b.unbounded;
    minX = std::min(minX, b.minX);
    maxX = std::max(maxX, b.maxX);
    minY = std::min(minY, b.minY);
    maxY = std::max(maxY, b.maxY);
}

bool MapHitTest::Box::Misses(LayoutPoint at, double reach) const {
    // An empty box (no points) misses every point.
    return !unbounded &&
           (at.x < minX - reach || at.x > maxX + reach || at.y < minY - reach || at.y > maxY + reach);
}

// Counts are clamped to the array limits before any array is read. The lanes are built in the
// initialiser list; CC sectors, cameras and scenery are then appended to m_segments in that order.
MapHitTest::MapHitTest(const TrackData& track, const TrackLayout& layout, Search search)
    : m_search(search),
      m_track(BuildLane(layout.m_trackSectorLayout, std::min<int>(track.m_trackSectorCount, kMaxTrackSectors),
                        layout.m_trackUnits, std::clamp(layout.m_trackUnitCount, 0, kMaxTrackUnits))),
      m_pit(BuildLane(layout.m_pitSectorLayout, std::min<int>(track.m_pitSectorCount, kMaxPitSectors),
                      layout.m_pitUnits, std::clamp(layout.m_pitUnitCount, 0, kMaxPitUnits))) {
    BuildCcSectors(track, layout);
    BuildCameras(track, layout);
    m_trackScenery =
        BuildScenery(layout.m_trackScenery, std::clamp(layout.m_trackSceneryCount, 0, kMaxTrackScenery));
}

MapHitTest::Lane MapHitTest::BuildLane(const SectorLayout* sectors, int sectorCount, const UnitLayout* units,
                                       int unitCount) {
    Lane lane;
    // One quad and one box per unit, so a unit index k addresses both.
    lane.quads.resize(unitCount);
    lane.quadBoxes.resize(unitCount);
    for (int k = 0; k < unitCount; ++k) {
        // The same corners the map fills: the road's edges at both ends of the unit.
        const UnitLayout& u = units[k];
        // Dir(heading+90) points right, so the right widths are added and the left ones
        // subtracted. The corners go start-right, end-right, end-left, start-left, round the
        // piece, so QuadDistance's edges follow its outline.
        const LayoutPoint rs = Dir(u.headingStart + 90), re = Dir(u.headingEnd + 90);
        lane.quads[k] = {
            LayoutPoint{u.start.x + u.rightWidthStart * rs.x, u.start.y + u.rightWidthStart * rs.y},
            LayoutPoint{u.end.x + u.rightWidthEnd * re.x, u.end.y + u.rightWidthEnd * re.y},
            LayoutPoint{u.end.x - u.leftWidthEnd * re.x, u.end.y - u.leftWidthEnd * re.y},
            LayoutPoint{u.start.x - u.leftWidthStart * rs.x, u.start.y - u.leftWidthStart * rs.y}};
        for (const LayoutPoint& p : lane.quads[k]) lane.quadBoxes[k].Add(p);
    }
    // A negative sector count gives no sectors.
    const int count = std::max(sectorCount, 0);
    lane.sectorBoxes.resize(count);
    lane.sectorFirst.resize(count);
    lane.sectorUnits.resize(count);
    for (int i = 0; i < count; ++i) {
        lane.sectorFirst[i] = sectors[i].firstUnit;
        // SectorUnits gives 0 for a sector whose units do not all lie in the array, so quadBoxes
        // is never indexed past its end. NearestSector then skips such a sector.
        lane.sectorUnits[i] = SectorUnits(sectors[i], unitCount);
        for (int k = 0; k < lane.sectorUnits[i]; ++k)
            lane.sectorBoxes[i].Add(lane.quadBoxes[sectors[i].firstUnit + k]);
    }
    return lane;
}

MapHitTest::Outline MapHitTest::StartOutline() const {
    Outline outline;
    outline.first = static_cast<int>(m_segments.size());
    return outline;
}

void MapHitTest::AddSegment(Outline& outline, LayoutPoint a, LayoutPoint b) {
    m_segments.push_back({a, b});
    outline.box.Add(a);
    outline.box.Add(b);
    ++outline.count;
}

void MapHitTest::BuildCcSectors(const TrackData& track, const TrackLayout& layout) {
    const int count = std::min<int>(track.m_ccSectorCount, kMaxCcSectors);
    for (int i = 0; i < count; ++i) {
        const CcSectorLayout& s = layout.m_ccLayout[i];
        Outline outline = StartOutline();
        // The tick across the start, one unit to each side.
        AddSegment(outline, Offset(s.start, 1, s.headingStart - 90), Offset(s.start, 1, s.headingStart + 90));

        std::array<LayoutPoint, kCurveSteps + 1> points;
        int n = 0;
        // A zero first radius is a straight: two points, one piece.
        if (s.radius1 == 0) {
            points[n++] = s.start;
            points[n++] = s.end;
        } else if (track.m_ccSectors[i].type == kCcSectorOneCurve) {
            const double span = s.headingEnd - s.headingStart;
            // A non-finite span adds no points, leaving the outline as just the start tick.
            for (int k = 0; k <= kCurveSteps && std::isfinite(span); ++k)
                points[n++] = Offset(s.centre, s.radius1, s.headingStart + span * k / kCurveSteps - 90);
        } else {
            // Drawn as one Bezier curve between the ends.
            const double d = std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
            const LayoutPoint c[4] = {s.start, Offset(s.start, d / 2, s.headingStart),
                                      Offset(s.end, -d / 2, s.headingEnd), s.end};
            for (int k = 0; k <= kCurveSteps; ++k) {
                const double t = static_cast<double>(k) / kCurveSteps, u = 1 - t;
                // These are the cubic Bernstein weights. At t=0, w0=1, so the curve begins exactly
                // at s.start; at t=1 it ends exactly at s.end.
                const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                points[n++] = {w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x,
                               w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y};
            }
        }
        for (int k = 1; k < n; ++k) AddSegment(outline, points[k - 1], points[k]);
        m_cc.push_back(outline);
    }
}

void MapHitTest::BuildCameras(const TrackData& track, const TrackLayout& layout) {
    const int count = std::min<int>(track.m_cameraCount, kMaxCameras);
    const int units = std::clamp(layout.m_trackUnitCount, 0, kMaxTrackUnits);
    for (int i = 0; i < count; ++i) {
        Outline outline = StartOutline();
        std::optional<LayoutPoint> number;
        // A camera whose unit lies past the laid-out track is not drawn.
        const int unit = track.m_cameras[i].words[0] & 0x3FFF;
        // An undrawn camera still pushes an empty outline and an empty spot, so that the list
        // positions stay equal to camera indices.
        if (unit < units) {
            // Its arm from the road's centre to where it stands, numbered there,
            // and the two range lines that meet there: from where the previous
            // camera's range ends and from where its own range ends.
            const UnitLayout& u = layout.m_trackUnits[unit];
            const LayoutPoint spot = layout::CameraSpot(u, track.m_cameras[i].words[1]);
            AddSegment(outline, u.start, spot);
            number = spot;
            // The previous camera wraps round: with three cameras, camera 0 takes its range lines
            // from cameras 2 and 0. With one camera, both passes use camera 0.
            for (int camera : {i == 0 ? count - 1 : i - 1, i}) {
                const int rangeEnd = track.m_cameras[camera].words[5] & 0x3FFF;
                if (rangeEnd < units) AddSegment(outline, layout.m_trackUnits[rangeEnd].start, spot);
            }
        }
        m_cameras.push_back(outline);
        m_cameraSpots.push_back(number);
    }
}

std::vector<MapHitTest::Outline> MapHitTest::BuildScenery(const SceneryRecord* records, int count) {
    std::vector<Outline> outlines;
    for (int k = 0; k < count; ++k) {
        const SceneryRecord& r = records[k];
        Outline outline = StartOutline();
        // The swivel arms: from the anchor out to each ribbon of their side.
        for (int q = 0; q < kRibbonCount; ++q)
            if (q < 5 ? r.hasLeftArm : r.hasRightArm)
                AddSegment(outline, r.anchor, layout::RibbonPoint(r, q));
        outlines.push_back(outline);
    }
    return outlines;
}

bool MapHitTest::RulesOut(const Box& box, LayoutPoint at, double reach) const {
    // EveryItem never rules anything out, so every piece is measured.
    return m_search == Search::Boxed && box.Misses(at, reach);
}

std::optional<MapHit> MapHitTest::Find(LayoutPoint at, double tolerance, const HitLayers& layers) const {
    // A negative or NaN tolerance, or a non-finite point, finds nothing.
    if (!(tolerance >= 0) || !std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    // Top-most first: the map draws the scenery last and the track sectors first.
    std::optional<MapHit> hit;
    if (layers.trackScenery && (hit = NearestLine(m_trackScenery, kCategoryScenery, at, tolerance)))
        return hit;
    // A camera's number is drawn over every camera line, so the spots are tried before any camera
    // line.
    if (layers.cameras && layers.cameraNumberReach > 0 &&
        (hit = NearestCameraSpot(at, layers.cameraNumberReach)))
        return hit;
    if (layers.cameras && (hit = NearestLine(m_cameras, kCategoryCamera, at, tolerance))) return hit;
    if (layers.ccSectors && (hit = NearestLine(m_cc, kCategoryCcSector, at, tolerance))) return hit;
    if (layers.pitSectors && (hit = NearestSector(m_pit, kCategoryPitSector, at, tolerance))) return hit;
    if (layers.trackSectors && (hit = NearestSector(m_track, kCategoryTrackSector, at, tolerance)))
        return hit;
    return std::nullopt;
}

std::optional<MapHit> MapHitTest::NearestSector(const Lane& lane, SelectionKind kind, LayoutPoint at,
                                                double tolerance) const {
    const double reach = BoxReach(tolerance);
    std::optional<MapHit> best;
    for (int i = 0; i < static_cast<int>(lane.sectorBoxes.size()); ++i) {
        // A sector with no units in the array has nothing to measure.
        if (lane.sectorUnits[i] == 0 || RulesOut(lane.sectorBoxes[i], at, reach)) continue;
        double nearest = INFINITY;
        // The loop stops once nearest reaches 0: the point is on the road and nothing can be
        // nearer.
        for (int k = lane.sectorFirst[i], end = k + lane.sectorUnits[i]; k < end && nearest > 0; ++k)
            if (!RulesOut(lane.quadBoxes[k], at, reach))
                nearest = std::min(nearest, QuadDistance(at, lane.quads[k]));
        KeepNearer(best, kind, i, nearest, tolerance);
    }
    return best;
}

std::optional<MapHit> MapHitTest::NearestLine(const std::vector<Outline>& items, SelectionKind kind,
                                              LayoutPoint at, double tolerance) const {
    const double reach = BoxReach(tolerance);
    std::optional<MapHit> best;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Outline& item = items[i];
        if (item.count == 0 || RulesOut(item.box, at, reach)) continue;
        double nearest = INFINITY;
        for (int k = item.first; k < item.first + item.count; ++k)
            nearest = std::min(nearest, SegmentDistance(at, m_segments[k].a, m_segments[k].b));
        KeepNearer(best, kind, i, nearest, tolerance);
    }
    return best;
}

std::optional<MapHit> MapHitTest::NearestCameraSpot(LayoutPoint at, double reach) const {
    // A few hundred points at most: measured one by one.
    std::optional<MapHit> best;
    // Cameras that are not drawn have no spot and are skipped. The reach stands in as the
    // tolerance here.
    for (int i = 0; i < static_cast<int>(m_cameraSpots.size()); ++i)
        if (const auto& spot = m_cameraSpots[i])
            KeepNearer(best, kCategoryCamera, i, std::hypot(at.x - spot->x, at.y - spot->y), reach);
    return best;
}

}  // namespace quill
