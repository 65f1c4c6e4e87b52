// The computer-car line and the cameras on the map.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/map_styles.h"
#include "map/track_painter.h"

namespace quill {

using layout::Dir;
using layout::Offset;
using layout::Radians;

namespace {

constexpr int kArcSegments = 20;
constexpr double kTickHalf = 0.15;

}  // namespace

void TrackPainter::DrawCcLine(QPainter& p) const {
    const int count = std::min<int>(m_doc.m_ccSectorCount, kMaxCcSectors);
    // The straight lines by pen, gathered over all sectors, and the unit
    // ticks over everything.
    static thread_local CcBatches batches;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) DrawCcSector(p, i, batches);
    DrawBatch(p, batches.lines, map_style::Pen(map_style::kCcLine, 2));
    DrawBatch(p, batches.selectedLines, map_style::Pen(map_style::kCcSelected, 2));
    DrawBatch(p, batches.ticks, map_style::Pen(map_style::kCcTick));
}

void TrackPainter::DrawCcSector(QPainter& p, int i, CcBatches& batches) const {
    const CcSectorLayout& s = m_layout.m_ccLayout[i];
    const CcLineSector& sector = m_doc.m_ccSectors[i];
    const bool selected = Selected(kCategoryCcSector, i);
    LineBatch& lines = selected ? batches.selectedLines : batches.lines;
    const int length = sector.length;

    // Every sector starts with a tick one unit to each side.
    Gather(lines, Offset(s.start, 1, s.headingStart - 90), Offset(s.start, 1, s.headingStart + 90));

    auto tick = [&](const LayoutPoint& at, double heading) {
        Gather(batches.ticks, Offset(at, kTickHalf, heading - 90), Offset(at, kTickHalf, heading + 90));
    };

    if (s.radius1 == 0) {
        Gather(lines, s.start, s.end);
        for (int k = 0; k < length; ++k) {
            const double f = static_cast<double>(k) / length;
            tick({s.start.x + f * (s.end.x - s.start.x), s.start.y + f * (s.end.y - s.start.y)},
                 s.headingStart);
        }
    } else if (sector.type == kCcSectorOneCurve) {
        p.setPen(map_style::Pen(selected ? map_style::kCcSelected : map_style::kCcLine, 2));
        DrawArc(p, s.centre, s.radius1, s.radius1, s.headingStart, s.headingEnd);
        // One tick per unit along the arc.
        const double r = s.radius1;
        const double turn = 360.0 / (kPi * r * 2);
        LayoutPoint at = s.start;
        double heading = s.headingStart;
        for (int k = 0; k < length; ++k) {
            tick(at, heading);
            at = Offset(at, 2 * r * std::sin(Radians(turn / 2)), heading + turn / 2);
            heading += turn;
        }
    } else {
        // A two-radius sector is drawn as one Bezier curve between its ends.
        const layout::CurveControls controls = layout::CcCurveControls(s);
        const QPoint a = m_t.Map(s.start), b = m_t.Map(controls.first), c = m_t.Map(controls.second),
                     e = m_t.Map(s.end);
        QRect bounds = QRect(a, a) | QRect(b, b) | QRect(c, c) | QRect(e, e);
        if (!Visible(bounds)) return;
        QPainterPath path(a);
        path.cubicTo(b, c, e);
        p.setPen(map_style::Pen(selected ? map_style::kCcSelected : map_style::kCcTwoRadius, 2));
        p.drawPath(path);
    }
}

void TrackPainter::DrawArc(QPainter& p, const LayoutPoint& centre, double ra, double rb, double from,
                           double to) const {
    const double span = to - from;
    if (!(std::abs(span) > 0) || !std::isfinite(span)) return;  // no turn, nothing to trace
    // Twenty equal steps from one end to the other; a negative first radius
    // traces from the far end back.
    std::array<QPoint, kArcSegments + 1> points;
    for (int k = 0; k <= kArcSegments; ++k) {
        const double t = ra >= 0 ? from + span * k / kArcSegments : to - span * k / kArcSegments;
        const double rho = ra + (rb - ra) * (t - from) / span;
        points[k] = m_t.Map(Offset(centre, rho, t - 90));
    }
    QRect bounds(points[0], points[0]);
    for (const QPoint& q : points) bounds |= QRect(q, q);
    if (Visible(bounds)) p.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void TrackPainter::DrawCameras(QPainter& p) const {
    const int count = std::min<int>(m_doc.m_cameraCount, kMaxCameras);
    // Positions come from the file: a camera whose unit lies past the laid-out
    // track is not drawn, and neither is a range line to such a unit.
    auto unitOf = [&](int camera, int word) {
        return TrackUnit(m_doc.m_cameras[camera].words[word] & 0x3FFF);
    };
    // The arms and range lines by pen, then the numbers over them.
    static thread_local LineBatch arms, selectedArms, ranges;
    for (int i = 0; i < count; ++i) {
        const UnitLayout* a = unitOf(i, 0);
        if (!a) continue;
        const LayoutPoint k = layout::CameraSpot(*a, m_doc.m_cameras[i].words[1]);
        Gather(Selected(kCategoryCamera, i) ? selectedArms : arms, a->start, k);
        if (const UnitLayout* from = unitOf(i == 0 ? count - 1 : i - 1, 5)) Gather(ranges, from->start, k);
        if (const UnitLayout* to = unitOf(i, 5)) Gather(ranges, to->start, k);
    }
    DrawBatch(p, arms, map_style::Pen(map_style::kCameraArm, 1, Qt::DotLine));
    DrawBatch(p, ranges, map_style::Pen(map_style::kCameraRange));
    DrawBatch(p, selectedArms, map_style::Pen(map_style::kCameraArmSelected, 2));
    p.setPen(Qt::black);
    for (int i = 0; i < count; ++i)
        if (const UnitLayout* a = unitOf(i, 0))  // on an opaque white ground
            DrawNumber(p, m_t.Map(layout::CameraSpot(*a, m_doc.m_cameras[i].words[1])), i, true);
}

}  // namespace quill
