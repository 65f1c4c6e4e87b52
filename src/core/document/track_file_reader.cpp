#include "core/document/track_file_reader.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/document/file_io.h"
#include "core/document/info_text.h"
#include "core/document/input_limits.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "core/document/track_read_context.h"
#include "core/document/track_take_over.h"

namespace quill {

namespace track_read {

bool Context::Intact(const char* what) {
    if (!in.Failed()) return true;
    Fail(FormatText("The file is damaged: it ends inside the %s (at byte %zu).", what, in.FailOffset()));
    return false;
}

void ReportInfoCuts(Outcome& outcome, const InfoParseResult& parsed, const char* source) {
    if (parsed.dropped > 0)
        outcome.Add(FormatText("The %s has %d entries; only the first %d were read.", source,
                               parsed.count + parsed.dropped, kMaxInfoEntries));
    if (parsed.textsCut > 0)
        outcome.Add(FormatText("The %s has texts of %d characters or more; they were cut to %d characters.",
                               source, kInfoTextSize, kInfoTextSize - 1));
}

}  // namespace track_read

Outcome ReadTrackFile(std::span<const uint8_t> file, std::optional<std::span<const uint8_t>> companion,
                      TrackData& track) {
    Outcome outcome;
    track.m_infoCount = 0;
    if (companion) {
        InfoParseResult parsed = ParseCompanionInfo(companion->data(), companion->size(), track.m_info);
        track.m_infoCount = uint16_t(parsed.count);
        track_read::ReportInfoCuts(outcome, parsed, "companion information file");
    }
    NormaliseInfoTable(track.m_info, track.m_infoCount);

    track_read::Context c{file, ByteReader(file.data(), file.size()), track, outcome};
    uint16_t firstItemWord = 0;
    bool read = track_read::ReadHeaderAndShapes(c) && track_read::ReadObjectSetups(c) &&
                track_read::ReadTrackHeader(c, firstItemWord) &&
                track_read::ReadTrackItems(c, firstItemWord) && track_read::ReadCcLine(c) &&
                track_read::ReadMagicData(c) && track_read::ReadPitItems(c) && track_read::ReadCameras(c) &&
                track_read::ReadJamList(c);
    if (!read) return outcome;
    track_read::ReadInfoText(c);
    NormaliseInfoTable(track.m_info, track.m_infoCount);
    track_read::ReadHistory(c);

    // The offsets were checked on entry: the checksum field lies in the file.
    c.in.Seek(track.m_sectionOffsets.checksumOffset);
    track.m_fileChecksum = c.in.U32();
    c.Intact("checksum field");
    return outcome;
}

std::string CompanionInfoPath(const std::string& trackPath) {
    // The rule works on the file name alone: a name of fewer than three
    // characters has no companion, rather than one beside its folder.
#ifdef _WIN32
    size_t nameStart = trackPath.find_last_of("/\\:");
#else
    size_t nameStart = trackPath.find_last_of('/');
#endif
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    // Count three characters back from the end, a UTF-8 sequence being one.
    size_t cut = trackPath.size();
    for (int chars = 0; chars < 3; ++chars) {
        if (cut <= nameStart) return {};
        do --cut;
        while (cut > nameStart && (uint8_t(trackPath[cut]) & 0xC0) == 0x80);
    }
    return trackPath.substr(0, cut) + "inf";
}

namespace {

// The file check's findings on a file just opened (checksum, offsets, sections
// that would not read back). The check reads into a document of its own,
// kept for the next open like the scratch track below.
std::vector<std::string> CheckOpenedFile(std::span<const uint8_t> file) {
    static MemorySettingsStore settings;
    static std::unique_ptr<CQuillandrixDoc> checked;
    if (!checked) checked = std::make_unique<CQuillandrixDoc>(settings);
    return CheckTrackFile(file, *checked).problems;
}

}  // namespace

Outcome CQuillandrixDoc::OnOpenDocument(const std::string& path) {
    // Running out of memory is a message like any failed open.
    try {
        // A save in place that was killed may have left a torn file and the copy
        // of the old one beside it.
        Outcome beforeRead;
        if (std::string restored = RestoreInterruptedSave(path); !restored.empty())
            beforeRead.Add(std::move(restored));
        FileRead file = ReadInputFile(path, kMaxTrackFileBytes);
        if (!file.Ok()) {
            ResetHistory();
            beforeRead.Fail(ReadFailureMessage(file, "a track file", kMaxTrackFileBytes));
            return beforeRead;
        }
        FileRead companionFile;
        if (std::string companionPath = CompanionInfoPath(path); !companionPath.empty()) {
            companionFile = ReadInputFile(companionPath, kMaxCompanionFileBytes);
            // A companion file too large to be one is left out, as a missing one is.
            if (companionFile.status != ReadStatus::Ok && companionFile.status != ReadStatus::CannotOpen)
                beforeRead.Add(ReadFailureMessage(companionFile, "a companion information file",
                                                  kMaxCompanionFileBytes));
        }
        std::optional<std::span<const uint8_t>> companion;
        if (companionFile.Ok()) companion = std::span<const uint8_t>(companionFile.bytes);

        // A failed read must leave the open document as it was: read into
        // scratch space and take the track over only when the whole file was
        // read. The scratch record (several MB) is kept for the next open, as
        // allocating and clearing it would cost more than reading the file.
        static std::unique_ptr<TrackData> scratch;
        if (!scratch) scratch = std::make_unique<TrackData>();
        Outcome outcome = ReadTrackFile(file.bytes, companion, *scratch);
        outcome.messages.insert(outcome.messages.begin(), beforeRead.messages.begin(),
                                beforeRead.messages.end());
        if (!outcome.ok) {
            ResetHistory();  // the data stays; the user has moved on from its steps
            return outcome;
        }

        TakeOverTrack(*this, *scratch);
        m_openReports = outcome.messages;
        m_fileCheckProblems = CheckOpenedFile(file.bytes);
        SetPathName(path);
        SetModifiedFlag(false);
        m_selectionKind = 0;
        m_selectionCount = 0;
        m_jamsLoaded = 0;
        OnTrackDataReplaced();
        return outcome;
    } catch (const std::bad_alloc&) {
        ResetHistory();
        return Outcome{}.Fail("There is not enough memory to open the file.");
    }
}

}  // namespace quill
