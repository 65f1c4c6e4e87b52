#include "map/track_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/map_styles.h"

namespace quill {

using layout::Offset;

namespace {

// The pixel box holding both ends of a line, whichever way it runs.
// (QRect(a, b).normalized() is empty for a line one pixel up-left.)
QRect Span(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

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

TrackPainter::TrackPainter(const CQuillandrixDoc& doc, const TrackLayout& layout,
                           const MapTransform& transform, const MapSwitches& switches)
    : m_doc(doc), m_layout(layout), m_t(transform), m_switches(switches) {}

void TrackPainter::Paint(QPainter& p, const QRect& visible) {
    // An empty track draws nothing at all, not even the world border.
    if (m_doc.m_trackSectorCount == 0) return;
    // Pens up to 2 px wide and the numbers' text may reach a little past an
    // item's corners.
    m_visible = visible.adjusted(-24, -24, 24, 24);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The fill patterns are laid on the canvas, so they move with the map
    // when it scrolls.
    p.setBrushOrigin(-m_t.scroll);
    DrawWorldBorder(p);
    if (m_switches.backgroundPicture && m_background) m_background(p, m_t, visible);

    const int trackCount = std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors);
    const int trackUnits = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    for (int i = 0; i < trackCount; ++i) {
        const SectorLayout& s = m_layout.m_trackSectorLayout[i];
        if (m_switches.trackSectors && Visible(SectorReach(s, m_layout.m_trackUnits, trackUnits))) {
            QBrush fill = Selected(kCategoryTrackSector, i) ? QBrush(map_style::kSelectedFill)
                          : m_patterns                      ? map_style::PatternA()
                                                            : map_style::PlainA();
            // The unit overlay's white units cover the whole road of every
            // track sector, so under it only the sector's outline can show.
            if (m_switches.crossSections) fill = Qt::NoBrush;
            DrawSectorPolygon(p, s, m_layout.m_trackUnits, fill, map_style::Pen(map_style::kOutline));
            if (m_switches.kerbs)
                DrawKerbs(p, s, m_layout.m_trackUnits, m_doc.m_trackSectors[i].curvature == 0);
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
        if (m_switches.pitSectors && Visible(SectorReach(s, m_layout.m_pitUnits, pitUnits))) {
            // Pattern B marks the sectors with the entrance or exit sign.
            const bool entranceOrExit = (m_doc.m_pitSectors[i].roadSignFlags & 0x03) != 0;
            QBrush fill = Selected(kCategoryPitSector, i) ? QBrush(map_style::kSelectedFill)
                          : entranceOrExit ? (m_patterns ? map_style::PatternB() : map_style::PlainB())
                                           : (m_patterns ? map_style::PatternC() : map_style::PlainC());
            DrawSectorPolygon(p, s, m_layout.m_pitUnits, fill, map_style::Pen(map_style::kOutline));
            if (m_switches.kerbs) DrawKerbs(p, s, m_layout.m_pitUnits, m_doc.m_pitSectors[i].curvature == 0);
        }
        if (m_switches.fences) DrawFences(p, false, i);
    }
    if (m_switches.fences) DrawPitFenceJoins(p);
    if (m_switches.sectorNumbers) DrawSectorNumbers(p);
    if (m_switches.ccSectors) DrawCcLine(p);
    if (m_switches.cameras) DrawCameras(p);
    if (m_switches.scenery) DrawScenery(p, true);
    if (m_switches.scenery2) DrawScenery(p, false);
    p.restore();
}

bool TrackPainter::OnPixels(const QPainter& p) {
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
}

bool TrackPainter::Selected(SelectionKind kind, int index) const {
    if (m_doc.m_selectionKind != kind) return false;
    const int count = std::clamp(m_doc.m_selectionCount, 0, kMaxSelection);
    return std::find(m_doc.m_selection, m_doc.m_selection + count, index) != m_doc.m_selection + count;
}

bool TrackPainter::Visible(const QRect& bounds) const {
    return bounds.intersects(m_visible);
}

bool TrackPainter::LineVisible(QPoint a, QPoint b) const {
    return Visible(Span(a, b));
}

void TrackPainter::Line(QPainter& p, const LayoutPoint& a, const LayoutPoint& b) const {
    QPoint da = m_t.Map(a), db = m_t.Map(b);
    if (LineVisible(da, db)) p.drawLine(da, db);
}

void TrackPainter::Gather(LineBatch& batch, const LayoutPoint& a, const LayoutPoint& b) const {
    QPoint da = m_t.Map(a), db = m_t.Map(b);
    if (LineVisible(da, db)) batch.emplace_back(da, db);
}

void TrackPainter::DrawBatch(QPainter& p, LineBatch& batch, const QPen& pen) {
    if (batch.empty()) return;
    p.setPen(pen);
    if (pen.style() == Qt::SolidLine) {
        p.drawLines(batch.data(), static_cast<int>(batch.size()));
    } else {
        // One call would carry the dash pattern on from each line to the
        // next, so a line's dots would depend on which lines were drawn
        // before it: each line starts its own pattern.
        for (const QLine& line : batch) p.drawLine(line);
    }
    batch.clear();
}

bool TrackPainter::UnitNearVisible(const UnitLayout& u, double reach) const {
    const int r = int(std::min(reach * m_t.zoom, 1e6)) + 2;
    return Visible(Span(m_t.Map(u.start), m_t.Map(u.end)).adjusted(-r, -r, r, r));
}

const UnitLayout* TrackPainter::TrackUnit(int index) const {
    const int count = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    return index >= 0 && index < count ? &m_layout.m_trackUnits[index] : nullptr;
}

void TrackPainter::DrawWorldBorder(QPainter& p) const {
    p.setPen(map_style::Pen(map_style::kWorldBorder));
    const double e = kWorldHalfExtent;
    Line(p, {-e, e}, {e, e});
    Line(p, {e, -e}, {e, e});
}

}  // namespace quill
