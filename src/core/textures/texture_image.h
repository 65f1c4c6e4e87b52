// One decoded texture: width x height colours, row by row, top row first.
#pragma once

#include <vector>

#include "core/textures/game_palette.h"

namespace quill {

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Why a decode gave less than a whole texture; the caller turns it into a
// message naming the file.
enum class DecodeProblem {
    None,
    NotThisForm,    // the file is of the other form (or not a jam file)
    Damaged,        // header or entry that cannot be right: nothing decoded
    OutsideAtlas,   // the texture reaches outside its atlas: nothing decoded
    AtlasCutShort,  // the file ends inside the texture: missing pixels are black
};

}  // namespace quill
