#include "map/map_render.h"

#include <QPainter>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "map/background_picture.h"
#include "map/track_painter.h"
#include "map/zoom.h"

namespace quill {

MapTransform BestFitTransform(const TrackLayout& layout, QSize size) {
    MapTransform t;
    std::optional<ZoomFit> fit;
    // "Zoom Best" leaves 16 pixels of the window's outer size for its frame
    // and scroll bars; a picture has neither.
    const std::optional<WorldBounds> bounds = LaidOutBounds(layout);
    if (bounds) fit = FitBounds(*bounds, size.width() + kZoomBestSlack, size.height() + kZoomBestSlack);
    if (fit) t.zoom = fit->zoom;
    t.originX = t.originY = ScrollExtentFor(t.zoom) * 0.5;
    // The picture's centre shows the circuit's centre (the world's centre
    // when there is nothing to frame): the spare width or height is shared
    // on both sides instead of all falling right or below as in the window.
    LayoutPoint centre{0, 0};
    if (fit) {
        const WorldBounds& b = *bounds;
        centre = {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
    }
    t.scroll = QPoint(0, 0);
    t.scroll = t.Map(centre) - QPoint(size.width() / 2, size.height() / 2);
    return t;
}

MapTransform SameScaleTransform(const MapTransform& view, QSize viewSize, QSize target, double scale) {
    const LayoutPoint centre{(viewSize.width() * 0.5 + view.scroll.x() - view.originX) / view.zoom,
                             (viewSize.height() * 0.5 + view.scroll.y() - view.originY) / view.zoom};
    MapTransform t;
    t.zoom = view.zoom * scale;
    t.originX = view.originX * scale;
    t.originY = view.originY * scale;
    t.scroll = QPoint(0, 0);
    t.scroll = t.Map(centre) - QPoint(target.width() / 2, target.height() / 2);
    return t;
}

void RenderMap(const CQuillandrixDoc& doc, QPainter& painter, QSize size, const MapSwitches& switches,
               bool patterns, const BackgroundPicture* background) {
    RenderMapWith(doc, painter, size, BestFitTransform(doc.Layout(), size), switches, patterns, background);
}

void RenderMapWith(const CQuillandrixDoc& doc, QPainter& painter, QSize size, const MapTransform& transform,
                   const MapSwitches& switches, bool patterns, const BackgroundPicture* background) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const TrackLayout& layout = doc.Layout();
    TrackPainter trackPainter(doc, layout, transform, switches);
    trackPainter.SetPatternFills(patterns);
    if (background) {
        const BackgroundSettings settings = BackgroundSettings::From(doc);
        trackPainter.SetBackgroundPainter(
            [background, settings](QPainter& p, const MapTransform& t, const QRect& visible) {
                background->Paint(p, t, visible, settings);
            });
    }
    trackPainter.Paint(painter, QRect(QPoint(0, 0), size));
}

}  // namespace quill
