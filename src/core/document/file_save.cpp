// WriteFileAtomically: saving over a file the way careful editors do, so
// that the target keeps what it is (a link stays a link, a private file
// stays private, hard links stay joined) and a failed or killed save leaves
// the old file whole.
#include <random>
#include <system_error>

#include "core/document/file_io.h"
#include "core/document/file_system.h"
#include "core/document/format_text.h"
#include "core/document/save_journal.h"

namespace quill {

namespace testing_hooks {
long long g_failWriteAfterBytes = -1;
}  // namespace testing_hooks

namespace {

namespace fs = std::filesystem;

// Links are followed up to this depth, as the system itself does.
constexpr int kMaxLinkDepth = 40;

struct Resolved {
    fs::path target;
    std::error_code ec;
};

// The file a save through path writes: the end of its chain of links. A
// dangling link gives the path it points to, where the new file is made.
Resolved FollowLinks(const fs::path& path) {
    Resolved r{path, {}};
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        if (!fs::is_symlink(fs::symlink_status(r.target, r.ec)) || r.ec) {
            r.ec.clear();
            return r;
        }
        fs::path link = fs::read_symlink(r.target, r.ec);
        if (r.ec) return r;
        r.target = link.is_absolute() ? link : r.target.parent_path() / link;
    }
    r.ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return r;
}

std::string Shown(const std::string& path) {
    return "\"" + EscapeControlBytes(path) + "\"";
}

std::string WithReason(const std::string& text, const std::error_code& ec) {
    return text + " (" + ec.message() + ")";
}

// Windows lets a program hold a file open so that nobody else may write,
// rename or delete it.
std::string InUseMessage(const fs::path& target) {
    return "Not saved: " + Shown(Utf8FromPath(target)) +
           " is in use by another program; the file on disk is unchanged.";
}

// ".<name>.quill-save-<16 hex digits>": hidden, and with 64 random bits no
// user file has it.
fs::path TemporaryName(const fs::path& target) {
    std::random_device device;
    const uint64_t random = uint64_t(device()) << 32 | device();
    return target.parent_path() / PathFromUtf8(HiddenNameStem(target) +
                                               FormatText(".quill-save-%016llx", (unsigned long long)random));
}

// The bytes as the testing hook lets them through.
size_t AllowedBytes(size_t size) {
    const long long limit = testing_hooks::g_failWriteAfterBytes;
    return limit >= 0 && size_t(limit) < size ? size_t(limit) : size;
}

bool WriteBytes(int fd, const std::vector<uint8_t>& bytes, std::error_code& ec) {
    const size_t allowed = AllowedBytes(bytes.size());
    if (!fsys::WriteAll(fd, bytes.data(), allowed, ec)) return false;
    if (allowed < bytes.size()) {
        ec = std::make_error_code(std::errc::no_space_on_device);
        return false;
    }
    return true;
}

enum class NewFileResult { Saved, Failed, UseInPlace, FolderTakesNoFile };

// Writes a temporary file and renames it over the target.
NewFileResult ReplaceWithNewFile(const fs::path& target, const fsys::FileFacts& facts,
                                 const std::vector<uint8_t>& bytes, WriteReport& report) {
    fs::path temporary;
    std::error_code ec;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        ec.clear();
        temporary = TemporaryName(target);
        fd = fsys::CreateExclusive(temporary, ec);
        if (ec != std::errc::file_exists) break;
    }
    if (fd < 0) {
        // A folder that takes no new file may still let the file itself be written.
        if (facts.exists && (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
                             ec == std::errc::read_only_file_system))
            return NewFileResult::FolderTakesNoFile;
        std::error_code folderError;
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        if (!fs::is_directory(folder, folderError)) {
            report = {WriteResult::CannotCreate, "Failed to open a file"};
        } else if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) {
            report = {WriteResult::Refused, "Not saved: the folder of " + Shown(Utf8FromPath(target)) +
                                                " does not allow new files."};
        } else {
            report = {WriteResult::CannotCreate,
                      WithReason("Not saved: " + Shown(Utf8FromPath(target)) + " cannot be created", ec)};
        }
        return NewFileResult::Failed;
    }

    bool ownerKept = !facts.exists || fsys::KeepOwner(fd, facts);
    bool ok = ownerKept && WriteBytes(fd, bytes, ec) && (!facts.exists || fsys::KeepMode(fd, facts, ec)) &&
              fsys::Sync(fd, ec);
    std::error_code closeError;
    if (!fsys::Close(fd, closeError) && ok) {
        ok = false;
        ec = closeError;
    }
    if (ok && fsys::Replace(temporary, target, facts.exists && !facts.writable, ec)) {
        fsys::FlushFolder(target.parent_path());
        return NewFileResult::Saved;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    // A file of another owner is written in place rather than taken over.
    if (!ownerKept) return NewFileResult::UseInPlace;
    report = ec == std::errc::device_or_resource_busy
                 ? WriteReport{WriteResult::WriteFailed, InUseMessage(target)}
                 : WriteReport{WriteResult::WriteFailed,
                               WithReason("Failed to write the file; the file on disk is unchanged", ec)};
    return NewFileResult::Failed;
}

// Overwrites the target itself, for when a new file cannot take its place.
// The old contents stay in memory and are put back if the write fails; a
// copy of them beside the target (save_journal.h), written and flushed
// first, lets the next open or save put them back should the save be killed.
// A folder that takes no new file has no room for the copy: there a killed
// save can leave a torn file.
WriteReport OverwriteInPlace(const fs::path& target, const fsys::FileFacts& facts,
                             const std::vector<uint8_t>& bytes, bool folderTakesNoFile) {
    const std::string shown = Shown(Utf8FromPath(target));
    std::error_code ec;
    int fd = fsys::OpenForOverwrite(target, ec);
    if (fd < 0) {
        if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
            ec == std::errc::read_only_file_system)
            return {WriteResult::Refused,
                    folderTakesNoFile
                        ? "Not saved: neither " + shown + " nor its folder may be written by you."
                        : "Not saved: " + shown + " may not be written by you."};
        if (ec == std::errc::device_or_resource_busy) return {WriteResult::Refused, InUseMessage(target)};
        return {WriteResult::Refused, WithReason("Not saved: " + shown + " cannot be written", ec)};
    }
    std::optional<std::vector<uint8_t>> old = ReadWholeFile(target);
    std::error_code closeError;
    if (!old) {
        fsys::Close(fd, closeError);
        return {WriteResult::Refused,
                "Not saved: " + shown + " cannot be read back before it is overwritten."};
    }
    // Room first: a full disk then fails before a byte of the old file changes.
    if (!fsys::Reserve(fd, bytes.size(), ec) ||
        (!folderTakesNoFile && !WriteSaveJournal(target, facts, *old, bytes, ec))) {
        fsys::Close(fd, closeError);
        return {WriteResult::WriteFailed,
                WithReason("Failed to write the file; the file on disk is unchanged", ec)};
    }
    bool ok = WriteBytes(fd, bytes, ec) && fsys::Truncate(fd, bytes.size(), ec) && fsys::Sync(fd, ec);
    if (ok) {
        if (fsys::Close(fd, ec)) {
            RemoveSaveJournal(target);
            return {};
        }
        fd = fsys::OpenForOverwrite(target, closeError);
        // The copy stays: the next open puts the old file back.
        if (fd < 0) return {WriteResult::Damaged, "Failed to write the file; " + shown + " may be damaged."};
    }
    std::error_code restoreError;
    bool restored = fsys::Rewind(fd, restoreError) &&
                    fsys::WriteAll(fd, old->data(), old->size(), restoreError) &&
                    fsys::Truncate(fd, old->size(), restoreError) && fsys::Sync(fd, restoreError);
    fsys::Close(fd, closeError);
    if (restored) RemoveSaveJournal(target);
    if (!restored)
        return {WriteResult::Damaged,
                WithReason("Failed to write the file, and its old contents could not be put back; " + shown +
                               " may be damaged",
                           ec)};
    return {WriteResult::WriteFailed,
            WithReason("Failed to write the file; the file on disk is unchanged", ec)};
}

}  // namespace

WriteReport WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                const WriteOptions& options) {
    Resolved resolved = FollowLinks(PathFromUtf8(path));
    if (resolved.ec) return {WriteResult::Refused, WithReason("Not saved: " + Shown(path), resolved.ec)};
    const fs::path& target = resolved.target;
    // An earlier save of this file that was killed while writing in place is
    // settled first, so that its copy of the old file is not in the way.
    SettleSaveJournal(target);
    const fsys::FileFacts facts = fsys::Inspect(target);
    if (facts.error)
        return {WriteResult::Refused,
                WithReason("Not saved: " + Shown(path) + " cannot be reached", facts.error)};
    if (facts.exists && !facts.regular)
        return {WriteResult::Refused, "Not saved: " + Shown(path) + " is not a regular file."};
    if (facts.exists && !facts.writable && !options.overwriteReadOnly)
        return {WriteResult::ReadOnly, "Not saved: " + Shown(path) + " is read-only."};

    // A rename would give a second name of a hard link a file of its own.
    if (facts.hardLinked) return OverwriteInPlace(target, facts, bytes, false);
    WriteReport report;
    switch (ReplaceWithNewFile(target, facts, bytes, report)) {
        case NewFileResult::Saved:
            return {};
        case NewFileResult::Failed:
            return report;
        case NewFileResult::UseInPlace:
            return OverwriteInPlace(target, facts, bytes, false);
        case NewFileResult::FolderTakesNoFile:
            return OverwriteInPlace(target, facts, bytes, true);
    }
    return report;
}

std::string RestoreInterruptedSave(const std::string& path) {
    Resolved resolved = FollowLinks(PathFromUtf8(path));
    return resolved.ec ? std::string() : SettleSaveJournal(resolved.target);
}

bool IsReadOnlyFile(const std::string& path) {
    Resolved resolved = FollowLinks(PathFromUtf8(path));
    if (resolved.ec) return false;
    const fsys::FileFacts facts = fsys::Inspect(resolved.target);
    return facts.exists && facts.regular && !facts.writable;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(PathFromUtf8(a), PathFromUtf8(b), ec) && !ec;
}

bool IsStandardInput(const std::string& path) {
    return fsys::IsStandardInput(PathFromUtf8(path));
}

}  // namespace quill
