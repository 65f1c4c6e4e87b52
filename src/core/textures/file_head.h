// Reading only the start of a file: the texture catalogue needs the headers
// and entries of 155 files, not their atlases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quill {

// At most maxBytes from the start of a regular file (fewer when the file is
// shorter), or nothing when it cannot be opened.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes);

// The whole file in one read into a buffer of its size (a texture is decoded
// from one whole file, and large buffers grown piece by piece cost more than
// the decoding itself).
std::optional<std::vector<uint8_t>> ReadWholeJamFile(const std::filesystem::path& path);

}  // namespace quill
