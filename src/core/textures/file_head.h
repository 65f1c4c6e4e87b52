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

}  // namespace quill
