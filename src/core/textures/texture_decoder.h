// Decoding one texture of the catalogue for display: reads its one jam file
// from the game directory and turns its pixels into colours.
#pragma once

#include "core/document/outcome.h"
#include "core/textures/texture_image.h"
#include "core/textures/texture_records.h"

namespace quill {

class CQuillandrixDoc;

struct DecodedTexture {
    Outcome outcome;  // not ok, with no image, when nothing could be decoded
    TextureImage image;
};

// The software form through remap table `palette` (0 to 3) and the game
// palette.
DecodedTexture DecodeSoftwareTexture(const CQuillandrixDoc& doc, const SoftwareTexture& texture, int palette);
// The hardware form, from RGB565.
DecodedTexture DecodeHardwareTexture(const CQuillandrixDoc& doc, const HardwareTexture& texture);

enum class TextureForm { Software, Hardware };

// The texture at `index` in id order of the form's table of the document's
// texture cache (`palette` applies to the software form only). An index
// outside the table decodes nothing.
DecodedTexture DecodeListedTexture(const CQuillandrixDoc& doc, TextureForm form, int index, int palette);

}  // namespace quill
