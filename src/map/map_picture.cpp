/*
 * Keeps the drawn map in a QImage and on each Update decides how much of it to draw again. When
 * zoom, origin, size, pixel ratio, switches and font match the last update, the picture is shifted
 * by the scroll and only the strips that came into view, plus the boxes of items whose highlight
 * changed, are drawn. Otherwise the buffer is made anew at device-pixel size when its size or
 * ratio differ, and it is drawn whole. Update records the frame's state before Draw, and Draw
 * paints from the frame. Changes answers the same question without touching the picture.
 */
#include "map/map_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/document/quillandrix_doc.h"
#include "map/track_painter.h"

namespace quill {

namespace {

// Past this many changed items one box round them all costs less to work
// out than the union of their boxes, and draws about as much.
constexpr size_t kItemBoxesLimit = 64;

// 2.0 passes; 1.5 and 0.75 fail.
bool WholeRatio(qreal ratio) {
    return ratio >= 1 && std::floor(ratio) == ratio;
}

}  // namespace

MapPicture::Selection MapPicture::SelectionOf(const CQuillandrixDoc& doc) {
    Selection s;
    s.kind = doc.m_selectionKind;
    // The count is clamped so that a negative or too large count never reads outside the array.
    const int count = std::clamp(doc.m_selectionCount, 0, kMaxSelection);
    s.items.assign(doc.m_selection, doc.m_selection + count);
    // Sorting and removing duplicates lets == and set_symmetric_difference compare selections;
    // {5,3,5} becomes {3,5}.
    std::sort(s.items.begin(), s.items.end());
    s.items.erase(std::unique(s.items.begin(), s.items.end()), s.items.end());
    return s;
}

bool MapPicture::Matches(const MapFrame& frame) const {
    const MapTransform& t = frame.transform;
    return m_valid && t.zoom == m_transform.zoom && t.originX == m_transform.originX &&
           t.originY == m_transform.originY && frame.size == m_size && frame.devicePixelRatio == m_ratio &&
           frame.switches == m_switches && frame.font == m_font;
}

QRegion MapPicture::SelectionChanges(const MapFrame& frame, const Selection& now) const {
    // An unchanged selection draws nothing again and needs no painter.
    if (now == m_selection) return {};
    // The items whose highlight comes or goes: the difference of the two
    // selections, or both whole when the kind changed.
    std::vector<std::pair<int, int>> changed;
    auto addAll = [&](const Selection& s) {
        for (int item : s.items) changed.emplace_back(s.kind, item);
    };
    // With the same kind, old {3,5} and new {5,7} give {3,7}, the items whose highlight came or
    // went.
    if (now.kind == m_selection.kind) {
        std::vector<int> items;
        std::set_symmetric_difference(now.items.begin(), now.items.end(), m_selection.items.begin(),
                                      m_selection.items.end(), std::back_inserter(items));
        for (int item : items) changed.emplace_back(now.kind, item);
    } else {
        // A different kind changes every highlight, so all old and all new items are taken.
        addAll(m_selection);
        addAll(now);
    }

    // The boxes are measured with the new transform and cut to the target; a box wholly out of
    // view adds nothing.
    const TrackPainter painter(*frame.doc, frame.doc->Layout(), frame.transform, frame.switches);
    const QRect whole(QPoint(0, 0), frame.size);
    QRegion region;
    QRect around;
    for (const auto& [kind, item] : changed) {
        const QRect box = painter.HighlightBounds(static_cast<SelectionKind>(kind), item) & whole;
        if (box.isEmpty()) continue;
        // 65 changed items give one rectangle round all their boxes; 64 or fewer give the union of
        // the boxes.
        if (changed.size() > kItemBoxesLimit)
            around |= box;
        else
            region += box;
    }
    return around.isEmpty() ? region : QRegion(around);
}

std::optional<QRegion> MapPicture::Scroll(const MapFrame& frame) {
    // The picture is drawn at -delta, so a positive x delta moves it left and opens a strip on the
    // right.
    const QPoint delta = frame.transform.scroll - m_transform.scroll;
    if (delta.isNull()) return QRegion();
    const int w = m_size.width(), h = m_size.height();
    // A fractional pixel ratio would put the moved picture between device
    // pixels: draw it whole instead.
    if (!WholeRatio(m_ratio) || std::abs(delta.x()) >= w || std::abs(delta.y()) >= h) return std::nullopt;
    // The spare buffer is kept between scrolls and made anew only when its size or format differ.
    if (m_spare.size() != m_image.size() || m_spare.format() != m_image.format()) {
        m_spare = QImage(m_image.size(), m_image.format());
        m_spare.setDevicePixelRatio(m_ratio);
    }
    {
        QPainter p(&m_spare);
        // Source mode copies pixels without blending; the part of the spare not covered keeps old
        // pixels, which lie in the strips drawn afterwards.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(-delta, m_image);
    }
    // After the swap the old picture serves as the next scroll's spare.
    std::swap(m_image, m_spare);
    // What came into view: a strip on the side scrolled towards, each way.
    QRegion strips;
    // w=800 and delta.x=30 give the strip at x 770 to 799.
    if (delta.x() > 0) strips += QRect(w - delta.x(), 0, delta.x(), h);
    if (delta.x() < 0) strips += QRect(0, 0, -delta.x(), h);
    if (delta.y() > 0) strips += QRect(0, h - delta.y(), w, delta.y());
    if (delta.y() < 0) strips += QRect(0, 0, w, -delta.y());
    return strips;
}

void MapPicture::Draw(const MapFrame& frame, const QRegion& region) {
    if (region.isEmpty()) return;
    QPainter p(&m_image);
    // Drawing is clipped to the region, while the fill and the painter work on its bounding
    // rectangle.
    p.setClipRegion(region);
    p.setFont(frame.font);
    const QRect visible = region.boundingRect();
    p.fillRect(visible, Qt::white);
    TrackPainter painter(*frame.doc, frame.doc->Layout(), frame.transform, frame.switches);
    if (frame.background) painter.SetBackgroundPainter(frame.background);
    painter.SetNumberLabels(frame.labels);
    painter.Paint(p, visible);
}

QRegion MapPicture::Update(const MapFrame& frame) {
    // Without a document or a target size the picture is marked out of date, so the next update
    // draws it whole.
    if (!frame.doc || frame.size.isEmpty()) {
        m_valid = false;
        return {};
    }
    const QRect whole(QPoint(0, 0), frame.size);
    const Selection now = SelectionOf(*frame.doc);
    QRegion redraw;
    std::optional<QRegion> strips;
    // A frame that does not match, or a scroll that cannot be moved, falls to the whole redraw.
    if (Matches(frame) && (strips = Scroll(frame))) {
        redraw = *strips + SelectionChanges(frame, now);
    } else {
        // The buffer is in device pixels: 800x600 at a ratio of 1.25 gives 1000x750.
        const QSize pixels = (QSizeF(frame.size) * frame.devicePixelRatio).toSize();
        if (m_image.size() != pixels || m_image.devicePixelRatio() != frame.devicePixelRatio) {
            m_image = QImage(pixels, QImage::Format_RGB32);
            m_image.setDevicePixelRatio(frame.devicePixelRatio);
        }
        redraw = whole;
    }
    // Every part of the frame's state is recorded whether the picture was scrolled or drawn whole,
    // so the next Matches compares against this frame.
    m_valid = true;
    m_transform = frame.transform;
    m_size = frame.size;
    m_ratio = frame.devicePixelRatio;
    m_switches = frame.switches;
    m_font = frame.font;
    m_selection = now;
    Draw(frame, redraw);
    return redraw;
}

QRegion MapPicture::Changes(const MapFrame& frame) const {
    const QRect whole(QPoint(0, 0), frame.size);
    // Any scroll counts as the whole target here, although Update could move the picture instead.
    if (!frame.doc || !Matches(frame) || frame.transform.scroll != m_transform.scroll) return whole;
    return SelectionChanges(frame, SelectionOf(*frame.doc));
}

}  // namespace quill
