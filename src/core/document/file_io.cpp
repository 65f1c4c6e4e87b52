/*
 * Reads whole files, or just their first bytes, with a size limit, and converts between UTF-8
 * strings and filesystem paths. ReadInputFile checks the file's reported size against the limit
 * before allocating anything. It then reads through ReadUpTo, which asks ReadFileHead for one byte
 * more than expected and re-reads in 64 KiB chunks only when the file grew. Allocation failures
 * become a NoMemory status, and ReadWholeFile applies a fixed 256 MiB limit and keeps only the
 * bytes.
 */
#include "core/document/file_io.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <system_error>

#include "core/document/format_text.h"

namespace quill {

// The bytes are taken as UTF-8 unchanged; the path converts them to the native encoding, which is
// wide characters on Windows.
std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// Windows paths are wide strings, so _wfopen is needed there; elsewhere c_str() is already narrow.
std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// Up to maxBytes from the start; more than expected only when the file grew
// while it was read, which is then read in pieces (and stops one byte past
// maxBytes, enough to tell it is too large).
std::optional<std::vector<uint8_t>> ReadUpTo(const std::filesystem::path& path, uintmax_t expected,
                                             uintmax_t maxBytes) {
    // Example: a file stated at 1000 bytes is read with a 1001-byte buffer. Getting 1000 or fewer
    // bytes means it did not grow; getting 1001 means it did, so the file is reopened and read
    // again from the start.
    auto bytes = ReadFileHead(path, size_t(expected) + 1);
    if (!bytes || bytes->size() <= expected) return bytes;

    std::FILE* f = OpenForReading(path);
    if (!f) return std::nullopt;
    bytes->clear();
    uint8_t chunk[65536];
    size_t n;
    while (bytes->size() <= maxBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes->insert(bytes->end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);  // may throw: before the file is open
    std::FILE* f = OpenForReading(path);
    if (!f) return std::nullopt;
    // With maxBytes 0 no read is attempted and an empty vector comes back. Reaching end of file
    // early is not a failure; only ferror is.
    size_t got = maxBytes > 0 ? std::fread(bytes.data(), 1, maxBytes, f) : 0;
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

// Each early return keeps the default CannotOpen status: the path is not a regular file, its size
// cannot be read, or the read fails.
FileRead ReadInputFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    FileRead read;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return read;
    read.size = std::filesystem::file_size(path, ec);
    if (ec) return read;
    // The size decides before anything is allocated: a sparse file of
    // terabytes costs nothing to refuse.
    if (read.size > maxBytes) {
        read.status = ReadStatus::TooLarge;
        return read;
    }
    try {
        std::optional<std::vector<uint8_t>> bytes = ReadUpTo(path, read.size, maxBytes);
        if (!bytes) return read;
        // The file grew past the limit between the size check and the read; size becomes the count
        // actually read, so the message reports it.
        if (bytes->size() > maxBytes) {
            read.size = bytes->size();
            read.status = ReadStatus::TooLarge;
            return read;
        }
        read.bytes = std::move(*bytes);
        // Size is reset to the bytes actually read, which is smaller when the file shrank after
        // its size was taken.
        read.size = read.bytes.size();
        read.status = ReadStatus::Ok;
    } catch (const std::bad_alloc&) {
        read.status = ReadStatus::NoMemory;
    } catch (const std::length_error&) {
        read.status = ReadStatus::NoMemory;
    }
    return read;
}

FileRead ReadInputFile(const std::string& path, uintmax_t maxBytes) {
    return ReadInputFile(PathFromUtf8(path), maxBytes);
}

std::string ReadFailureMessage(const FileRead& read, const char* what, uintmax_t maxBytes,
                               const char* cannotOpen) {
    switch (read.status) {
        case ReadStatus::Ok:
            return {};
        case ReadStatus::CannotOpen:
            return cannotOpen;
        case ReadStatus::TooLarge:
            return FormatText("The file holds %ju bytes; %s holds at most %ju. It was not read.", read.size,
                              what, maxBytes);
        case ReadStatus::NoMemory:
            return FormatText("There is not enough memory to read the file (%ju bytes).", read.size);
    }
    // Reached only for a status outside the enum's named values.
    return {};
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    // Far above anything this program writes or reads back.
    constexpr uintmax_t kLargestFile = uintmax_t(256) << 20;
    FileRead read = ReadInputFile(path, kLargestFile);
    if (!read.Ok()) return std::nullopt;
    return std::move(read.bytes);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    return ReadWholeFile(PathFromUtf8(path));
}

}  // namespace quill
