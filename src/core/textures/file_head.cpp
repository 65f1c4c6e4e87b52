/*
 * ReadFileHead reads at most a given number of bytes from the start of a regular file.
 * ReadWholeJamFile asks it for one byte more than the measured size and falls back to
 * ReadWholeFile when that extra byte arrives.
 */
#include "core/textures/file_head.h"

#include <cstdio>
#include <system_error>

#include "core/document/file_io.h"

namespace quill {

std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
#ifdef _WIN32
    std::FILE* f = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* f = std::fopen(path.c_str(), "rb");
#endif
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    size_t got = maxBytes > 0 ? std::fread(bytes.data(), 1, maxBytes, f) : 0;
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    // A file shorter than maxBytes yields only the bytes read, and a read error returns nothing
    // rather than a partial head.
    bytes.resize(got);
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadWholeJamFile(const std::filesystem::path& path) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    // One byte more than measured tells whether the file grew meanwhile; if
    // so it is read again piece by piece.
    auto bytes = ReadFileHead(path, size_t(size) + 1);
    if (bytes && bytes->size() > size) return ReadWholeFile(Utf8FromPath(path));
    return bytes;
}

}  // namespace quill
