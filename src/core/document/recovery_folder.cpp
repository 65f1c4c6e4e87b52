/*
 * Turns a document into a recovery snapshot (the bytes a save would write plus a small text
 * record) and stores, lists, reads and removes these in one folder, as a pair of files per session
 * id. Write puts the copy down before its record and Remove deletes the record before the copy, so
 * a record on disk has a whole copy beside it. The record is "name=value" lines, with the path and
 * the step escaped so that a newline in either cannot split a line. ParseRecoveryRecord rejects a
 * record with a missing name, a bad escape or a number it cannot parse. Read reports a problem for
 * the user instead of failing.
 */
#include "core/document/recovery_folder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_writer.h"
#include "core/document/track_take_over.h"

namespace quill {

namespace {

// A path may hold any byte but NUL; the record is one value a line.
std::string Escaped(const std::string& value) {
    // A backslash is doubled before newlines are escaped, so Unescaped can tell them apart: a path
    // holding a real backslash followed by "n" is written as two backslashes and "n", and reads
    // back unchanged.
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> Unescaped(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // A lone backslash at the end, or any escape other than a backslash, n or r, makes the
        // whole value invalid.
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars must use up the whole text: "12x" and " 12" fail, as does an empty string. A
    // value out of Number's range fails too.
    return error == std::errc() && at == end && !text.empty();
}

// A record is a few hundred bytes; anything near this is not one of ours.
constexpr uintmax_t kMaxRecordBytes = 64 * 1024;

}  // namespace

FileStamp StampOfFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path p = PathFromUtf8(path);
    FileStamp stamp;
    // Any failure (a missing file, a directory, a size or time that cannot be read) returns the
    // default stamp, with exists false and zero size and time. That stamp equals the stamp of a
    // file that does not exist.
    if (!std::filesystem::is_regular_file(p, error)) return stamp;
    const uintmax_t size = std::filesystem::file_size(p, error);
    if (error) return stamp;
    const auto time = std::filesystem::last_write_time(p, error);
    if (error) return stamp;
    stamp.exists = true;
    stamp.size = size;
    // The count is in the file clock's ticks, so it is only compared with stamps taken the same
    // way.
    stamp.modified = static_cast<long long>(time.time_since_epoch().count());
    return stamp;
}

std::string RecoveryRecordText(const RecoveryRecord& r) {
    std::string text;
    text += "path=" + Escaped(r.originalPath) + "\n";
    text += "time=" + std::to_string(r.savedAt) + "\n";
    text += "step=" + Escaped(r.lastStep) + "\n";
    text += "exists=" + std::string(r.original.exists ? "1" : "0") + "\n";
    text += "size=" + std::to_string(r.original.size) + "\n";
    text += "modified=" + std::to_string(r.original.modified) + "\n";
    return text;
}

std::optional<RecoveryRecord> ParseRecoveryRecord(const std::string& text) {
    std::map<std::string, std::string> values;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // A final "\n" ends the loop without yielding an empty line. An empty line in the middle
        // has no '=' and rejects the record.
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        // A repeated name keeps its last value. Names the parser does not know are accepted and
        // ignored.
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const char* name : {"path", "time", "step", "exists", "size", "modified"})
        if (!values.count(name)) return std::nullopt;
    RecoveryRecord r;
    auto path = Unescaped(values["path"]);
    auto step = Unescaped(values["step"]);
    int exists = 0;
    // exists is parsed as an int, so any nonzero number counts as true.
    if (!path || !step || !ParseNumber(values["time"], r.savedAt) || !ParseNumber(values["exists"], exists) ||
        !ParseNumber(values["size"], r.original.size) ||
        !ParseNumber(values["modified"], r.original.modified))
        return std::nullopt;
    r.originalPath = *path;
    r.lastStep = *step;
    r.original.exists = exists != 0;
    return r;
}

RecoveryRecord RecoveryRecordOf(const CQuillandrixDoc& doc, const FileStamp& original, long long now) {
    RecoveryRecord record;
    record.originalPath = doc.GetPathName();
    record.savedAt = now;
    record.lastStep = doc.UndoName();
    record.original = original;
    return record;
}

RecoverySnapshot TakeRecoverySnapshot(CQuillandrixDoc& doc, const FileStamp& original, long long now) {
    return RecoverySnapshot{BuildTrackFileCopy(doc, DrawHistoryKey()), RecoveryRecordOf(doc, original, now)};
}

void CopyForRecovery(const CQuillandrixDoc& doc, CQuillandrixDoc& copy) {
    TakeOverTrack(copy, doc);
    copy.m_lastAuthor = doc.m_lastAuthor;
    copy.SetPathName(doc.GetPathName());
}

WriteReport RecoveryFolder::Write(const std::string& id, const RecoverySnapshot& snapshot) const {
    std::error_code error;
    // The error is dropped: if the folder cannot be made, the first write fails and its report is
    // returned.
    std::filesystem::create_directories(m_dir, error);
    WriteReport report = WriteFileAtomically(Utf8FromPath(TrackPath(id)), snapshot.track);
    // When the copy cannot be written, no record is written.
    if (!report.Ok()) return report;
    const std::string text = RecoveryRecordText(snapshot.record);
    return WriteFileAtomically(Utf8FromPath(RecordPath(id)), std::vector<uint8_t>(text.begin(), text.end()));
}

void RecoveryFolder::Remove(const std::string& id) const {
    std::error_code error;
    // The record first: a copy without one is still offered, never the reverse.
    std::filesystem::remove(RecordPath(id), error);
    std::filesystem::remove(TrackPath(id), error);
}

std::vector<std::string> RecoveryFolder::SessionIds() const {
    std::vector<std::string> ids;
    std::error_code error;
    // A folder that cannot be opened, or an error during the scan, ends the listing with the ids
    // gathered so far.
    for (auto it = std::filesystem::directory_iterator(m_dir, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& p = it->path();
        const std::string ext = p.extension().string();
        const std::string stem = Utf8FromPath(p.stem());
        // Temporary files of an unfinished write start with a dot.
        if ((ext == ".dat" || ext == ".txt") && !stem.empty() && stem[0] != '.') ids.push_back(stem);
    }
    // A session with both a .dat and a .txt yields its stem twice. Sorting and then unique leave
    // one of each. Lock files are never listed.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

RecoveryFolder::Entry RecoveryFolder::Read(const std::string& id) const {
    Entry entry;
    entry.id = id;
    std::error_code error;
    if (!std::filesystem::is_regular_file(TrackPath(id), error)) {
        entry.problem = "The recovery copy is missing.";
        return entry;
    }
    // The read is capped at kMaxRecordBytes. A failed read and a record that will not parse give
    // the same problem text.
    const FileRead read = ReadInputFile(RecordPath(id), kMaxRecordBytes);
    std::optional<RecoveryRecord> record;
    if (read.Ok()) record = ParseRecoveryRecord(std::string(read.bytes.begin(), read.bytes.end()));
    if (!record) {
        entry.problem = "Its record cannot be read.";
        return entry;
    }
    entry.record = *record;
    return entry;
}

}  // namespace quill
