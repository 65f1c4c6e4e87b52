/*
 * Draws the elevation profile with plain QPainter calls. FrameProfile chooses the plot rectangle
 * and the shown distance and height ranges, and ProfileFrame's X, Y and their inverses convert
 * between track units and pixels. PaintProfile layers the selection shading, grid, clipped track
 * and pit curves, frame, sector ticks and optional Height Tuner handles in that order. Sector
 * counts and selections from the document are clamped to the fixed array maxima before indexing.
 * ProfilePositionText reads the same layout to describe a single distance.
 */
#include "map/profile_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

namespace {

const QColor kTrackCurve(0, 60, 160);
const QColor kPitCurve(220, 120, 0);
const QColor kDragCurve(200, 0, 0);
const QColor kShade(100, 200, 100, 110);  // the map's selection green, see through
const QColor kGrid(225, 225, 225);
const QColor kAxisText(60, 60, 60);
const QColor kHandle(200, 0, 0);
// The track curve's blue at low alpha, so the ground under the curve stays faint.
const QColor kGroundFill(0, 60, 160, 28);

// Width 0 with cosmetic set gives a one-pixel line whatever the painter's transform.
QPen Thin(const QColor& colour) {
    QPen pen(colour, 0);
    pen.setCosmetic(true);
    return pen;
}

// Room around the plot for altitude labels on the left, sector numbers above and distance labels
// below.
constexpr double kLeftMargin = 58, kRightMargin = 12, kTopMargin = 26, kBottomMargin = 30;

// A round step of about `span / count`: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int count) {
    // Count is at least 1 and raw at least 1e-9, so log10 stays finite. Example: span 137, count 5
    // gives raw 27.4 and power 10; 10 and 20 fall short, so the step is 50.
    const double raw = std::max(span / std::max(count, 1), 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

bool IsSelected(const CQuillandrixDoc& doc, int kind, int row) {
    if (doc.m_selectionKind != kind) return false;
    // The count is clamped to 0..kMaxSelection before find walks the selection array.
    const int count = std::clamp(doc.m_selectionCount, 0, kMaxSelection);
    return std::find(doc.m_selection, doc.m_selection + count, row) != doc.m_selection + count;
}

void ShadeSelection(QPainter& painter, const CQuillandrixDoc& doc, const ProfileFrame& f) {
    const TrackLayout& l = doc.Layout();
    const bool pit = doc.m_selectionKind == kCategoryPitSector;
    if (!pit && doc.m_selectionKind != kCategoryTrackSector) return;
    const int count = pit ? std::min<int>(doc.m_pitSectorCount, kMaxPitSectors)
                          : std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    // Pit units count from the pit entry's track sector, so pit bands start at that sector's first
    // track unit; with no valid entry sector they start at 0.
    const double offset = pit && l.m_pitEntrySector >= 0 && l.m_pitEntrySector < kMaxTrackSectors
                              ? l.m_trackSectorLayout[l.m_pitEntrySector].firstUnit
                              : 0.0;
    for (int i = 0; i < count; ++i) {
        if (!IsSelected(doc, doc.m_selectionKind, i)) continue;
        const SectorLayout& s = pit ? l.m_pitSectorLayout[i] : l.m_trackSectorLayout[i];
        // Below, a band under 2 px starts a pixel earlier and spans at least a pixel, then is cut
        // to the plot, so sectors out of view shade nothing.
        const double x0 = f.X(offset + s.firstUnit), x1 = f.X(offset + s.firstUnit + s.unitCount);
        // A sector of no length still shows as a thin band.
        painter.fillRect(QRectF(QPointF(x0 - (x1 - x0 < 2 ? 1 : 0), f.plot.top()),
                                QPointF(std::max(x1, x0 + 1), f.plot.bottom()))
                             .intersected(f.plot),
                         kShade);
    }
}

void DrawGrid(QPainter& painter, const ProfileFrame& f) {
    // The 8-point font stays set for DrawSectorTicks, which measures its labels with the painter's
    // current font.
    painter.setFont(QFont(painter.font().family(), 8));
    const QFontMetricsF metrics(painter.font());
    const double metres = kMetresPerUnit;
    // Altitude lines every round number of metres, about one per 40 pixels.
    const double lowM = f.heightLow * metres, highM = f.heightHigh * metres;
    // About one line per 40 px, at least 2: a 200 px plot over 0..12 m gives NiceStep(12, 5) = 5,
    // so lines at 0, 5 and 10 m.
    const double yStep = NiceStep(highM - lowM, std::max(2, int(f.plot.height() / 40)));
    for (double m = std::ceil(lowM / yStep) * yStep; m <= highM; m += yStep) {
        const double y = f.Y(m / metres);
        painter.setPen(kGrid);
        painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        painter.setPen(kAxisText);
        // Right-aligned in the left margin; steps under a metre show one decimal.
        painter.drawText(QRectF(0, y - 8, kLeftMargin - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(m, 'f', yStep < 1 ? 1 : 0));
    }
    // Distance lines, about one per 90 pixels.
    const double fromM = f.distanceFrom * metres, toM = f.distanceTo * metres;
    const double xStep = NiceStep(toM - fromM, std::max(2, int(f.plot.width() / 90)));
    for (double m = std::ceil(fromM / xStep) * xStep; m <= toM; m += xStep) {
        const double x = f.X(m / metres);
        painter.setPen(kGrid);
        painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        painter.setPen(kAxisText);
        painter.drawText(QRectF(x - 40, f.plot.bottom() + 2, 80, 14), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(m, 'f', 0));
    }
    painter.drawText(QRectF(f.plot.left(), f.plot.bottom() + 15, f.plot.width(), 14), Qt::AlignHCenter,
                     QStringLiteral("Distance from the start line (m)"));
    painter.save();
    // Translating into the margin then turning -90 degrees makes the title read upward; restore
    // undoes both.
    painter.translate(10, f.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-60, -8, 120, 14), Qt::AlignCenter, QStringLiteral("Altitude (m)"));
    painter.restore();
    Q_UNUSED(metrics);
}

// A tick at every sector start along the top, numbered where the numbers
// have room (every n-th sector, n a round number).
void DrawSectorTicks(QPainter& painter, const CQuillandrixDoc& doc, const ProfileFrame& f) {
    const TrackLayout& l = doc.Layout();
    const int count = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    const QFontMetricsF metrics(painter.font());
    // Label room is the widest sector number's advance plus 6 px.
    const double labelWidth = metrics.horizontalAdvance(QString::number(std::max(count - 1, 0))) + 6;
    int every = 1;
    // Average pixels per sector in view. `every` goes 1, 2, 3, 4, 5, then doubles until that many
    // sectors fit a label: at 8 px per sector and 20 px labels it stops at 3.
    const double perSector = f.plot.width() * l.m_trackUnitCount /
                             std::max(1.0, (f.distanceTo - f.distanceFrom)) / std::max(count, 1);
    while (every < count && perSector * every < labelWidth) every = every < 5 ? every + 1 : every * 2;
    double lastLabel = -1e9;
    painter.setPen(kAxisText);
    for (int i = 0; i < count; ++i) {
        const SectorLayout& s = l.m_trackSectorLayout[i];
        // Sectors past the lap's units, and empty ones other than the first, get no tick.
        if (s.firstUnit > l.m_trackUnitCount || (s.unitCount <= 0 && i > 0)) continue;
        const double x = f.X(s.firstUnit);
        if (x < f.plot.left() - 0.5 || x > f.plot.right() + 0.5) continue;
        painter.drawLine(QPointF(x, f.plot.top() - 5), QPointF(x, f.plot.top()));
        // A label also needs a label's width since the last one drawn, as sector lengths vary.
        if (i % every == 0 && x - lastLabel >= labelWidth) {
            painter.drawText(QRectF(x - 30, f.plot.top() - 20, 60, 14), Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(i));
            lastLabel = x;
        }
    }
}

// A lane's curve; with a fill, the area under it too. The pens are thin
// (cosmetic): a wide or dashed pen costs a stroke of every point, several
// times the whole repaint.
void DrawCurve(QPainter& painter, const std::vector<ProfilePoint>& points, ProfileFrame f, const QPen& pen,
               const QColor& fill = Qt::transparent, double shift = 0.0) {
    // Drawn `shift` units further along: the frame moves back instead.
    f.distanceFrom -= shift;
    f.distanceTo -= shift;
    if (points.size() < 2) return;
    QPainterPath path;
    QPointF previous;
    bool started = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const ProfilePoint& p = points[i];
        // Only what lies in view, with a point either side to reach the border.
        const bool before = i + 1 < points.size() && points[i + 1].distance < f.distanceFrom;
        const bool after = i > 0 && points[i - 1].distance > f.distanceTo;
        if (before || after) continue;
        const QPointF at(f.X(p.distance), f.Y(p.height));
        // Points closer than half a pixel along add nothing to a smooth
        // curve: a lap of 2000 units on a narrow plot keeps one per column.
        const bool last = i + 1 == points.size() || points[i + 1].distance > f.distanceTo;
        // The first point and the last in view are always kept, so the curve reaches both ends.
        if (started && !last && std::abs(at.x() - previous.x()) < 0.5) continue;
        if (started)
            path.lineTo(at);
        else
            path.moveTo(at);
        previous = at;
        started = true;
    }
    if (fill.alpha() > 0 && !path.isEmpty()) {
        // The ground under the road, down to the plot's bottom.
        QPainterPath area = path;
        // The area runs down from the curve's last point to the plot's bottom and back under its
        // first point.
        area.lineTo(path.currentPosition().x(), f.plot.bottom());
        area.lineTo(path.elementAt(0).x, f.plot.bottom());
        area.closeSubpath();
        painter.fillPath(area, fill);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawHandles(QPainter& painter, const CQuillandrixDoc& doc, const HeightProfile& profile,
                 const ProfileFrame& f, const ProfileDrag* drag) {
    const TrackLayout& l = doc.Layout();
    // While dragging, handles sit on the dragged curve so they follow the new heights.
    const std::vector<ProfilePoint>& track = drag ? drag->track : profile.track;
    painter.setPen(QPen(kHandle, 1));
    painter.setBrush(Qt::white);
    const int count = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    for (int i = 0; i < count; ++i) {
        const SectorLayout& s = l.m_trackSectorLayout[i];
        // A handle marks the point at the sector's end unit; sectors without units, or whose end
        // is not inside the point list, get none.
        const int end = s.firstUnit + s.unitCount;
        if (s.unitCount <= 0 || end >= int(track.size())) continue;
        const QPointF at(f.X(end), f.Y(track[size_t(end)].height));
        const bool dragged = drag && drag->sector == i;
        // A handle up to 3 px outside the plot still shows, since the square reaches 3 px each
        // side.
        const bool visible = f.plot.adjusted(-3, -3, 3, 3).contains(at);
        // The dragged end's values show even while it is dragged out of view.
        if (!visible && !dragged) continue;
        if (dragged) painter.setBrush(kHandle);
        if (visible) painter.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 6));
        if (dragged) {
            painter.setBrush(Qt::white);
            const QString text = QStringLiteral("Sector %1: height %2, end %3 m")
                                     .arg(i)
                                     .arg(drag->heightWord)
                                     .arg(track[size_t(end)].height * kMetresPerUnit, 0, 'f', 2);
            const QFontMetricsF metrics(painter.font());
            const double w = metrics.horizontalAdvance(text) + 8;
            // Centred over the handle but kept within the plot's width; the max keeps the clamp's
            // range valid when the label is wider than the plot.
            const double x =
                std::clamp(at.x() - w / 2, f.plot.left(), std::max(f.plot.left(), f.plot.right() - w));
            // Above the handle unless that crosses the plot's top, then below; either way kept
            // inside the plot.
            const double y = std::clamp(at.y() - 24 < f.plot.top() ? at.y() + 8 : at.y() - 24, f.plot.top(),
                                        std::max(f.plot.top(), f.plot.bottom() - 16));
            painter.fillRect(QRectF(x, y, w, 16), QColor(255, 255, 230));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x, y, w, 16), Qt::AlignCenter, text);
            painter.setPen(QPen(kHandle, 1));
        }
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

double ProfileFrame::X(double distance) const {
    // Linear map of the shown distance range onto the plot's width; DistanceAt inverts it.
    return plot.left() + (distance - distanceFrom) * plot.width() / (distanceTo - distanceFrom);
}
double ProfileFrame::Y(double height) const {
    return plot.bottom() - (height - heightLow) * plot.height() / (heightHigh - heightLow);
}
double ProfileFrame::DistanceAt(double x) const {
    return distanceFrom + (x - plot.left()) * (distanceTo - distanceFrom) / plot.width();
}
double ProfileFrame::HeightAt(double y) const {
    return heightLow + (plot.bottom() - y) * (heightHigh - heightLow) / plot.height();
}

ProfileFrame FrameProfile(const HeightProfile& profile, QSize size, double from, double to) {
    ProfileFrame f;
    // The plot is at least 10 px each way, so DistanceAt and HeightAt never divide by a zero size.
    f.plot = QRectF(kLeftMargin, kTopMargin, std::max(10.0, size.width() - kLeftMargin - kRightMargin),
                    std::max(10.0, size.height() - kTopMargin - kBottomMargin));
    // The lap is the last track point's distance, at least 1, and is the range's end whenever `to`
    // is not past `from`.
    const double lap = profile.track.empty() ? 1.0 : std::max(1.0, profile.track.back().distance);
    f.distanceFrom = to > from ? from : 0.0;
    f.distanceTo = to > from ? to : lap;
    // Both lanes set the range; with no points it starts as 0..0 and is widened below.
    double low = 1e300, high = -1e300;
    for (const auto* lane : {&profile.track, &profile.pit})
        for (const ProfilePoint& p : *lane) low = std::min(low, p.height), high = std::max(high, p.height);
    if (low > high) low = high = 0.0;
    // At least 2 m of altitude shows, so a flat circuit is a level line mid-height.
    const double minimum = 2.0 / kMetresPerUnit;
    if (high - low < minimum) {
        const double mid = (low + high) / 2;
        low = mid - minimum / 2;
        high = mid + minimum / 2;
    }
    // Eight percent each side: heights 0..10 show as -0.8..10.8.
    const double pad = (high - low) * 0.08;
    f.heightLow = low - pad;
    f.heightHigh = high + pad;
    return f;
}

void PaintProfile(QPainter& painter, const CQuillandrixDoc& doc, const HeightProfile& profile,
                  const ProfileFrame& frame, bool handles, const ProfileDrag* drag) {
    // Pen, font, hints and clip all change below; restore hands the painter back as it came.
    painter.save();
    painter.fillRect(painter.window(), Qt::white);
    ShadeSelection(painter, doc, frame);
    DrawGrid(painter, frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Clipping one pixel past the plot keeps an antialiased line on its edge whole.
    painter.setClipRect(frame.plot.adjusted(-1, -1, 1, 1));
    // While dragging, the document's curve turns grey behind the red dragged one.
    DrawCurve(painter, profile.track, frame, Thin(drag ? kGrid.darker(130) : kTrackCurve), kGroundFill);
    // A pit lane that runs on past the line goes on at the start of the lap.
    DrawCurve(painter, profile.pit, frame, Thin(kPitCurve));
    // DrawCurve's shift of -lap moves the frame forward a lap, so a pit point at lap + 50 is drawn
    // at 50.
    const double lap = profile.track.empty() ? 0.0 : profile.track.back().distance;
    if (!profile.pit.empty() && lap > 0 && profile.pit.back().distance > lap)
        DrawCurve(painter, profile.pit, frame, Thin(kPitCurve), Qt::transparent, -lap);
    if (drag) DrawCurve(painter, drag->track, frame, Thin(kDragCurve));
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kAxisText);
    painter.drawRect(frame.plot);
    DrawSectorTicks(painter, doc, frame);
    if (handles) DrawHandles(painter, doc, profile, frame, drag);
    painter.restore();
}

QString ProfilePositionText(const CQuillandrixDoc& doc, double distance) {
    const TrackLayout& l = doc.Layout();
    const int sector = TrackSectorAtDistance(doc, l, distance);
    if (sector < 0) return {};
    const SectorLayout& s = l.m_trackSectorLayout[sector];
    // Climbs from the sector's start height and gradient, with the sector's height value, over the
    // distance into the sector.
    const layout::Elevation e = layout::ClimbAlong({s.heightStart, s.gradientStart},
                                                   doc.m_trackSectors[sector].height, distance - s.firstUnit);
    return QStringLiteral("Sector %1  Distance %2 m  Altitude %3 m  Gradient %4°")
        .arg(sector)
        .arg(distance * kMetresPerUnit, 0, 'f', 1)
        .arg(e.height * kMetresPerUnit, 0, 'f', 2)
        .arg(e.gradient, 0, 'f', 2);
}

}  // namespace quill
