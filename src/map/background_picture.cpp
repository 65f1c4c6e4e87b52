/*
 * Loads the background image into an RGB32 QImage and paints only the part of it that falls in the
 * visible rectangle. PlaceBackground works out where the whole picture goes from the settings, and
 * VisibleBackground maps that placement and the view to one source rectangle and one target
 * rectangle. Paint only reads the picture; a successful Load also clears the pending reload.
 */
#include "map/background_picture.h"

#include <QImageReader>
#include <QPainter>

namespace quill {

bool BackgroundPicture::Load(const QString& path) {
    // The old picture is dropped first, so a failed load leaves nothing loaded.
    m_image = QImage();
    if (path.isEmpty()) return false;
    QImageReader reader(path);
    // The image is turned as its own orientation metadata says before it is used.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
    m_image = image.convertToFormat(QImage::Format_RGB32);
    // Only a successful load clears the reload mark; a failed one leaves it set.
    m_reload = false;
    return true;
}

void BackgroundPicture::Paint(QPainter& painter, const MapTransform& transform, const QRect& visible,
                              const BackgroundSettings& settings) const {
    if (m_image.isNull()) return;
    const int w = m_image.width();
    const int h = m_image.height();
    const std::optional<BackgroundPlacement> placement = PlaceBackground(settings, w, h);
    if (!placement) return;
    // The Qt-side transform and rectangle are copied into the plain types the placement code works
    // on.
    const ViewTransform view{transform.zoom, transform.originX, transform.originY, transform.scroll.x(),
                             transform.scroll.y()};
    const PixelRect shown{visible.left(), visible.top(), visible.width(), visible.height()};
    const std::optional<BackgroundPiece> piece = VisibleBackground(*placement, w, h, view, shown);
    if (!piece) return;
    const QRectF target(double(piece->target.left), double(piece->target.top), double(piece->target.width),
                        double(piece->target.height));
    const QRectF source(piece->sourceLeft, piece->sourceTop, piece->sourceWidth, piece->sourceHeight);
    // The state is saved and restored so that turning smoothing off does not carry over to the map
    // drawn next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, m_image, source);
    painter.restore();
}

}  // namespace quill
