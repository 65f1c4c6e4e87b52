// CQuillandrixDoc::OnSaveDocument: build the file in memory, then replace the
// target in one step. Nothing of the document changes when the save fails.
#include <algorithm>
#include <array>

#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_writer.h"

namespace quill {

namespace {

// What building a file changes in the document, kept to undo a failed save:
// otherwise the history would record a save that never reached the disk.
struct SaveSnapshot {
    explicit SaveSnapshot(const CQuillandrixDoc& doc)
        : history(doc.m_history),
          historyCount(doc.m_historyCount),
          lastAuthor(doc.m_lastAuthor),
          infoCount(doc.m_infoCount),
          offsets(doc.m_sectionOffsets) {
        std::copy(std::begin(doc.m_info), std::end(doc.m_info), info.begin());
        for (int i = 0; i < kMaxObjectShapes; ++i) shapeOffsets[size_t(i)] = doc.m_objectShapes[i].fileOffset;
    }

    void Restore(CQuillandrixDoc& doc) const {
        doc.m_history = history;
        doc.m_historyCount = historyCount;
        doc.m_lastAuthor = lastAuthor;
        std::copy(info.begin(), info.end(), std::begin(doc.m_info));
        doc.m_infoCount = infoCount;
        doc.m_sectionOffsets = offsets;
        for (int i = 0; i < kMaxObjectShapes; ++i) doc.m_objectShapes[i].fileOffset = shapeOffsets[size_t(i)];
    }

    std::array<std::string, kMaxHistoryStrings> history;
    int historyCount;
    std::string lastAuthor;
    std::array<InfoEntry, kMaxInfoEntries> info;
    uint16_t infoCount;
    SectionOffsets offsets;
    std::array<uint32_t, kMaxObjectShapes> shapeOffsets{};
};

uint32_t FinalChecksumField(const std::vector<uint8_t>& bytes) {
    const size_t at = bytes.size() - 4;
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

std::vector<uint8_t> BuildTrackFileCopy(CQuillandrixDoc& doc, const HistoryKey& key) {
    const SaveSnapshot before(doc);
    std::vector<uint8_t> bytes = BuildTrackFile(doc, key);
    before.Restore(doc);
    return bytes;
}

Outcome CQuillandrixDoc::OnSaveDocument(const std::string& path, bool overwriteReadOnly) {
    Outcome outcome;
    const SaveSnapshot before(*this);
    const std::vector<uint8_t> bytes = BuildTrackFile(*this, DrawHistoryKey());
    // A file larger than the reader takes could never be opened again: every
    // road to a save (editor, import, quill) ends here, so none writes one.
    if (bytes.size() > kMaxTrackFileBytes) {
        before.Restore(*this);
        return outcome.Fail(
            FormatText("Not saved: the track would take %zu bytes, and a track file holds at most "
                       "%ju; it could not be read again.",
                       bytes.size(), kMaxTrackFileBytes));
    }
    WriteReport written = WriteFileAtomically(path, bytes, WriteOptions{overwriteReadOnly});
    if (!written.Ok()) {
        before.Restore(*this);
        return outcome.Fail(written.message);
    }
    std::string warning = KerbColourWarning(*this);
    if (!warning.empty()) outcome.Add(std::move(warning));
    m_fileChecksum = FinalChecksumField(bytes);
    m_fileCheckProblems.clear();  // the file now holds what the editor wrote
    SetPathName(path);
    MarkSaved();
    return outcome;
}

}  // namespace quill
