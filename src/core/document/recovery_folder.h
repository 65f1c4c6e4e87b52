// Unsaved work kept safe: while a track has unsaved changes the editor
// writes a copy of it to its recovery folder (never beside or over the
// user's file), with a small record of where it came from. Each running
// editor is one session "<id>": "<id>.dat" is the copy, "<id>.txt" the
// record and "<id>.lock" the lock the editor holds while it runs, so a copy
// whose lock nobody holds is work a dead editor left behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/document/file_io.h"

namespace quill {

class CQuillandrixDoc;

// What a file on disk looked like when the editor last read or wrote it:
// a change of either means someone else wrote it.
struct FileStamp {
    bool exists = false;
    uintmax_t size = 0;
    long long modified = 0;  // the file system's time, in its own ticks

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path (its target, for a link).
FileStamp StampOfFile(const std::string& path);

struct RecoveryRecord {
    std::string originalPath;  // UTF-8; empty for an untitled track
    long long savedAt = 0;     // seconds since 1970, UTC
    std::string lastStep;      // the last step's name, empty when none
    FileStamp original;        // the original as the editor last read or wrote it
};

// The record as text, one "name=value" line each, and read back; nothing
// when a line is missing or malformed.
std::string RecoveryRecordText(const RecoveryRecord& record);
std::optional<RecoveryRecord> ParseRecoveryRecord(const std::string& text);

// What a save of the document would write, and the record beside it.
struct RecoverySnapshot {
    std::vector<uint8_t> track;
    RecoveryRecord record;
};
RecoveryRecord RecoveryRecordOf(const CQuillandrixDoc& doc, const FileStamp& original, long long now);
// Taken without changing the document.
RecoverySnapshot TakeRecoverySnapshot(CQuillandrixDoc& doc, const FileStamp& original, long long now);
// The editor's own thread copies what a save writes into a document of the
// autosave's own, as far as the counts reach (a millisecond or two on a full
// track); building the file from that copy (BuildTrackFile, some 10 ms on a
// full track) can then run on another thread.
void CopyForRecovery(const CQuillandrixDoc& doc, CQuillandrixDoc& copy);

class RecoveryFolder {
public:
    explicit RecoveryFolder(std::filesystem::path dir) : m_dir(std::move(dir)) {}

    const std::filesystem::path& Dir() const { return m_dir; }
    std::filesystem::path TrackPath(const std::string& id) const { return m_dir / (id + ".dat"); }
    std::filesystem::path RecordPath(const std::string& id) const { return m_dir / (id + ".txt"); }
    std::filesystem::path LockPath(const std::string& id) const { return m_dir / (id + ".lock"); }

    // Writes the copy, then its record, each crash-safe, so a record always
    // names a whole copy. Creates the folder as needed.
    WriteReport Write(const std::string& id, const RecoverySnapshot& snapshot) const;
    // Removes the copy and its record (the lock is its owner's to remove).
    void Remove(const std::string& id) const;

    // Every session with a copy or a record, in name order.
    std::vector<std::string> SessionIds() const;

    struct Entry {
        std::string id;
        RecoveryRecord record;
        std::string problem;  // why it cannot be recovered; empty when it can be tried
    };
    Entry Read(const std::string& id) const;

private:
    std::filesystem::path m_dir;
};

}  // namespace quill
