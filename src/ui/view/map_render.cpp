/*
 * Draws a whole map into an image of the given size: a white fill, the layout recomputed from the
 * document, then a TrackPainter using a best-fit transform. The background picture is added only
 * when one is passed. BestFitTransform picks zoom and scroll the way Zoom Best does, or centres
 * the scroll area when the layout has no bounds.
 */
#include "ui/view/map_render.h"

#include <QPainter>

#include "core/geometry/track_layout.h"
#include "ui/view/background_picture.h"
#include "ui/view/track_painter.h"
#include "ui/view/zoom.h"

namespace quill {

MapTransform BestFitTransform(const TrackLayout& layout, QSize size) {
    MapTransform t;
    std::optional<ZoomFit> fit;
    // "Zoom Best" leaves 16 pixels of the window's outer size for its frame
    // and scroll bars; a picture has neither.
    if (auto bounds = LaidOutBounds(layout))
        fit = FitBounds(*bounds, size.width() + kZoomBestSlack, size.height() + kZoomBestSlack);
    if (fit) {
        t.zoom = fit->zoom;
        t.scroll = QPoint(fit->scroll.x, fit->scroll.y);
    }
    // The origin sits halfway along the scroll extent for the chosen zoom.
    t.originX = t.originY = ScrollExtentFor(t.zoom) * 0.5;
    // With no fit, the default zoom stays and the scroll centres the origin: an 800x600 image
    // scrolls to originX - 400, originY - 300.
    if (!fit) t.scroll = QPoint(int(t.originX) - size.width() / 2, int(t.originY) - size.height() / 2);
    return t;
}

void RenderMap(CQuillandrixDoc& doc, TrackLayout& layout, QPainter& painter, QSize size,
               const MapSwitches& switches, bool patterns, const BackgroundPicture* background) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    layout.ComputeLayout(doc);
    TrackPainter trackPainter(doc, layout, BestFitTransform(layout, size), switches);
    trackPainter.SetPatternFills(patterns);
    if (background) {
        // The settings are read from doc once here; the lambda captures them by value.
        const BackgroundSettings settings = BackgroundSettings::From(doc);
        trackPainter.SetBackgroundPainter(
            [background, settings](QPainter& p, const MapTransform& t, const QRect& visible) {
                background->Paint(p, t, visible, settings);
            });
    }
    trackPainter.Paint(painter, QRect(QPoint(0, 0), size));
}

}  // namespace quill
