// The road on the map: sector polygons and the unit overlay. A full
// track has thousands of units, so these layers skip whatever lies off the
// visible part before doing any trigonometry, and work out each direction
// once per unit.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/map_styles.h"
#include "map/track_painter.h"

namespace quill {

using layout::Dir;
using layout::SectorUnits;
using layout::Step;

QRect TrackPainter::SectorReach(const SectorLayout& s, const UnitLayout* units, int unitCount) const {
    const int length = SectorUnits(s, unitCount);
    if (length == 0) return {};
    const UnitLayout& last = units[s.firstUnit + length - 1];
    QRect bounds(m_t.Map(last.end), m_t.Map(last.end));
    double reach = 0;
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        const QPoint at = m_t.Map(u.start);
        bounds |= QRect(at, at);
        for (double w : {u.leftWidthStart, u.rightWidthStart, u.leftOuterStart, u.rightOuterStart,
                         u.leftWidthEnd, u.rightWidthEnd, u.leftOuterEnd, u.rightOuterEnd})
            reach = std::max(reach, std::abs(w));
    }
    const int r = int(std::min((reach + kKerbDepth + 1) * m_t.zoom, 1e6)) + 2;
    return bounds.adjusted(-r, -r, r, r);
}

void TrackPainter::DrawSectorPolygon(QPainter& p, const SectorLayout& s, const UnitLayout* units,
                                     const QBrush& fill, const QPen& outline) const {
    // A sector of length 0 has no units of its own: it draws nothing.
    const int length = std::min(s.unitCount, 255);
    std::array<QPoint, 2 * 255 + 2> corners;
    const int n = 2 * length + 2;
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        const LayoutPoint right = Dir(u.headingStart + 90);
        corners[k] = m_t.Map(Step(u.start, u.rightWidthStart, right));
        corners[n - 1 - k] = m_t.Map(Step(u.start, -u.leftWidthStart, right));
    }
    const UnitLayout& last = units[s.firstUnit + length - 1];
    const LayoutPoint right = Dir(last.headingEnd + 90);
    corners[length] = m_t.Map(Step(last.end, last.rightWidthEnd, right));
    corners[length + 1] = m_t.Map(Step(last.end, -last.leftWidthEnd, right));
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPolygon(corners.data(), n);
}

void TrackPainter::DrawUnitOverlay(QPainter& p) const {
    // Outlining every unit draws its sector's outline and a line across the
    // road at each unit's start: so each sector is drawn as one white
    // polygon in the units' outline colour, with those lines over it.
    const QPen outline = map_style::Pen(map_style::kUnitOutline),
               centre = map_style::Pen(map_style::kUnitCentreLine);
    const int count = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    const int sectors = std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors);
    for (int i = 0; i < sectors; ++i) {
        const SectorLayout& s = m_layout.m_trackSectorLayout[i];
        if (SectorUnits(s, count) > 0 && Visible(SectorReach(s, m_layout.m_trackUnits, count)))
            DrawSectorPolygon(p, s, m_layout.m_trackUnits, QBrush(Qt::white), outline);
    }
    // The centre lines over all the outlines.
    static thread_local LineBatch across, centres;
    for (int i = 0; i < count; ++i) {
        const UnitLayout& u = m_layout.m_trackUnits[i];
        const double widest =
            std::max({u.leftWidthStart, u.leftWidthEnd, u.rightWidthStart, u.rightWidthEnd});
        if (!UnitNearVisible(u, std::abs(widest) + 1)) continue;
        const LayoutPoint right = Dir(u.headingStart + 90);
        Gather(across, Step(u.start, -u.leftWidthStart, right), Step(u.start, u.rightWidthStart, right));
        if (i == count - 1) {  // the last unit's end closes the road
            const LayoutPoint rightEnd = Dir(u.headingEnd + 90);
            Gather(across, Step(u.end, -u.leftWidthEnd, rightEnd), Step(u.end, u.rightWidthEnd, rightEnd));
        }
        centres.emplace_back(m_t.Map(u.start), m_t.Map(u.end));
    }
    DrawBatch(p, across, outline);
    DrawBatch(p, centres, centre);
}

}  // namespace quill
