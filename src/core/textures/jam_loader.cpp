/*
 * Builds the texture catalogue from the document's jam slots: the constructor empties the cache
 * and checks the game directory; Step then visits every slot's software form and, in a second
 * pass, every hardware form; Finish orders the tables and stamps them with a source key. All
 * problems collect in one Outcome. A missing file is reported once per slot, a refused path keeps
 * the hardware pass away from that slot, and a full table is reported once per form. The software
 * pass clears each slot's bytes 200 and up, and the hardware pass then fills in the hardware path
 * and flag, so the two passes must run in that order.
 */
#include "core/textures/jam_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/document/document_editor.h"
#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"
#include "core/textures/game_path.h"
#include "core/textures/hardware_jam.h"
#include "core/textures/jam_slots.h"
#include "core/textures/software_jam.h"

namespace quill {

namespace {

// Enough for the header and entries of any ordinary software file in one
// read; a file with more entries is read again as far as they reach. A
// hardware file is read whole: its stream is walked to the end to check its
// length.
constexpr size_t kFirstRead = 16384;
// A sentinel for Open: read the whole file through ReadInputFile, capped at kMaxJamFileBytes,
// instead of only its head.
constexpr size_t kWholeFile = SIZE_MAX;

// The fixed names go in the slots after the track's own, kMaxJamFiles to kMaxJamFiles + 4. Each
// 200-byte name field is zeroed first so no tail of an older name survives past the NUL.
void SetFixedJamNames(CQuillandrixDoc& doc) {
    for (int i = 0; i < kFixedJamFiles; ++i) {
        char* slot = doc.m_jamFiles[kMaxJamFiles + i];
        std::memset(slot, 0, kJamNameTextSize);
        std::memcpy(slot, kFixedJamNames[i], std::strlen(kFixedJamNames[i]));
    }
}

// The end of the file indices, exclusive. The clamp keeps a negative or oversized m_jamCount from
// indexing past the slot table; with a count of 0 only the fixed files load.
int LastFileIndex(const CQuillandrixDoc& doc) {
    return std::clamp<int>(doc.m_jamCount, 0, kMaxJamFiles);
}

// What the cache was loaded from: the game directory and every slot's path
// in load order.
std::string JamSourceKey(const CQuillandrixDoc& doc) {
    // Each path is preceded by a NUL and its length, so boundaries stay distinct: directory "D"
    // with paths "x", "yz" gives "D", NUL, "1:x", NUL, "2:yz", which "xy", "z" cannot match.
    std::string key = doc.m_gp3Directory;
    for (int fileIndex = kFirstFixedJamIndex; fileIndex < LastFileIndex(doc); ++fileIndex) {
        const std::string path = JamRelativePath(doc, fileIndex);
        key += '\0' + std::to_string(path.size()) + ':' + path;
    }
    return key;
}

}  // namespace

std::string GameDirectoryWrongMessage(const std::string& directory) {
    return std::string(kGp3DirectoryWrongMessage) + "\n\nGame directory: " + EscapeControlBytes(directory);
}

std::string MissingJamFilesMessage(size_t count, const std::string& directory) {
    return std::to_string(count) + (count == 1 ? " jam file is" : " jam files are") +
           " missing from the game directory " + EscapeControlBytes(directory) +
           ".\nThe list of problems (View > Problems) names each.";
}

// Walks the messages once, in order. A message equal to the next missing file's text is consumed
// and dropped; every other message is kept.
std::vector<std::string> MessagesBesidesMissingFiles(const CQuillandrixDoc& doc, const Outcome& outcome) {
    // The missing files were reported in the order the catalogue lists them.
    const std::vector<MissingJamFile>& missing = doc.m_textures.MissingFiles();
    std::vector<std::string> others;
    size_t next = 0;
    for (const std::string& message : outcome.messages) {
        if (next < missing.size() && message == missing[next].message)
            ++next;
        else
            others.push_back(message);
    }
    return others;
}

std::string JamMessage(int fileIndex, const std::string& text) {
    return "Jamfile [" + std::to_string(fileIndex) + "]: " + EscapeControlBytes(text);
}

JamLoadJob::JamLoadJob(DocumentEditor& editor) : m_doc(editor.m_doc) {
    CQuillandrixDoc& doc = m_doc;
    doc.m_textures.Clear();
    doc.m_jamsLoaded = 0;
    // The fixed names are the same for every track; set them here too so a
    // document that was never read still finds them.
    SetFixedJamNames(doc);
    // The first fixed file stands as the test of the directory. A head read of zero bytes is used
    // only to see that the file can be read.
    GamePath check = ResolveGamePath(doc.m_gp3Directory, kFixedJamNames[0]);
    if (!check.ok || !ReadFileHead(check.path, 0)) {
        m_outcome.Fail(GameDirectoryWrongMessage(doc.m_gp3Directory));
        return;
    }
    // There are two steps per file, one per form, for file indices -5 up to the last: 3 track
    // files give 8 files and 16 steps. After a failure this stays 0, so Step stops at once.
    m_stepCount = 2 * (LastFileIndex(doc) - kFirstFixedJamIndex);
}

bool JamLoadJob::Step() {
    if (Failed() || m_step >= m_stepCount) return false;
    // The first half of the steps is the software pass. With 16 steps, step 9 loads the hardware
    // form of file index -5 + 9 - 8 = -4.
    const int perPass = m_stepCount / 2;
    if (m_step < perPass)
        LoadSoftware(kFirstFixedJamIndex + m_step);
    else
        LoadHardware(kFirstFixedJamIndex + m_step - perPass);
    ++m_step;
    return true;
}

Outcome JamLoadJob::Finish() {
    // A job finished early returns what it has gathered and marks nothing loaded.
    if (Failed() || m_step < m_stepCount) return m_outcome;
    m_doc.m_textures.BuildIdOrder();
    // The stored key lets TexturesNeedLoading notice a renamed slot or a changed directory later.
    m_doc.m_textures.SetSource(JamSourceKey(m_doc));
    m_doc.m_jamsLoaded = 1;
    return m_outcome;
}

// A file that is not there is reported once per slot: the hardware form of a
// file whose software form is missing is looked for, but not reported again.
void JamLoadJob::Missing(int fileIndex, const std::string& path) {
    // The flag is indexed by slot, so the software and hardware forms of one file share it.
    bool& reported = m_missing[size_t(JamSlotOfFileIndex(fileIndex))];
    if (reported) return;
    reported = true;
    std::string message = JamMessage(fileIndex, path + " not found");
    m_outcome.Add(message);
    // The same message goes to the outcome and the catalogue in the same order;
    // MessagesBesidesMissingFiles relies on that order.
    m_doc.m_textures.AddMissingFile({fileIndex, path, std::move(message)});
}

// Opens game directory + path, reporting a refused or missing file.
std::optional<std::vector<uint8_t>> JamLoadJob::Open(int fileIndex, const std::string& path, size_t bytes) {
    GamePath resolved = ResolveGamePath(m_doc.m_gp3Directory, path);
    if (!resolved.ok) {
        // LoadHardware checks this flag and skips the slot.
        m_refused[size_t(JamSlotOfFileIndex(fileIndex))] = true;
        m_outcome.Add(JamMessage(fileIndex, resolved.message));
        return std::nullopt;
    }
    // Any failure of a head read counts as a missing file.
    if (bytes != kWholeFile) {
        auto head = ReadFileHead(resolved.path, bytes);
        if (!head) Missing(fileIndex, path);
        return head;
    }
    // Only a file that cannot be opened counts as missing. Other failures, such as one over the
    // size cap, are reported with their reason.
    FileRead read = ReadInputFile(resolved.path, kMaxJamFileBytes);
    if (read.Ok()) return std::move(read.bytes);
    if (read.status == ReadStatus::CannotOpen)
        Missing(fileIndex, path);
    else
        m_outcome.Add(
            JamMessage(fileIndex, path + ": " + ReadFailureMessage(read, "a jam file", kMaxJamFileBytes)));
    return std::nullopt;
}

// The reported flag is per form, so only the first overflow of each table is mentioned.
void JamLoadJob::TableFull(bool& reported, int fileIndex, const std::string& path, const char* form) {
    if (reported) return;
    reported = true;
    m_outcome.Add(JamMessage(fileIndex, path + ": there is no room for more than " +
                                            std::to_string(kMaxTextures) + " " + form +
                                            " textures; the rest are not listed"));
}

void JamLoadJob::LoadSoftware(int fileIndex) {
    int slot = JamSlotOfFileIndex(fileIndex);
    // The slot is cleared before the file is opened, so a file that has gone missing leaves no
    // stale results or hardware path behind.
    ClearJamSlotResults(m_doc, slot);
    std::string path = JamRelativePath(m_doc, fileIndex);
    auto head = Open(fileIndex, path, kFirstRead);
    if (!head) return;
    SoftwareJamIndex index = ReadSoftwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
    // The file is read again, as far as the header's count says the entries reach, only when the
    // first read filled its buffer. A shorter head means the file itself ended, so an incomplete
    // index then means damage.
    if (!index.isHardware && !index.complete && head->size() == kFirstRead) {
        head = Open(fileIndex, path, SoftwareHeaderLength(index.textureCount));
        if (!head) return;
        index = ReadSoftwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
    }
    // A file with the hardware signature stores nothing for the software form; the hardware pass
    // still looks at its slot.
    if (index.isHardware) return;  // a hardware file at the software path
    if (!index.complete) {
        m_outcome.Add(JamMessage(fileIndex, path + " is damaged: it ends before its texture entries do"));
        return;
    }
    for (const SoftwareTexture& texture : index.textures) {
        if (SoftwareRemapLength(texture) > kMaxRemapEntries)
            m_outcome.Add(JamMessage(fileIndex, path + ": texture " + std::to_string(texture.id) +
                                                    " declares remap tables of " +
                                                    std::to_string(SoftwareRemapLength(texture)) +
                                                    " entries; only the first 256 are used"));
        // AddSoftware returns false when the table is full; the rest of the textures are still
        // tried, but the overflow is reported once.
        if (!m_doc.m_textures.AddSoftware(texture)) TableFull(m_softwareFull, fileIndex, path, "software");
    }
    JamSlotResult result;
    result.textureCount = index.textureCount;
    result.atlasHeight = index.atlasHeight;
    result.headerLength = uint32_t(SoftwareHeaderLength(index.textureCount));
    result.remapTotal = index.remapTotal;
    // The atlas follows the header and the remap tables, at 4 bytes per remap entry: a header of
    // 100 bytes with remapTotal 10 puts the atlas at 140.
    result.atlasOffset = result.headerLength + 4 * index.remapTotal;
    WriteJamSlotResult(m_doc, slot, result);
}

void JamLoadJob::LoadHardware(int fileIndex) {
    int slot = JamSlotOfFileIndex(fileIndex);
    std::string relative = JamRelativePath(m_doc, fileIndex);
    // Only paths under "gp3jams\" have a hardware form, and a slot whose path was refused is not
    // tried again.
    if (!HasHardwareFolder(relative) || m_refused[size_t(slot)]) return;
    std::string path = DeriveHardwarePath(relative);
    // The derived path is one character longer than the relative one, so a 199-character name
    // gives 200 and leaves no room for the NUL.
    if (path.size() >= size_t(kJamNameTextSize)) {
        m_outcome.Add(JamMessage(fileIndex, relative + ": the path of its hardware form is too long"));
        return;
    }
    // The path is stored before opening, so the slot names its hardware form even when that file
    // is missing.
    WriteJamHardwarePath(m_doc, slot, path);
    auto file = Open(fileIndex, path, kWholeFile);
    if (!file) return;
    HardwareJamIndex index = ReadHardwareJamIndex(file->data(), file->size(), int16_t(fileIndex));
    // A file without the hardware signature is skipped without a message.
    if (!index.isHardware) return;
    if (!index.countsValid) {
        m_outcome.Add(JamMessage(fileIndex, path + " is damaged: it declares a negative size"));
        return;
    }
    // A size mismatch is reported, but the textures that were read are still added.
    if (index.produced != index.expectedSize)
        m_outcome.Add(SizeMismatchMessage(index.expectedSize, index.produced));
    if (index.textures.size() < size_t(index.textureCount))
        m_outcome.Add(JamMessage(
            fileIndex, path + " is damaged: only " + std::to_string(index.textures.size()) + " of its " +
                           std::to_string(index.textureCount) + " texture entries could be read"));
    for (const HardwareTexture& texture : index.textures)
        if (!m_doc.m_textures.AddHardware(texture)) TableFull(m_hardwareFull, fileIndex, path, "hardware");
    // Read, then change, then write, which keeps the software pass's values in the slot.
    JamSlotResult result = ReadJamSlotResult(m_doc, slot);
    result.hasHardware = 1;
    WriteJamSlotResult(m_doc, slot, result);
}

Outcome LoadAllJams(DocumentEditor& editor) {
    JamLoadJob job(editor);
    while (job.Step()) {
    }
    return job.Finish();
}

bool TexturesNeedLoading(const CQuillandrixDoc& doc) {
    // Loading is due when it never finished or when the key built now differs from the one stored
    // by Finish.
    return !doc.m_jamsLoaded || doc.m_textures.Source() != JamSourceKey(doc);
}

}  // namespace quill
