// The JSON form of `quill dump` read back into track data, for `quill build`
// and `quill set`. Every value is checked against its field's type and the
// document's capacities, and the form against what a track file can carry
// (command codes and argument counts, camera words, list ends, texts), so
// that what is read can be written and reads back the same.
//
// Keys that the writer computes may be left out and are ignored when given:
// sectionOffsets, fileChecksum, messages, the shapes' fileOffset and
// byteLength. The shapes' originalIndex, when given for every shape, keeps
// the shapes' numbers (their order in the file's table); left out, the
// shapes are numbered in the order they are listed. history, when given, is
// carried as a save carries it. Everything else is required.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/text/json_problems.h"
#include "cli/text/json_support.h"
#include "core/commands/command_catalogue.h"
#include "core/document/quillandrix_doc.h"

namespace quill::cli {

// Reads form over track: what the form carries replaces what track held;
// records past a count, camera words past the form's word count, argument
// words past a command's count and the texture loader's part of the jam
// slots stay as they were. When problems are found, track is partly
// written: read into a scratch copy and take it over only without problems.
// catalogue gives the argument counts; 0xC5's follows the form's flags.
JsonProblems ReadTrackJson(const Json& form, TrackData& track, const CommandCatalogue& catalogue);

// Parses text first; a syntax error is the one problem then.
JsonProblems ReadTrackJsonText(std::string_view text, TrackData& track, const CommandCatalogue& catalogue);

// What a track built from a form holds that the reader reports when the file
// is opened, one "PATH: WARNING" line each: a track sector of length 0 (the
// file reads back as built, so it is written, with the warning).
std::vector<std::string> TrackJsonWarnings(const TrackData& track);

}  // namespace quill::cli
