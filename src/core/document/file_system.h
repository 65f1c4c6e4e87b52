// The few calls of the operating system that saving needs beyond
// std::filesystem, behind one small interface: file_system_posix.cpp and
// file_system_win32.cpp hold the two sides. Errors come back as errno
// values in std::generic_category.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace quill::fsys {

// What saving needs to know about an existing file, links not followed.
struct FileFacts {
    bool exists = false;
    bool regular = false;
    bool writable = false;    // this user may write it, and its mode has a write bit
    bool hardLinked = false;  // it has more than one name
    uint32_t mode = 0;        // its permission bits (on Windows, its attributes)
    int64_t owner = -1;
    int64_t group = -1;
    std::error_code error;  // why it could not be looked at, when it may exist
};
FileFacts Inspect(const std::filesystem::path& path);

// A file descriptor; -1 when opening failed (ec says why).
int CreateExclusive(const std::filesystem::path& path, std::error_code& ec);   // new, never through a link
int OpenForOverwrite(const std::filesystem::path& path, std::error_code& ec);  // existing, not truncated

bool WriteAll(int fd, const uint8_t* data, size_t size, std::error_code& ec);
// Makes sure the file can grow to size without running out of room, where
// the file system can tell; true when it cannot tell.
bool Reserve(int fd, uint64_t size, std::error_code& ec);
bool Rewind(int fd, std::error_code& ec);
bool Truncate(int fd, uint64_t size, std::error_code& ec);
bool Sync(int fd, std::error_code& ec);
bool Close(int fd, std::error_code& ec);

// Gives the new file the owner and group of `facts`; false when this user
// may not, and the file's owner would change.
bool KeepOwner(int fd, const FileFacts& facts);
// Gives the new file the permission bits of `facts`.
bool KeepMode(int fd, const FileFacts& facts, std::error_code& ec);

// Renames from over to, which was read-only when wasReadOnly.
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, bool wasReadOnly,
             std::error_code& ec);
// Makes a rename in the folder durable, where the system can.
void FlushFolder(const std::filesystem::path& folder);

// True when path names the existing file the standard input reads.
bool IsStandardInput(const std::filesystem::path& path);

}  // namespace quill::fsys
