/*
 * Turns list positions into "code: description" lines and codes back into positions, by a linear
 * pass over kTextureLocations.
 */
#include "core/commands/texture_location_codes.h"

namespace quill {

std::string TextureLocationLine(int position) {
    // A position outside 0..27 gives an empty string.
    if (position < 0 || position >= int(kTextureLocations.size())) return {};
    const TextureLocation& entry = kTextureLocations[size_t(position)];
    return std::to_string(entry.code) + ": " + entry.description;
}

int TextureLocationPosition(int code) {
    for (size_t i = 0; i < kTextureLocations.size(); ++i)
        if (kTextureLocations[i].code == code) return int(i);
    return -1;
}

}  // namespace quill
