// The hardware jam form on arbitrary bytes: the catalogue pass (entries
// only), then a full decode of the first textures it found. Besides the
// sanitizers, no more entries than declared, and a decoded image has exactly
// its texture's size. Decoding costs time in proportion to the texture's area
// and the declared rows, so sizes beyond any the game uses are left out to
// keep each run short.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/textures/hardware_jam.h"

namespace {
constexpr size_t kMaxFuzzedArea = 256 * 1024;
constexpr size_t kMaxFuzzedExpansion = 1u << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill;
    HardwareJamIndex index = ReadHardwareJamIndex(data, size, 0);
    if (index.textures.size() > size_t(index.textureCount < 0 ? 0 : index.textureCount)) __builtin_trap();
    if (index.expectedSize > kMaxFuzzedExpansion) return 0;
    std::vector<uint8_t> file(data, data + size);
    for (size_t i = 0; i < index.textures.size() && i < 4; ++i) {
        const HardwareTexture& texture = index.textures[i];
        long area = long(HardwareWidth(texture)) * long(HardwareHeight(texture));
        if (HardwareWidth(texture) > 0 && area > long(kMaxFuzzedArea)) continue;
        TextureImage image;
        HardwareDecode decode = DecodeHardwareJamTexture(file, texture, image);
        size_t expected = 0;
        if (decode.problem == DecodeProblem::None && HardwareWidth(texture) > 0 &&
            HardwareHeight(texture) > 0)
            expected = size_t(HardwareWidth(texture)) * size_t(HardwareHeight(texture));
        if (image.pixels.size() != expected) __builtin_trap();
    }
    return 0;
}
