// Shared state of one track file read, used by the reader's section helpers
// (track_read_*.cpp). Not part of the reader's interface.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/commands/command_catalogue.h"
#include "core/document/byte_reader.h"
#include "core/document/format_text.h"
#include "core/document/info_text.h"
#include "core/document/outcome.h"
#include "core/document/quillandrix_doc.h"

namespace quill::track_read {

// Repeated reports of one kind (unknown words, sectors of length 0) stop
// after this many per list: a damaged file could otherwise raise one for
// every word it holds. A last message says how many more were skipped.
inline constexpr int kMaxRepeatedReports = 50;

struct Context {
    std::span<const uint8_t> file;
    ByteReader in;
    TrackData& track;
    Outcome& outcome;
    // The argument counts of the commands: the header flags decide 0xC5's,
    // so ReadTrackHeader picks the catalogue that applies.
    const CommandCatalogue* catalogue = &TrackCommandCatalogue(0);

    // After a read of the section `what`: false, with the failure recorded,
    // when the file ended inside it.
    bool Intact(const char* what);
    void Fail(const std::string& message) { outcome.Fail(message); }
    void Report(const std::string& message) { outcome.Add(message); }
};

// Reports what a capacity cut from an information text ("information text",
// "companion information file").
void ReportInfoCuts(Outcome& outcome, const InfoParseResult& parsed, const char* source);

// Sections, in file order. Each returns false when the open must fail.
bool ReadHeaderAndShapes(Context& c);
bool ReadObjectSetups(Context& c);
bool ReadTrackHeader(Context& c, uint16_t& firstItemWord);
bool ReadTrackItems(Context& c, uint16_t firstWord);
bool ReadCcLine(Context& c);
bool ReadMagicData(Context& c);
bool ReadPitItems(Context& c);
bool ReadCameras(Context& c);
bool ReadJamList(Context& c);
void ReadInfoText(Context& c);
void ReadHistory(Context& c);

}  // namespace quill::track_read
