// `quill set`: single values of a track's JSON form changed by path, in the
// notation the dump's keys give ("trackSectors[12].length",
// "trackHeader.flags", "cameras[3][0]", "magic.words[4]"), plus "info.KEY"
// for the value of an information entry ("info.Name").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/document/quillandrix_doc.h"
#include "text/json_support.h"

namespace quill::cli {

struct JsonAssignment {
    std::string path;
    std::string value;
};

// "PATH=VALUE", split at the first '='; nothing when there is no '=' or the path is empty.
std::optional<JsonAssignment> ParseAssignment(std::string_view text);

// Sets one value of form (a dump of current). The value is read as the kind
// of value the path holds: an integer (hexadecimal with 0x, or decimal), a
// text (UTF-8, as given), or true/false. Ranges are not checked here: that is
// the reader's job, on the whole form. What depends on the value follows it,
// the way the editor keeps the track readable, with the document's own values
// where words appear:
//   trackHeader.flags          the cameras' words and cameraWordCount (0x0040),
//                              the args of every 0xC5 (0x0200);
//   trackHeader.kerbColourCount  the kerbColours list;
//   ...commands[k].code        that command's args, to the new code's count;
//   ccSectors[i].type          sign2 and radius2 (only type 0x70 has them);
//   hasMagicData               magic (null without), and the bumps go without.
// Returns "" when set, else the problem as "PATH: RULE".
std::string SetJsonValue(Json& form, const JsonAssignment& assignment, const TrackData& current);

}  // namespace quill::cli
