// Whole-file reading with a size limit, and crash-safe whole-file writing
// that keeps what the target is. Paths are UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

enum class ReadStatus { Ok, CannotOpen, TooLarge, NoMemory };

struct FileRead {
    ReadStatus status = ReadStatus::CannotOpen;
    std::vector<uint8_t> bytes;
    uintmax_t size = 0;  // the file's size, also when it was too large to read

    bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads a file from outside: one larger than maxBytes (see input_limits.h)
// is refused before anything is read; no allocation failure escapes.
FileRead ReadInputFile(const std::string& path, uintmax_t maxBytes);
FileRead ReadInputFile(const std::filesystem::path& path, uintmax_t maxBytes);

// The message for a failed read: cannotOpen for a file that cannot be
// opened; for one too large, how large `what` ("a track file") can be.
std::string ReadFailureMessage(const FileRead& read, const char* what, uintmax_t maxBytes,
                               const char* cannotOpen = "Failed to open a file");

// The file's bytes, or nothing when it cannot be opened or read, or holds
// more than 256 MiB: for files this program wrote itself.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);
inline std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path) {
    return ReadWholeFile(std::string(path));
}

// At most maxBytes from the start of a regular file (fewer when the file is
// shorter), or nothing when it cannot be opened: the texture catalogue needs
// the headers and entries of many files, not their atlases.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes);

enum class WriteResult {
    Ok,
    CannotCreate,  // the folder does not exist, or the name is not possible there
    ReadOnly,      // the target is read-only and overwriting it was not allowed
    Refused,       // the target cannot be saved over (not a regular file, nothing writable)
    WriteFailed,   // writing failed; the target is as it was
    Damaged,       // an in-place write failed and the old contents could not be put back
};

struct WriteReport {
    WriteResult result = WriteResult::Ok;
    std::string message;  // what went wrong, for the user; empty when Ok

    bool Ok() const { return result == WriteResult::Ok; }
};

struct WriteOptions {
    bool overwriteReadOnly = false;
};

// Writes bytes over the file at path as careful editors do. A symbolic link
// is followed and its target saved; a target that is not a regular file is
// refused, a read-only one unless options allow it. The bytes go to a new
// temporary file beside the target (created exclusively, never through a
// link), flushed to disk, given the target's mode and, where allowed, owner,
// and renamed over it; then the folder is flushed. Where a rename would split
// hard links, change the owner, or the folder allows no new file, the target
// is written in place instead, its old contents kept in memory to be put back
// should the write fail. On failure the target stays as it was and only the
// temporary file this call created is removed; a save killed before its
// rename leaves ".<name>.quill-save-<16 hex digits>" behind. A save in
// place first writes and flushes a copy of the old contents beside the
// target, ".<name>.quill-restore" (save_journal.h), removed once the new
// contents are on disk; a save killed in between leaves a file that
// RestoreInterruptedSave (called by the next save and the next open) gives
// its old contents back when it is neither the old nor the new file.
WriteReport WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                const WriteOptions& options = {});

// Settles what a save in place of path (its link target, for a link) that
// was killed left: the old contents are put back when the file is neither
// the old nor the new one. A message for the user when the file was put
// back, or could not be; else "".
std::string RestoreInterruptedSave(const std::string& path);

// True when path (its link target, for a link) exists and may not be written
// by this user: the editor asks before saving over it, quill needs --force.
bool IsReadOnlyFile(const std::string& path);

// True when both paths name one existing file (through links too).
bool IsSameFile(const std::string& a, const std::string& b);
// True when path names the existing file the standard input reads.
bool IsStandardInput(const std::string& path);

namespace testing_hooks {
// When 0 or more, WriteFileAtomically fails after writing this many bytes,
// as on a full disk. Tests only; -1 (the default) writes normally.
extern long long g_failWriteAfterBytes;
}  // namespace testing_hooks

}  // namespace quill
