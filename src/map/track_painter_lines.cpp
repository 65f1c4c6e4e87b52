// The line layers of the map: fences, pit fence joins, bumps and numbers.
#include <QPainter>
#include <algorithm>
#include <array>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/map_styles.h"
#include "map/number_labels.h"
#include "map/track_painter.h"

namespace quill {

using layout::Offset;

namespace {

// The outer edge of a unit's verge at its start.
LayoutPoint VergeStart(const UnitLayout& u, bool left) {
    return left ? Offset(u.start, u.leftOuterStart, u.headingStart - 90)
                : Offset(u.start, u.rightOuterStart, u.headingStart + 90);
}

LayoutPoint VergeEnd(const UnitLayout& u, bool left) {
    return left ? Offset(u.end, u.leftOuterEnd, u.headingEnd - 90)
                : Offset(u.end, u.rightOuterEnd, u.headingEnd + 90);
}

bool Bridged(const SectorLayout& s, bool left) {
    return left ? s.leftBridged : s.rightBridged;
}

}  // namespace

void TrackPainter::DrawFences(QPainter& p, bool track, int i) const {
    const SectorLayout* sectors = track ? m_layout.m_trackSectorLayout : m_layout.m_pitSectorLayout;
    const int count = track ? std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors)
                            : std::min<int>(m_doc.m_pitSectorCount, kMaxPitSectors);
    const UnitLayout* units = track ? m_layout.m_trackUnits : m_layout.m_pitUnits;
    const int unitCount = track ? std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits)
                                : std::clamp(m_layout.m_pitUnitCount, 0, kMaxPitUnits);
    const SectorLayout& s = sectors[i];
    p.setPen(map_style::Pen(track ? map_style::kTrackFence : map_style::kPitFence));
    p.setBrush(Qt::NoBrush);

    for (bool left : {true, false}) {
        if (Bridged(s, left)) {
            // A run of bridged sectors is one straight fence, drawn by the
            // sector that begins it, to the first sector after the run. On
            // the track that wraps to sector 0; the pit lane stops at its
            // last sector.
            if (i > 0 && Bridged(sectors[i - 1], left)) continue;
            int last = i;
            while (last + 1 < count && Bridged(sectors[last + 1], left)) ++last;
            const int after = last + 1 < count ? last + 1 : (track ? 0 : count - 1);
            const int from = s.firstUnit, to = sectors[after].firstUnit;
            if (from < 0 || from >= unitCount || to < 0 || to >= unitCount) continue;
            Line(p, VergeStart(units[from], left), VergeStart(units[to], left));
            continue;
        }
        if (!(left ? s.leftWallShown : s.rightWallShown)) continue;
        const int length = std::min(s.unitCount, 255);
        if (length <= 0 || s.firstUnit < 0 || s.firstUnit + length > unitCount) continue;
        std::array<QPoint, 256> points;
        for (int k = 0; k < length; ++k) points[k] = m_t.Map(VergeStart(units[s.firstUnit + k], left));
        points[length] = m_t.Map(VergeEnd(units[s.firstUnit + length - 1], left));
        QRect bounds(points[0], points[0]);
        for (int k = 1; k <= length; ++k) bounds |= QRect(points[k], points[k]);
        if (Visible(bounds)) p.drawPolyline(points.data(), length + 1);
    }
}

void TrackPainter::DrawPitFenceJoins(QPainter& p) const {
    const LayoutPoint* ends[4][2] = {{&m_layout.m_entryJoinLeft, &m_layout.m_pitFenceBeginLeft},
                                     {&m_layout.m_entryJoinRight, &m_layout.m_pitFenceBeginRight},
                                     {&m_layout.m_exitJoinLeft, &m_layout.m_pitFenceEndLeft},
                                     {&m_layout.m_exitJoinRight, &m_layout.m_pitFenceEndRight}};
    p.setPen(map_style::Pen(map_style::kPitFenceJoin));
    // A join whose commands the track lacks has no ends to draw between.
    for (int line = 0; line < 4; ++line)
        if (m_layout.HasJoinLine(line)) Line(p, *ends[line][0], *ends[line][1]);
}

void TrackPainter::DrawBumps(QPainter& p) const {
    const int units = std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits);
    const int count = std::min<int>(m_doc.m_bumpCount, kMaxBumps);
    static thread_local LineBatch bumps, selected;
    for (int b = 0; b < count; ++b) {
        const int position = m_doc.m_bumps[b].position;
        if (position >= units) continue;  // past the laid-out track
        const layout::BumpEnds line = layout::BumpLine(m_layout.m_trackUnits[position]);
        Gather(Selected(kCategoryBumps, b) ? selected : bumps, line.right, line.left);
    }
    DrawBatch(p, bumps, map_style::Pen(map_style::kBump, 2));
    DrawBatch(p, selected, map_style::Pen(map_style::kBumpSelected, 2));
}

void TrackPainter::DrawNumber(QPainter& p, QPoint at, int number, bool opaque) const {
    // Centred on the point, its top 8 pixels above it.
    const QStaticText& label = m_labels->Label(number, p.font());
    const QSize size = label.size().toSize();
    const QRect box(at.x() - size.width() / 2, at.y() - 8, size.width(), size.height());
    if (!Visible(box)) return;
    // On pixels the label is copied from its own picture (in black: the
    // numbers' pen); on a drawing such as SVG it stays text.
    if (OnPixels(p)) {
        p.drawImage(box.topLeft(),
                    m_labels->Picture(number, p.font(), p.device()->devicePixelRatioF(), opaque));
        return;
    }
    if (opaque) p.fillRect(box, Qt::white);
    p.drawStaticText(box.topLeft(), label);
}

void TrackPainter::DrawSectorNumbers(QPainter& p) const {
    p.setPen(Qt::black);
    if (m_switches.trackSectors) {
        const int count = std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors);
        for (int i = 0; i < count; ++i)
            DrawNumber(p, m_t.Map(m_layout.m_trackSectorLayout[i].midpoint), i, false);
    }
    if (m_switches.pitSectors) {
        const int count = std::min<int>(m_doc.m_pitSectorCount, kMaxPitSectors);
        for (int i = 0; i < count; ++i)
            DrawNumber(p, m_t.Map(m_layout.m_pitSectorLayout[i].midpoint), i, false);
    }
}

}  // namespace quill
