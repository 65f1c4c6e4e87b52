// The file-system seam on Windows: the C runtime's descriptors and
// std::filesystem. Windows has no owners to keep here and no folder flush;
// its read-only attribute is the one permission a file carries.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "core/document/file_system.h"

namespace quill::fsys {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

}  // namespace

FileFacts Inspect(const fs::path& path) {
    FileFacts facts;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) facts.error = ec;
    if (ec || !fs::exists(status)) return facts;
    facts.exists = true;
    facts.regular = fs::is_regular_file(status);
    facts.writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    facts.mode = uint32_t(status.permissions());
    uintmax_t links = fs::hard_link_count(path, ec);
    facts.hardLinked = !ec && links > 1;
    return facts;
}

int CreateExclusive(const fs::path& path, std::error_code& ec) {
    int fd = -1;
    errno_t error = _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error != 0) ec = std::error_code(error, std::generic_category());
    return error == 0 ? fd : -1;
}

int OpenForOverwrite(const fs::path& path, std::error_code& ec) {
    int fd = -1;
    errno_t error = _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
    if (error != 0) ec = std::error_code(error, std::generic_category());
    return error == 0 ? fd : -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size, std::error_code& ec) {
    while (size > 0) {
        unsigned chunk = size > (1u << 30) ? (1u << 30) : unsigned(size);
        int n = _write(fd, data, chunk);
        if (n <= 0) {
            ec = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool Reserve(int, uint64_t, std::error_code&) {
    return true;
}

bool Rewind(int fd, std::error_code& ec) {
    if (_lseeki64(fd, 0, SEEK_SET) == 0) return true;
    ec = LastError();
    return false;
}

bool Truncate(int fd, uint64_t size, std::error_code& ec) {
    errno_t error = _chsize_s(fd, __int64(size));
    if (error == 0) return true;
    ec = std::error_code(error, std::generic_category());
    return false;
}

bool Sync(int fd, std::error_code& ec) {
    if (_commit(fd) == 0) return true;
    ec = LastError();
    return false;
}

bool Close(int fd, std::error_code& ec) {
    if (_close(fd) == 0) return true;
    ec = LastError();
    return false;
}

bool KeepOwner(int, const FileFacts&) {
    return true;
}

bool KeepMode(int, const FileFacts&, std::error_code&) {
    return true;  // the read-only attribute is put back by Replace
}

bool Replace(const fs::path& from, const fs::path& to, bool wasReadOnly, std::error_code& ec) {
    // A read-only file cannot be renamed over: lift the attribute, and give
    // it to the new file afterwards.
    if (wasReadOnly) fs::permissions(to, fs::perms::owner_write, fs::perm_options::add, ec);
    ec.clear();
    fs::rename(from, to, ec);
    if (wasReadOnly) {
        std::error_code ignored;
        fs::permissions(to, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ignored);
    }
    return !ec;
}

void FlushFolder(const fs::path&) {}

bool IsStandardInput(const fs::path& path) {
    BY_HANDLE_FILE_INFORMATION input{}, named{};
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (in == nullptr || in == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(in, &input)) return false;
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, &named) != 0;
    CloseHandle(file);
    return known && input.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           input.nFileIndexHigh == named.nFileIndexHigh && input.nFileIndexLow == named.nFileIndexLow;
}

}  // namespace quill::fsys

#endif  // _WIN32
