// A decoded texture as a QImage, one pixel per texel: what the texture
// preview draws and what `quill texture` writes, so both show the same.
#pragma once

#include <QImage>

#include "core/textures/texture_image.h"

namespace quill {

// RGB888, width x height of the texture; a null image for an empty texture.
QImage TextureToQImage(const TextureImage& image);

}  // namespace quill
