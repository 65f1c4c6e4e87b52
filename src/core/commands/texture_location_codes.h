// The location codes a texture mapping command can name (argument 2 of 0xE9
// and 0xC8): where on the track surface or beside it a texture goes. The
// editors list them in this order, each line "code: description".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quill {

struct TextureLocation {
    int8_t code;
    const char* description;  // at most 49 characters
};

inline constexpr std::array<TextureLocation, 28> kTextureLocations = {{
    {2, "type A right kerbs outside"},
    {3, "type A left kerbs outside"},
    {4, "fence right"},
    {5, "fence left"},
    {8, "right verge (if width <= 11)"},
    {9, "left verge (if width <= 11)"},
    {11, "ribbon L5"},
    {12, "ribbon L4"},
    {13, "ribbon L3"},
    {14, "ribbon L2"},
    {16, "type A right kerbs inside"},
    {17, "type A left kerbs inside"},
    {18, "ribbon L1"},
    {19, "ribbon R1"},
    {20, "ribbon R2"},
    {21, "ribbon R3"},
    {22, "ribbon R4"},
    {23, "ribbon R5"},
    {25, "type B right kerbs outside"},
    {26, "type B left kerbs outside"},
    {27, "type B right kerbs inside"},
    {28, "type B left kerbs inside"},
    {35, "right fence extension"},
    {36, "left fence extension"},
    {37, "right verge (see sketch; if width > 11)"},
    {38, "left verge (see sketch; if width > 11)"},
    {39, "right verge (see sketch; if width > 11)"},
    {40, "left verge (see sketch; if width > 11)"},
}};

// "%i: %s" of the entry at a list position (0 to 27).
std::string TextureLocationLine(int position);
// The list position of the entry whose code is `code`, or -1 when no entry
// has it (the argument then keeps its value until an entry is chosen).
int TextureLocationPosition(int code);

}  // namespace quill
