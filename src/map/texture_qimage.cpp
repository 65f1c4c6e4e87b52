/*
 * Copies a decoded texture into an RGB888 QImage texel by texel.
 */
#include "map/texture_qimage.h"

namespace quill {

QImage TextureToQImage(const TextureImage& image) {
    if (image.width <= 0 || image.height <= 0) return QImage();
    QImage out(image.width, image.height, QImage::Format_RGB888);
    for (int y = 0; y < image.height; ++y) {
        // Each row is fetched through scanLine because rows may be padded to a 4-byte boundary.
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.At(x, y);
            line[3 * x] = c.r;
            line[3 * x + 1] = c.g;
            line[3 * x + 2] = c.b;
        }
    }
    return out;
}

}  // namespace quill
