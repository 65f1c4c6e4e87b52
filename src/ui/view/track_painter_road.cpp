// The road on the map: sector polygons, kerbs and the unit overlay. A full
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
#include "ui/view/map_styles.h"
#include "ui/view/track_painter.h"

namespace quill {

using layout::Dir;
using layout::SectorUnits;

namespace {

constexpr double kKerbDepth = 0.6;

LayoutPoint Along(const LayoutPoint& p, double distance, const LayoutPoint& dir) {
    return {p.x + distance * dir.x, p.y + distance * dir.y};
}

}  // namespace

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
                                     const QBrush& fill) const {
    // A sector of length 0 has no units of its own: it draws nothing.
    const int length = std::min(s.unitCount, 255);
    std::array<QPoint, 2 * 255 + 2> corners;
    const int n = 2 * length + 2;
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        const LayoutPoint right = Dir(u.headingStart + 90);
        corners[k] = m_t.Map(Along(u.start, u.rightWidthStart, right));
        corners[n - 1 - k] = m_t.Map(Along(u.start, -u.leftWidthStart, right));
    }
    const UnitLayout& last = units[s.firstUnit + length - 1];
    const LayoutPoint right = Dir(last.headingEnd + 90);
    corners[length] = m_t.Map(Along(last.end, last.rightWidthEnd, right));
    corners[length + 1] = m_t.Map(Along(last.end, -last.leftWidthEnd, right));
    p.setPen(map_style::Pen(map_style::kOutline));
    p.setBrush(fill);
    p.drawPolygon(corners.data(), n);
}

// The blocks of a sector, grouped by colour: each group is drawn with one
// brush, as changing the brush for every block costs more than the block.
struct BlockBatch {
    std::vector<std::array<QPoint, 4>> blocks;
    void Add(const QPoint (&d)[4]) {
        // A block without area on the pixel grid (all its corners on one
        // pixel, row or line) fills no pixel: leave it out. At a
        // whole-circuit zoom that is most of them.
        const long long twiceArea = (long long)(d[0].x() - d[2].x()) * (d[1].y() - d[3].y()) -
                                    (long long)(d[1].x() - d[3].x()) * (d[0].y() - d[2].y());
        if (twiceArea != 0) blocks.push_back({d[0], d[1], d[2], d[3]});
    }
    void Fill(QPainter& p, const QColor& colour) {
        if (blocks.empty()) return;
        p.setBrush(colour);
        for (const auto& block : blocks) p.drawConvexPolygon(block.data(), 4);
        blocks.clear();
    }
};

void TrackPainter::DrawKerbs(QPainter& p, const SectorLayout& s, const UnitLayout* units,
                             bool straight) const {
    const int length = std::min(s.unitCount, 255);
    static thread_local BlockBatch grey, red, blue;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        if (!u.leftKerb && !u.rightKerb) continue;
        const double widest =
            std::max({u.leftWidthStart, u.leftWidthEnd, u.rightWidthStart, u.rightWidthEnd});
        if (!UnitNearVisible(u, std::abs(widest) + kKerbDepth + 1)) continue;
        BlockBatch& stripe = u.kerbSelector ? blue : red;
        // On an arc the blocks' radial edges point along these directions,
        // a quarter of the unit's turn apart (both sides share them).
        LayoutPoint radial[5];
        if (!straight) {
            const double turn = u.headingEnd - u.headingStart;
            for (int q = 0; q < 5; ++q) radial[q] = Dir(u.headingStart + q * turn / 4 - 90);
        }
        for (bool left : {true, false}) {
            if (!(left ? u.leftKerb : u.rightKerb)) continue;
            // The five quarter points of the road edge and of the kerb's
            // outer edge, on the map; block q lies between points q and q + 1.
            QPoint inner[5], outer[5];
            const double ws = left ? u.leftWidthStart : u.rightWidthStart;
            const double we = left ? u.leftWidthEnd : u.rightWidthEnd;
            if (straight) {
                // Four 0.25 x 0.6 blocks, outward from the road edge.
                const LayoutPoint normal = Dir(u.headingStart + (left ? -90 : 90));
                const LayoutPoint along = Dir(u.headingStart);
                const LayoutPoint edge = Along(u.start, ws, normal);
                for (int q = 0; q < 5; ++q) {
                    const LayoutPoint at = Along(edge, q / 4.0, along);
                    inner[q] = m_t.Map(at);
                    outer[q] = m_t.Map(Along(at, kKerbDepth, normal));
                }
            }
            QPoint d[4];
            for (int q = 0; q < 4; ++q) {
                if (straight) {
                    d[0] = inner[q];
                    d[1] = outer[q];
                    d[2] = outer[q + 1];
                    d[3] = inner[q + 1];
                } else {
                    // A block's width is the one at its first quarter point,
                    // on both of its radial edges.
                    const double w = ws + q * (we - ws) / 4;
                    const double r0 = left ? u.radius + w : u.radius - w;
                    const double r1 = left ? r0 + kKerbDepth : r0 - kKerbDepth;
                    d[0] = m_t.Map(Along(u.centre, r0, radial[q]));
                    d[1] = m_t.Map(Along(u.centre, r0, radial[q + 1]));
                    d[2] = m_t.Map(Along(u.centre, r1, radial[q + 1]));
                    d[3] = m_t.Map(Along(u.centre, r1, radial[q]));
                }
                (q % 2 == 0 ? grey : stripe).Add(d);
            }
        }
    }
    grey.Fill(p, map_style::kKerbGrey);
    red.Fill(p, map_style::kKerbRed);
    blue.Fill(p, map_style::kKerbBlue);
}

void TrackPainter::DrawUnitOverlay(QPainter& p) const {
    const int count = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    const QPen outline = map_style::Pen(map_style::kUnitOutline),
               centre = map_style::Pen(map_style::kUnitCentreLine);
    p.setBrush(Qt::white);
    p.setPen(outline);
    // The centre lines over all the outlines.
    static thread_local LineBatch centres;
    for (int i = 0; i < count; ++i) {
        const UnitLayout& u = m_layout.m_trackUnits[i];
        const double widest =
            std::max({u.leftWidthStart, u.leftWidthEnd, u.rightWidthStart, u.rightWidthEnd});
        if (!UnitNearVisible(u, std::abs(widest) + 1)) continue;
        const LayoutPoint rightStart = Dir(u.headingStart + 90), rightEnd = Dir(u.headingEnd + 90);
        const QPoint quad[4] = {m_t.Map(Along(u.start, -u.leftWidthStart, rightStart)),
                                m_t.Map(Along(u.start, u.rightWidthStart, rightStart)),
                                m_t.Map(Along(u.end, u.rightWidthEnd, rightEnd)),
                                m_t.Map(Along(u.end, -u.leftWidthEnd, rightEnd))};
        p.drawConvexPolygon(quad, 4);
        centres.emplace_back(m_t.Map(u.start), m_t.Map(u.end));
    }
    DrawBatch(p, centres, centre);
}

}  // namespace quill
