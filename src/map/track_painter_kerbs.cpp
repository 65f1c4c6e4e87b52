// Kerbs on the map. Up close a kerb is its blocks, grey and red (or blue)
// by turns, four to a unit; once a block is shorter than a pixel the blocks
// would only speckle the road edge, so on pixels each run of kerb is drawn as
// one band in its stripe colour instead, which also spares thousands of tiny
// fills at a whole-circuit zoom. A drawing that can be magnified (SVG) keeps
// every block.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/layout_math.h"
#include "core/geometry/track_layout.h"
#include "map/map_styles.h"
#include "map/track_painter.h"

namespace quill {

using layout::Dir;
using layout::Step;

namespace {

// The blocks of a sector, grouped by colour: each group is drawn with one
// brush, as changing the brush for every block costs more than the block.
struct BlockBatch {
    std::vector<std::array<QPoint, 4>> blocks;
    void Add(const QPoint (&d)[4]) {
        // A block without area on the pixel grid (all its corners on one
        // pixel, row or line) fills no pixel: leave it out.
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

}  // namespace

void TrackPainter::DrawKerbs(QPainter& p, const SectorLayout& s, const UnitLayout* units,
                             bool straight) const {
    p.setPen(Qt::NoPen);
    if (m_t.zoom * kKerbBlockLength < 1 && OnPixels(p))
        DrawKerbStrips(p, s, units);
    else
        DrawKerbBlocks(p, s, units, straight);
}

void TrackPainter::DrawKerbBlocks(QPainter& p, const SectorLayout& s, const UnitLayout* units,
                                  bool straight) const {
    const int length = std::min(s.unitCount, 255);
    static thread_local BlockBatch grey, red, blue;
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
                const LayoutPoint edge = Step(u.start, ws, normal);
                for (int q = 0; q < 5; ++q) {
                    const LayoutPoint at = Step(edge, q * kKerbBlockLength, along);
                    inner[q] = m_t.Map(at);
                    outer[q] = m_t.Map(Step(at, kKerbDepth, normal));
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
                    d[0] = m_t.Map(Step(u.centre, r0, radial[q]));
                    d[1] = m_t.Map(Step(u.centre, r0, radial[q + 1]));
                    d[2] = m_t.Map(Step(u.centre, r1, radial[q + 1]));
                    d[3] = m_t.Map(Step(u.centre, r1, radial[q]));
                }
                (q % 2 == 0 ? grey : stripe).Add(d);
            }
        }
    }
    grey.Fill(p, map_style::kKerbGrey);
    red.Fill(p, map_style::kKerbRed);
    blue.Fill(p, map_style::kKerbBlue);
}

void TrackPainter::DrawKerbStrips(QPainter& p, const SectorLayout& s, const UnitLayout* units) const {
    const int length = std::min(s.unitCount, 255);
    // A run's road edge forward, then its outer edge back: the unit starts
    // and the last unit's end, as the sector's polygon takes its corners.
    static thread_local std::vector<QPoint> band;
    for (bool left : {true, false}) {
        for (int k = 0; k < length;) {
            const UnitLayout& first = units[s.firstUnit + k];
            if (!(left ? first.leftKerb : first.rightKerb)) {
                ++k;
                continue;
            }
            int end = k + 1;
            while (end < length) {
                const UnitLayout& u = units[s.firstUnit + end];
                if (!(left ? u.leftKerb : u.rightKerb) || u.kerbSelector != first.kerbSelector) break;
                ++end;
            }
            bool near = false;
            for (int j = k; j < end && !near; ++j) {
                const UnitLayout& u = units[s.firstUnit + j];
                const double widest = left ? std::max(u.leftWidthStart, u.leftWidthEnd)
                                           : std::max(u.rightWidthStart, u.rightWidthEnd);
                near = UnitNearVisible(u, std::abs(widest) + kKerbDepth + 1);
            }
            if (near) {
                const int corners = end - k + 1;
                band.resize(2 * corners);
                const double outward = left ? -1 : 1;  // along the right-hand normal
                for (int j = 0; j < corners; ++j) {
                    const bool atEnd = j == end - k;
                    const UnitLayout& u = units[s.firstUnit + k + j - (atEnd ? 1 : 0)];
                    const LayoutPoint at = atEnd ? u.end : u.start;
                    const LayoutPoint normal = Dir((atEnd ? u.headingEnd : u.headingStart) + 90);
                    const double w = left ? (atEnd ? u.leftWidthEnd : u.leftWidthStart)
                                          : (atEnd ? u.rightWidthEnd : u.rightWidthStart);
                    band[j] = m_t.Map(Step(at, outward * w, normal));
                    band[2 * corners - 1 - j] = m_t.Map(Step(at, outward * (w + kKerbDepth), normal));
                }
                p.setBrush(first.kerbSelector ? map_style::kKerbBlue : map_style::kKerbRed);
                p.drawPolygon(band.data(), int(band.size()));
            }
            k = end;
        }
    }
}

}  // namespace quill
