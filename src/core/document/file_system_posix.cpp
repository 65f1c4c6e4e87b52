// The file-system seam on POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/document/file_system.h"

namespace quill::fsys {

namespace {

// Reads errno, so it has to be called right after the failing call, before anything else can
// change errno.
std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

}  // namespace

FileFacts Inspect(const std::filesystem::path& path) {
    FileFacts facts;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link is described as itself and is never
    // regular. ENOENT leaves error empty, meaning the file is missing; any other failure means the
    // file may exist.
    if (lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) facts.error = LastError();
        return facts;
    }
    facts.exists = true;
    facts.regular = S_ISREG(st.st_mode);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so
    // KeepMode can hand mode straight to fchmod.
    facts.mode = uint32_t(st.st_mode & 07777);
    facts.owner = int64_t(st.st_uid);
    facts.group = int64_t(st.st_gid);
    facts.hardLinked = st.st_nlink > 1;
    // The superuser may write anything: a file without write bits still
    // counts as read-only for it, as for everyone else.
    facts.writable = (st.st_mode & 0222) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    return facts;
}

int CreateExclusive(const std::filesystem::path& path, std::error_code& ec) {
    // 0666 lets the umask decide for a new file; an existing target's mode
    // is given to it later.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) ec = LastError();
    return fd;
}

int OpenForOverwrite(const std::filesystem::path& path, std::error_code& ec) {
    // Without O_CREAT a vanished file fails with ENOENT, and without O_TRUNC the old bytes stay
    // until Truncate. O_NOFOLLOW makes a symbolic link fail instead of being written through.
    int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) ec = LastError();
    return fd;
}

bool WriteAll(int fd, const uint8_t* data, size_t size, std::error_code& ec) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A short write moves on through the rest of the buffer. A zero return sets no errno, so
        // it is reported as no space.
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
#if defined(__linux__)
    if (size == 0) return true;
    // posix_fallocate returns its error rather than setting errno. EOPNOTSUPP, EINVAL and ENOSYS
    // mean the file system cannot reserve, which counts as success because it cannot tell.
    int error = posix_fallocate(fd, 0, off_t(size));
    if (error == 0 || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS) return true;
    ec = std::error_code(error, std::generic_category());
    return false;
#else
    (void)fd;
    (void)size;
    (void)ec;
    return true;
#endif
}

bool Rewind(int fd, std::error_code& ec) {
    // lseek returns the new offset, so only 0 means success.
    if (lseek(fd, 0, SEEK_SET) == 0) return true;
    ec = LastError();
    return false;
}

bool Truncate(int fd, uint64_t size, std::error_code& ec) {
    if (ftruncate(fd, off_t(size)) == 0) return true;
    ec = LastError();
    return false;
}

bool Sync(int fd, std::error_code& ec) {
    if (fsync(fd) == 0) return true;
    ec = LastError();
    return false;
}

bool Close(int fd, std::error_code& ec) {
    if (close(fd) == 0) return true;
    ec = LastError();
    return false;
}

bool KeepOwner(int fd, const FileFacts& facts) {
    struct stat st {};
    // fchown is skipped when owner and group already match, so a user who may not change owners
    // still succeeds when nothing would change. A failure here sets no error code.
    if (fstat(fd, &st) != 0) return false;
    if (int64_t(st.st_uid) == facts.owner && int64_t(st.st_gid) == facts.group) return true;
    return fchown(fd, uid_t(facts.owner), gid_t(facts.group)) == 0;
}

bool KeepMode(int fd, const FileFacts& facts, std::error_code& ec) {
    if (fchmod(fd, mode_t(facts.mode)) == 0) return true;
    ec = LastError();
    return false;
}

// Whether the name can be renamed over depends on the folder's permissions, not on the target's
// write bits, so wasReadOnly is not needed here.
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, bool, std::error_code& ec) {
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    ec = LastError();
    return false;
}

void FlushFolder(const std::filesystem::path& folder) {
    // Some file systems cannot flush a folder; the rename is done either way.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

bool IsStandardInput(const std::filesystem::path& path) {
    struct stat input {
    }, named{};
    // Device and inode identify the file; stat follows links, so a link to the redirected file
    // also matches.
    return fstat(STDIN_FILENO, &input) == 0 && stat(path.c_str(), &named) == 0 &&
           input.st_dev == named.st_dev && input.st_ino == named.st_ino;
}

}  // namespace quill::fsys

#endif  // !_WIN32
