// The game's 256-colour palette, used for the software form of textures and
// for the colour numbers of a track.
#pragma once

#include <array>
#include <cstdint>

namespace quill {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Entry 0 first.
const std::array<Rgb, 256>& GamePalette();

// A 16-bit hardware pixel (5 bits red, 6 green, 5 blue) as a colour.
inline Rgb FromRgb565(uint16_t p) {
    return Rgb{uint8_t(((p >> 11) & 31) << 3), uint8_t(((p >> 5) & 63) << 2), uint8_t((p & 31) << 3)};
}

}  // namespace quill
