/*
 * Paints the document's track map through a MapTransform from layout coordinates to pixels. Paint
 * draws the layers in a fixed order, each behind its MapSwitches flag: world border, background
 * picture, track sectors with kerbs and fences, bumps, unit overlay, pit sectors, pit fence joins,
 * sector numbers, CC sectors, cameras, then both scenery layers. Each count taken from the
 * document or layout is clamped to its array size before indexing. Visible and Line read
 * m_visible, which only Paint sets, so the drawing helpers run inside Paint.
 */
#include "ui/view/track_painter.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "ui/view/map_styles.h"

namespace quill {

using layout::Offset;

// Copies the document's show flags one by one; a switch left out here keeps whatever MapSwitches
// starts with.
MapSwitches MapSwitches::FromDocument(const CQuillandrixDoc& doc) {
    MapSwitches s;
    s.trackSectors = doc.m_showTrackSectors;
    s.crossSections = doc.m_showCrossSections;
    s.pitSectors = doc.m_showPitSectors;
    s.ccSectors = doc.m_showCcSectors;
    s.fences = doc.m_showFences;
    s.kerbs = doc.m_showKerbs;
    s.sectorNumbers = doc.m_showSectorNumbers;
    s.scenery = doc.m_showScenery;
    s.scenery2 = doc.m_showScenery2;
    s.sceneryArms = doc.m_showSceneryArms;
    s.noticeToggleCommands = doc.m_noticeToggleCommands;
    s.cameras = doc.m_showCameras;
    s.bumps = doc.m_showBumps;
    s.hiResScenery = doc.m_hiResScenery;
    s.loResScenery = doc.m_loResScenery;
    s.backgroundPicture = doc.m_showBackgroundPicture;
    return s;
}

TrackPainter::TrackPainter(const CQuillandrixDoc& doc, TrackLayout& layout, const MapTransform& transform,
                           const MapSwitches& switches)
    : m_doc(doc), m_layout(layout), m_t(transform), m_switches(switches) {}

void TrackPainter::Paint(QPainter& p, const QRect& visible) {
    // An empty track draws nothing at all, not even the world border.
    if (m_doc.m_trackSectorCount == 0) return;
    // Pens up to 2 px wide and the numbers' text may reach a little past an
    // item's corners.
    m_visible = visible.adjusted(-24, -24, 24, 24);

    // save and restore wrap the pass, so the pen, brush, render hint and brush origin set below do
    // not leak to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A fixed brush origin makes the pattern fills of neighbouring sectors line up.
    p.setBrushOrigin(0, 0);
    DrawWorldBorder(p);
    // The picture is drawn after the border and before any sector, so every track layer lies over
    // it.
    if (m_switches.backgroundPicture && m_background) m_background(p, m_t);

    const int trackCount = std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors);
    // trackUnits bounds the unit range that the sector helpers check each sector against.
    const int trackUnits = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    for (int i = 0; i < trackCount; ++i) {
        const SectorLayout& s = m_layout.m_trackSectorLayout[i];
        if (m_switches.trackSectors) {
            // Selection kind 0 stands for track sectors here, and kind 1 for pit sectors below. A
            // selected sector takes the selected fill instead of its pattern.
            QBrush fill = Selected(0, i) ? QBrush(map_style::kSelectedFill) : map_style::PatternA();
            DrawSectorPolygon(p, s, m_layout.m_trackUnits, trackUnits, fill);
            if (m_switches.kerbs)
                DrawKerbs(p, s, m_layout.m_trackUnits, trackUnits, m_doc.m_trackSectors[i].curvature == 0);
        }
        if (m_switches.fences) DrawFences(p, true, i);
    }
    // The bumps lie on top of every sector. Drawing them once after the loop
    // gives the same picture as drawing them after each sector.
    if (m_switches.bumps) DrawBumps(p);
    if (m_switches.crossSections) DrawUnitOverlay(p);

    const int pitCount = std::min<int>(m_doc.m_pitSectorCount, kMaxPitSectors);
    const int pitUnits = std::clamp(m_layout.m_pitUnitCount, 0, kMaxPitUnits);
    for (int i = 0; i < pitCount; ++i) {
        const SectorLayout& s = m_layout.m_pitSectorLayout[i];
        if (m_switches.pitSectors) {
            // Pattern B marks the sectors with the entrance or exit sign.
            const bool entranceOrExit = (m_doc.m_pitSectors[i].roadSignFlags & 0x03) != 0;
            QBrush fill = Selected(1, i)   ? QBrush(map_style::kSelectedFill)
                          : entranceOrExit ? map_style::PatternB()
                                           : map_style::PatternC();
            DrawSectorPolygon(p, s, m_layout.m_pitUnits, pitUnits, fill);
            if (m_switches.kerbs)
                DrawKerbs(p, s, m_layout.m_pitUnits, pitUnits, m_doc.m_pitSectors[i].curvature == 0);
        }
        if (m_switches.fences) DrawFences(p, false, i);
    }
    // The joins are drawn once, after every pit sector and its fences.
    if (m_switches.fences) DrawPitFenceJoins(p);
    if (m_switches.sectorNumbers) DrawSectorNumbers(p);
    if (m_switches.ccSectors) {
        // The CC sector count is clamped like the others before DrawCcSector indexes with it.
        const int ccCount = std::min<int>(m_doc.m_ccSectorCount, kMaxCcSectors);
        for (int i = 0; i < ccCount; ++i) DrawCcSector(p, i);
    }
    if (m_switches.cameras) DrawCameras(p);
    if (m_switches.scenery) DrawScenery(p, true);
    if (m_switches.scenery2) DrawScenery(p, false);
    p.restore();
}

// Only the first m_selectionCount entries are searched, clamped to 0..kMaxSelection, so a negative
// count matches nothing.
bool TrackPainter::Selected(int kind, int index) const {
    if (m_doc.m_selectionKind != kind) return false;
    const int count = std::clamp(m_doc.m_selectionCount, 0, kMaxSelection);
    return std::find(m_doc.m_selection, m_doc.m_selection + count, index) != m_doc.m_selection + count;
}

bool TrackPainter::Visible(const QRect& bounds) const {
    return bounds.intersects(m_visible);
}

// normalized turns a line drawn leftward or upward into a valid rect: a = (10, 5) and b = (2, 20)
// give (2, 5)-(10, 20). A horizontal line still yields a rect one pixel high.
bool TrackPainter::LineVisible(QPoint a, QPoint b) const {
    return Visible(QRect(a, b).normalized());
}

// Both ends are mapped first; the line is drawn only when its bounding box meets the widened
// visible rect.
void TrackPainter::Line(QPainter& p, const LayoutPoint& a, const LayoutPoint& b) const {
    QPoint da = m_t.Map(a), db = m_t.Map(b);
    if (LineVisible(da, db)) p.drawLine(da, db);
}

// Returns null for any index outside the clamped unit count, so callers must check the result.
const UnitLayout* TrackPainter::TrackUnit(int index) const {
    const int count = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    return index >= 0 && index < count ? &m_layout.m_trackUnits[index] : nullptr;
}

void TrackPainter::DrawWorldBorder(QPainter& p) const {
    p.setPen(map_style::Pen(map_style::kWorldBorder));
    const double e = kWorldHalfExtent;
    // The two lines lie along y = e and x = e and meet at the corner (e, e).
    Line(p, {-e, e}, {e, e});
    Line(p, {e, -e}, {e, e});
}

// Walks the right edge forward over each unit's start, adds the last unit's right and left end
// corners, then walks the left edge back. For 3 units that gives 3 + 2 + 3 = 8 corners, 2 * length
// + 2. Right lies at heading + 90 and left at heading - 90.
void TrackPainter::DrawSectorPolygon(QPainter& p, const SectorLayout& s, const UnitLayout* units,
                                     int unitCount, const QBrush& fill) const {
    // A sector of length 0 has no units of its own: it draws nothing.
    const int length = std::min(s.unitCount, 255);
    // The sector must lie wholly within unitCount: firstUnit 98 with length 5 against 100 units
    // reaches 103 and draws nothing.
    if (length <= 0 || s.firstUnit < 0 || s.firstUnit + length > unitCount) return;
    std::array<QPoint, 2 * 255 + 2> corners;
    int n = 0;
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        corners[n++] = m_t.Map(Offset(u.start, u.rightWidthStart, u.headingStart + 90));
    }
    const UnitLayout& last = units[s.firstUnit + length - 1];
    corners[n++] = m_t.Map(Offset(last.end, last.rightWidthEnd, last.headingEnd + 90));
    corners[n++] = m_t.Map(Offset(last.end, last.leftWidthEnd, last.headingEnd - 90));
    for (int k = length - 1; k >= 0; --k) {
        const UnitLayout& u = units[s.firstUnit + k];
        corners[n++] = m_t.Map(Offset(u.start, u.leftWidthStart, u.headingStart - 90));
    }
    // The bounds are the union of one-pixel rects at each corner, so culling happens only after
    // every corner is mapped.
    QRect bounds(corners[0], corners[0]);
    for (int i = 1; i < n; ++i) bounds |= QRect(corners[i], corners[i]);
    if (!Visible(bounds)) return;
    p.setPen(map_style::Pen(map_style::kOutline));
    p.setBrush(fill);
    p.drawPolygon(corners.data(), n);
}

// Gives each kerbed side of a unit four blocks. Blocks 0 and 2 are grey; blocks 1 and 3 take the
// unit's stripe colour.
void TrackPainter::DrawKerbs(QPainter& p, const SectorLayout& s, const UnitLayout* units, int unitCount,
                             bool straight) const {
    const int length = std::min(s.unitCount, 255);
    if (length <= 0 || s.firstUnit < 0 || s.firstUnit + length > unitCount) return;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < length; ++k) {
        const UnitLayout& u = units[s.firstUnit + k];
        // Despite its name, this holds blue whenever kerbSelector is set.
        const QColor& red = u.kerbSelector ? map_style::kKerbBlue : map_style::kKerbRed;
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            if (!(left ? u.leftKerb : u.rightKerb)) continue;
            for (int q = 0; q < 4; ++q) {
                LayoutPoint c[4];
                if (straight) {
                    // Four 0.25 x 0.6 blocks, outward from the road edge.
                    const double normal = u.headingStart + (left ? -90 : 90);
                    const double w = left ? u.leftWidthStart : u.rightWidthStart;
                    // Block q starts q / 4 along the heading from the road edge, so the four
                    // blocks cover one unit of length.
                    c[0] = Offset(Offset(u.start, w, normal), q / 4.0, u.headingStart);
                    c[1] = Offset(c[0], 0.6, normal);
                    c[2] = Offset(c[1], 0.25, u.headingStart);
                    c[3] = Offset(c[2], -0.6, normal);
                } else {
                    // On an arc each block spans a quarter of the unit's turn;
                    // its width is the one at its first quarter point.
                    const double turn = u.headingEnd - u.headingStart;
                    const double a0 = u.headingStart + q * turn / 4 - 90;
                    const double a1 = u.headingStart + (q + 1) * turn / 4 - 90;
                    const double ws = left ? u.leftWidthStart : u.rightWidthStart;
                    const double we = left ? u.leftWidthEnd : u.rightWidthEnd;
                    // With ws 2 and we 3, block 2 uses 2 + 2 * 1 / 4 = 2.5, and block 3 uses 2.75,
                    // never the end width 3.
                    const double w = ws + q * (we - ws) / 4;
                    // Radius 50 and w 4 put a left kerb from 54 to 54.6 and a right kerb from 46
                    // to 45.4, both moving away from the road.
                    const double inner = left ? u.radius + w : u.radius - w;
                    const double outer = left ? inner + 0.6 : inner - 0.6;
                    c[0] = Offset(u.centre, inner, a0);
                    c[1] = Offset(u.centre, inner, a1);
                    c[2] = Offset(u.centre, outer, a1);
                    c[3] = Offset(u.centre, outer, a0);
                }
                QPoint d[4];
                QRect bounds;
                for (int i = 0; i < 4; ++i) {
                    d[i] = m_t.Map(c[i]);
                    bounds = i == 0 ? QRect(d[0], d[0]) : bounds | QRect(d[i], d[i]);
                }
                // Each block is culled on its own, so a kerb that is partly on screen draws only
                // its visible blocks.
                if (!Visible(bounds)) continue;
                p.setBrush(q % 2 == 0 ? map_style::kKerbGrey : red);
                p.drawPolygon(d, 4);
            }
        }
    }
}

void TrackPainter::DrawUnitOverlay(QPainter& p) const {
    // Uses the smaller of the document's and the layout's unit counts, clamped to the array size.
    const int count =
        std::clamp(std::min(m_doc.m_layoutUnitCount, m_layout.m_trackUnitCount), 0, kMaxTrackUnits);
    for (int i = 0; i < count; ++i) {
        const UnitLayout& u = m_layout.m_trackUnits[i];
        // Corners run left start, right start, right end, left end, so the quad does not cross
        // itself.
        QPoint quad[4] = {m_t.Map(Offset(u.start, u.leftWidthStart, u.headingStart - 90)),
                          m_t.Map(Offset(u.start, u.rightWidthStart, u.headingStart + 90)),
                          m_t.Map(Offset(u.end, u.rightWidthEnd, u.headingEnd + 90)),
                          m_t.Map(Offset(u.end, u.leftWidthEnd, u.headingEnd - 90))};
        QRect bounds = QRect(quad[0], quad[0]) | QRect(quad[1], quad[1]) | QRect(quad[2], quad[2]) |
                       QRect(quad[3], quad[3]);
        if (!Visible(bounds)) continue;
        // Pens are set per unit because Line draws the centre line in a second pen between
        // outlines.
        p.setPen(map_style::Pen(map_style::kUnitOutline));
        p.setBrush(Qt::white);
        p.drawPolygon(quad, 4);
        p.setPen(map_style::Pen(map_style::kUnitCentreLine));
        Line(p, u.start, u.end);
    }
}

}  // namespace quill
