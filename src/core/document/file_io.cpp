#include "core/document/file_io.h"

#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quill {

namespace {

bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Temporary files are named "<target name>.quill-save-<random>": a save
// killed before its rename leaves one behind, and the next successful save of
// the same target recognises it by that prefix and removes it.
constexpr const char* kTemporaryMark = ".quill-save-";

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::random_device rd;
    std::filesystem::path tmp = target;
    tmp += kTemporaryMark + std::to_string(rd() % 1000000000u);
    return tmp;
}

// Removes what killed saves of this target left behind. A concurrent save of
// the same target by another process would lose its temporary file and
// report its save as failed; its target stays whole either way.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = Utf8FromPath(target.filename()) + kTemporaryMark;
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8FromPath(it->path().filename());
        std::error_code removeError;
        if (name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(removeError))
            std::filesystem::remove(it->path(), removeError);
    }
}

}  // namespace

namespace testing_hooks {
// When set, a write fails once this many bytes have been written: lets tests
// simulate a full disk.
long long g_failWriteAfterBytes = -1;
}  // namespace testing_hooks

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::FILE* f = OpenForReading(path);
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    size_t got = maxBytes > 0 ? std::fread(bytes.data(), 1, maxBytes, f) : 0;
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    // One read into a buffer of the measured size; one byte more tells
    // whether the file grew meanwhile, and then it is read again in pieces.
    auto bytes = ReadFileHead(path, size_t(size) + 1);
    if (!bytes || bytes->size() <= size) return bytes;

    std::FILE* f = OpenForReading(path);
    if (!f) return std::nullopt;
    bytes->clear();
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    return ReadWholeFile(PathFromUtf8(path));
}

WriteResult WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target = PathFromUtf8(path);
    std::filesystem::path tmp = TemporaryBeside(target);
#ifdef _WIN32
    std::FILE* f = _wfopen(tmp.c_str(), L"wb");
#else
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
#endif
    if (!f) return WriteResult::CannotCreate;

    bool ok = true;
    size_t limit = bytes.size();
    if (testing_hooks::g_failWriteAfterBytes >= 0 && size_t(testing_hooks::g_failWriteAfterBytes) < limit) {
        limit = size_t(testing_hooks::g_failWriteAfterBytes);
        ok = false;
    }
    if (limit > 0 && std::fwrite(bytes.data(), 1, limit, f) != limit) ok = false;
    if (ok && !FlushToDisk(f)) ok = false;
    if (std::fclose(f) != 0) ok = false;

    std::error_code ec;
    if (ok) {
        std::filesystem::rename(tmp, target, ec);
        if (!ec) {
            RemoveStaleTemporaries(target);
            return WriteResult::Ok;
        }
    }
    std::filesystem::remove(tmp, ec);
    return WriteResult::WriteFailed;
}

}  // namespace quill
