/*
 * Keeps the old bytes of a file beside it while a save rewrites it in place, so that an
 * interrupted save can be undone. WriteSaveJournal writes, syncs and flushes the journal, and
 * RemoveSaveJournal deletes it once the new contents are down. SettleSaveJournal runs on a later
 * open or save: it leaves the target alone when it matches the old or the new contents, and
 * otherwise writes the old bytes back. A journal holds the magic, four little-endian 64-bit words
 * (old size, old hash, new size, new hash), the old bytes, and a hash over all of that.
 */
#include "core/document/save_journal.h"

#include <cstring>
#include <optional>

#include "core/document/file_io.h"
#include "core/document/format_text.h"

namespace quill {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'J', '0', '1'};
// Eight magic bytes and four 8-byte words make a 40-byte header.
constexpr size_t kHeaderBytes = sizeof kMagic + 4 * 8;
constexpr size_t kHashBytes = 8;
// The name keeps at most this much of the target's name.
constexpr size_t kNameKept = 64;

// FNV-1a: it tells a whole journal from a torn one and the old or new file
// from a mix of the two; nobody forges these files.
uint64_t Hash(const uint8_t* data, size_t size) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

uint64_t GetU64(const uint8_t* p) {
    uint64_t v = 0;
    // Reads little-endian, the order PutU64 writes: byte 0 is the least significant.
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

struct Journal {
    uint64_t oldSize = 0, oldHash = 0, newSize = 0, newHash = 0;
    const uint8_t* oldBytes = nullptr;
};

// The journal's contents when it is whole.
std::optional<Journal> Parse(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kHeaderBytes + kHashBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const size_t body = bytes.size() - kHashBytes;
    // The trailing hash covers the magic, the header and the old bytes, so a journal cut anywhere
    // fails here.
    if (GetU64(bytes.data() + body) != Hash(bytes.data(), body)) return std::nullopt;
    Journal j;
    j.oldSize = GetU64(bytes.data() + 8);
    j.oldHash = GetU64(bytes.data() + 16);
    j.newSize = GetU64(bytes.data() + 24);
    j.newHash = GetU64(bytes.data() + 32);
    // The stored old size must match the bytes the journal carries. A 40-byte header, 100 old
    // bytes and an 8-byte hash make 148 bytes, so body is 140 and oldSize must be 100.
    if (j.oldSize != body - kHeaderBytes) return std::nullopt;
    // oldBytes points into bytes, so the Journal is usable only while that vector lives.
    j.oldBytes = bytes.data() + kHeaderBytes;
    return j;
}

bool Is(const std::vector<uint8_t>& bytes, uint64_t size, uint64_t hash) {
    return bytes.size() == size && Hash(bytes.data(), bytes.size()) == hash;
}

bool PutBack(const fs::path& target, const Journal& j, std::error_code& ec) {
    const int fd = fsys::OpenForOverwrite(target, ec);
    if (fd < 0) return false;
    const bool ok = fsys::WriteAll(fd, j.oldBytes, size_t(j.oldSize), ec) &&
                    fsys::Truncate(fd, j.oldSize, ec) && fsys::Sync(fd, ec);
    std::error_code closeError;
    // A failed close counts as failure even when every write succeeded.
    return fsys::Close(fd, closeError) && ok;
}

}  // namespace

std::string HiddenNameStem(const fs::path& target) {
    std::string name = Utf8FromPath(target.filename());
    if (name.size() > kNameKept) {
        size_t cut = kNameKept;
        while (cut > 0 && (uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name;
}

fs::path SaveJournalPath(const fs::path& target) {
    return target.parent_path() / PathFromUtf8(HiddenNameStem(target) + ".quill-restore");
}

bool WriteSaveJournal(const fs::path& target, const fsys::FileFacts& facts,
                      const std::vector<uint8_t>& oldBytes, const std::vector<uint8_t>& newBytes,
                      std::error_code& ec) {
    std::vector<uint8_t> journal(kMagic, kMagic + sizeof kMagic);
    journal.reserve(kHeaderBytes + oldBytes.size() + kHashBytes);
    PutU64(journal, oldBytes.size());
    PutU64(journal, Hash(oldBytes.data(), oldBytes.size()));
    PutU64(journal, newBytes.size());
    PutU64(journal, Hash(newBytes.data(), newBytes.size()));
    journal.insert(journal.end(), oldBytes.begin(), oldBytes.end());
    PutU64(journal, Hash(journal.data(), journal.size()));

    const fs::path path = SaveJournalPath(target);
    // An exclusive create fails when a journal is already there, so a leftover journal is never
    // overwritten.
    const int fd = fsys::CreateExclusive(path, ec);
    if (fd < 0) return false;
    // The old contents may be private: the copy is the owner's alone.
    fsys::FileFacts ownerOnly = facts;
    // Masking with 0600 keeps only the owner's read and write bits: a 0644 target gives a 0600
    // journal.
    ownerOnly.mode = facts.mode & 0600;
    bool ok = fsys::KeepMode(fd, ownerOnly, ec) && fsys::WriteAll(fd, journal.data(), journal.size(), ec) &&
              fsys::Sync(fd, ec);
    std::error_code closeError;
    if (!fsys::Close(fd, closeError) && ok) {
        ok = false;
        ec = closeError;
    }
    if (!ok) {
        std::error_code ignored;
        // A journal that failed partway is deleted, so none is left behind.
        fs::remove(path, ignored);
        return false;
    }
    // Flushing the folder makes the journal's directory entry durable as well as its bytes.
    fsys::FlushFolder(target.parent_path());
    return true;
}

void RemoveSaveJournal(const fs::path& target) {
    std::error_code ignored;
    if (fs::remove(SaveJournalPath(target), ignored)) fsys::FlushFolder(target.parent_path());
}

std::string SettleSaveJournal(const fs::path& target) {
    const fs::path path = SaveJournalPath(target);
    std::error_code ec;
    // symlink_status does not follow a link at the journal's path, so a link there counts as
    // present.
    if (!fs::exists(fs::symlink_status(path, ec))) return {};
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    const std::string shown = "\"" + EscapeControlBytes(Utf8FromPath(target)) + "\"";
    // A journal that cannot be read is kept, and the user is told where it is.
    if (!bytes)
        return "A save of " + shown +
               " was interrupted, and its copy of the old file cannot be read: " + Utf8FromPath(path);
    const std::optional<Journal> journal = Parse(*bytes);
    // A torn journal: the save died before it wrote a byte of the target.
    if (!journal) {
        RemoveSaveJournal(target);
        return {};
    }
    const std::optional<std::vector<uint8_t>> now = ReadWholeFile(target);
    // A target that exactly matches the old or the new contents is not written. A target that
    // cannot be read goes on to PutBack.
    if (now &&
        (Is(*now, journal->oldSize, journal->oldHash) || Is(*now, journal->newSize, journal->newHash))) {
        RemoveSaveJournal(target);
        return {};
    }
    // When the old bytes cannot be written back, the journal is kept for another try.
    if (!PutBack(target, *journal, ec))
        return "A save of " + shown + " was interrupted, and the old file could not be put back (" +
               ec.message() + "); its copy is kept in " + Utf8FromPath(path);
    RemoveSaveJournal(target);
    return "A save of " + shown + " was interrupted; the file was put back as it was before that save.";
}

}  // namespace quill
