// Reading a GP3 track file into the track data. The file is read from memory
// as a whole; CQuillandrixDoc::OnOpenDocument (defined in
// track_file_reader.cpp) reads the file and its companion ".inf" file from
// disk, reads into a fresh TrackData and takes it over only on success.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/commands/command_catalogue.h"
#include "core/document/outcome.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

// Reads `file` into `track`, setting every count and record the file
// carries; `companion` is the content of the companion information file, if
// there is one. The argument counts of the commands come from the catalogue
// for the header flags (TrackCommandCatalogue), as the file's item lists need it.
//
// Outcome: ok unless the file is damaged beyond reading (offsets or a
// section running past its end); messages are the reports raised in order,
// with their exact texts. On failure `track` holds a partial read and must
// be thrown away. Input beyond a capacity of the records is read over,
// dropped, and reported; nothing is ever read or written outside a buffer.
Outcome ReadTrackFile(std::span<const uint8_t> file, std::optional<std::span<const uint8_t>> companion,
                      TrackData& track);

// True for the reports of sectors of length 0: unlike the others, they tell
// of data that a save writes back as it was read.
bool IsLengthZeroReport(const std::string& message);

// The companion information file of a track: the path with the last three
// characters of its file name replaced by "inf" ("x.dat" gives "x.inf");
// empty for a file name of fewer than three characters.
std::string CompanionInfoPath(const std::string& trackPath);

}  // namespace quill
