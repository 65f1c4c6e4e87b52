// The file-system seam on Windows: files are opened with the wide (UTF-16)
// calls and handed to the C runtime as descriptors. Windows has no owners to
// keep here and no folder flush; its read-only attribute is the permission a
// file carries, and the other attributes (hidden, archive, ...) go to the new
// file as the mode does on POSIX systems.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "core/document/file_system.h"

namespace quill::fsys {

namespace fs = std::filesystem;

namespace {

// Windows' errors as the errno values the callers compare with std::errc.
std::error_code FromWindowsError(DWORD error) {
    int code = EIO;
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            code = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            code = EACCES;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            code = EBUSY;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            code = EEXIST;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            code = ENOSPC;
            break;
        case ERROR_WRITE_PROTECT:
            code = EROFS;
            break;
        case ERROR_FILENAME_EXCED_RANGE:
            code = ENAMETOOLONG;
            break;
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
            code = EINVAL;
            break;
        case ERROR_NOT_SAME_DEVICE:
            code = EXDEV;
            break;
        default:
            break;
    }
    return std::error_code(code, std::generic_category());
}

std::error_code LastWindowsError() {
    return FromWindowsError(GetLastError());
}

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// A handle as a C runtime descriptor, which then owns it.
int Descriptor(HANDLE handle, std::error_code& ec) {
    if (handle == INVALID_HANDLE_VALUE) {
        ec = LastWindowsError();
        return -1;
    }
    int fd = _open_osfhandle(intptr_t(handle), _O_BINARY);
    if (fd < 0) {
        ec = LastError();
        CloseHandle(handle);
    }
    return fd;
}

// Whether another program holds the file open without letting others
// delete it: a move over it then fails, mostly as "access denied", which
// would otherwise read as a matter of permissions.
bool InUse(const fs::path& path) {
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return true;
    if (error != ERROR_ACCESS_DENIED) return false;
    HANDLE probe =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        SetLastError(error);
        return false;
    }
    const bool sharing = GetLastError() == ERROR_SHARING_VIOLATION;
    SetLastError(error);
    return sharing;
}

constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

FileFacts Inspect(const fs::path& path) {
    FileFacts facts;
    // No access asked: the facts of a file another program holds unshared
    // can still be read. A reparse point (link, junction) is looked at, not
    // through.
    HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        std::error_code ec = LastWindowsError();
        if (ec != std::errc::no_such_file_or_directory) facts.error = ec;
        return facts;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    if (!known) facts.error = LastWindowsError();
    CloseHandle(handle);
    if (!known) return facts;
    facts.exists = true;
    facts.regular = (info.dwFileAttributes &
                     (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
    facts.writable = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    facts.mode = uint32_t(info.dwFileAttributes);
    facts.hardLinked = info.nNumberOfLinks > 1;
    return facts;
}

int CreateExclusive(const fs::path& path, std::error_code& ec) {
    // Nobody else needs the temporary file while it is written.
    return Descriptor(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr), ec);
}

int OpenForOverwrite(const fs::path& path, std::error_code& ec) {
    // Readers may stay (the old contents are read back through another
    // handle); no other writer may come in while the file is rewritten.
    return Descriptor(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr),
                      ec);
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

bool Reserve(int fd, uint64_t size, std::error_code& ec) {
    if (size == 0) return true;
    // Setting the allocation size takes the room without changing the
    // contents or their length.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = LONGLONG(size);
    HANDLE handle = HANDLE(_get_osfhandle(fd));
    if (SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation)) return true;
    std::error_code error = LastWindowsError();
    if (error == std::errc::no_space_on_device) {
        ec = error;
        return false;
    }
    return true;  // a file system that cannot tell
}

bool Rewind(int fd, std::error_code& ec) {
    if (_lseeki64(fd, 0, SEEK_SET) == 0) return true;
    ec = LastError();
    return false;
}

bool Truncate(int fd, uint64_t size, std::error_code& ec) {
    errno_t error = _chsize_s(fd, static_cast<long long>(size));
    if (error == 0) return true;
    ec = std::error_code(error, std::generic_category());
    return false;
}

bool Sync(int fd, std::error_code& ec) {
    if (FlushFileBuffers(HANDLE(_get_osfhandle(fd)))) return true;
    ec = LastWindowsError();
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

bool KeepMode(int fd, const FileFacts& facts, std::error_code& ec) {
    // The read-only attribute is given by Replace, once the file is in place.
    FILE_BASIC_INFO basic{};
    HANDLE handle = HANDLE(_get_osfhandle(fd));
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) {
        ec = LastWindowsError();
        return false;
    }
    const DWORD kept = DWORD(facts.mode) & kKeptAttributes;
    if (kept == 0) return true;
    basic.FileAttributes = kept;
    if (SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic)) return true;
    ec = LastWindowsError();
    return false;
}

bool Replace(const fs::path& from, const fs::path& to, bool wasReadOnly, std::error_code& ec) {
    // A read-only file cannot be renamed over: lift the attribute, and give
    // it back to whichever file has the name afterwards.
    DWORD attributes = wasReadOnly ? GetFileAttributesW(to.c_str()) : INVALID_FILE_ATTRIBUTES;
    const bool lifted = attributes != INVALID_FILE_ATTRIBUTES &&
                        SetFileAttributesW(to.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)) != 0;
    // Never copied across volumes (the temporary file lies beside the
    // target); written through, so the new name is on disk when this returns.
    const bool moved =
        MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved)
        ec = InUse(to) ? std::make_error_code(std::errc::device_or_resource_busy) : LastWindowsError();
    if (lifted) {
        DWORD now = GetFileAttributesW(to.c_str());
        if (now != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(to.c_str(), now | FILE_ATTRIBUTE_READONLY);
    }
    return moved;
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
