/*
 * Composes a white picture with the texture enlarged by whole-number zoom and shows it in a
 * fixed-size widget. ShowTexture recomposes the picture and schedules a repaint, and paintEvent
 * only copies the stored picture.
 */
#include "ui/textures/texture_preview.h"

#include <QPainter>
#include <algorithm>

namespace quill {

QImage ComposeTexturePreview(const QImage& texture, int zoom, QSize area) {
    QImage picture(area, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A null texture or a zoom below 1 leaves the plain white area.
    if (texture.isNull() || zoom < 1) return picture;
    // Converting to RGB32 gives 32-bit scanlines, which the QRgb pointer casts below rely on.
    const QImage source = texture.convertToFormat(QImage::Format_RGB32);
    // A 64-texel-wide texture at zoom 4 covers 256 of the 300 pixels; at zoom 8 it would need 512
    // and is cut to 300.
    const int width = std::min(area.width(), source.width() * zoom);
    const int height = std::min(area.height(), source.height() * zoom);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / zoom));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Each texel repeats zoom times: at zoom 3, pixel x 7 reads texel 7 / 3 = 2.
        for (int x = 0; x < width; ++x) to[x] = from[x / zoom];
    }
    return picture;
}

CTexturePreview::CTexturePreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    m_picture = ComposeTexturePreview(QImage(), 1, size());
}

void CTexturePreview::ShowTexture(const QImage& texture, int zoom) {
    m_picture = ComposeTexturePreview(texture, zoom, size());
    update();
}

void CTexturePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

}  // namespace quill
