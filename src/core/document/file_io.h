// Whole-file reading and crash-safe whole-file writing. Paths are UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);
inline std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path) { return ReadWholeFile(std::string(path)); }

// At most maxBytes from the start of a regular file (fewer when the file is
// shorter), or nothing when it cannot be opened: the texture catalogue needs
// the headers and entries of many files, not their atlases.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes);

enum class WriteResult { Ok, CannotCreate, WriteFailed };

// Writes bytes to a temporary file beside the target, flushes it to disk and
// renames it over the target only when everything was written. On any
// failure the previous file stays as it was and no temporary file is left.
WriteResult WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

namespace testing_hooks {
// When 0 or more, WriteFileAtomically fails after writing this many bytes,
// as on a full disk. Tests only; -1 (the default) writes normally.
extern long long g_failWriteAfterBytes;
}  // namespace testing_hooks

}  // namespace quill
