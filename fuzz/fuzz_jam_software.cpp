// The software jam form on arbitrary bytes: the catalogue pass, then a decode
// of the first textures it found, each through a remap table chosen by the
// input. Besides the sanitizers, a decoded image must have exactly its
// texture's size. Decoding costs time in proportion to the texture's area, so
// textures larger than any the game uses are left out to keep each run short.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/textures/software_jam.h"

namespace {
constexpr size_t kMaxFuzzedArea = 256 * 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill;
    SoftwareJamIndex index = ReadSoftwareJamIndex(data, size, 0);
    if (index.complete && index.textures.size() != index.textureCount) __builtin_trap();
    std::vector<uint8_t> file(data, data + size);
    for (size_t i = 0; i < index.textures.size() && i < 4; ++i) {
        const SoftwareTexture& texture = index.textures[i];
        if (size_t(texture.width) * texture.height > kMaxFuzzedArea) continue;
        TextureImage image;
        int palette = int((i + size) % 4);
        DecodeProblem problem = DecodeSoftwareJamTexture(file, texture, index.remapTotal, palette, image);
        bool decoded = problem == DecodeProblem::None || problem == DecodeProblem::AtlasCutShort;
        size_t expected = decoded ? size_t(texture.width) * texture.height : 0;
        if (image.pixels.size() != expected) __builtin_trap();
    }
    return 0;
}
