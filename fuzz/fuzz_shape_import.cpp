// Importing arbitrary bytes as an object shape, then listing its words.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/document/object_shape_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto shape = std::make_unique<quill::ObjectShape>();
    quill::Outcome out = quill::ImportObjectShapeBytes(*shape, std::span<const uint8_t>(data, size));
    if (out.ok != (size <= size_t(quill::kMaxShapeBytes))) __builtin_trap();
    quill::ShapeWordListing(*shape);
    return 0;
}
