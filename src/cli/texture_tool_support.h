// What `quill textures` and `quill texture` share: opening the track, taking
// the game directory from --gp3, and loading the texture catalogue.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/edit_tool_support.h"

namespace quill::cli {

// Splits "NAME VALUE" off the arguments (the last one wins); nothing when the
// option is absent. missingValue is set when NAME is the last argument.
std::optional<std::string> TakeValueOption(std::vector<std::string>& args, const std::string& name,
                                           bool& missingValue);

// Opens the track, points it at the game directory (--gp3, else the default
// "C:\GP3\", found in the Wine prefix where there are no drive letters) and
// loads every jam file, printing the load's messages. nullptr when the track
// cannot be opened or the game directory is not right.
std::unique_ptr<ToolDocument> OpenWithTextures(const std::string& command, const std::string& path,
                                               const std::optional<std::string>& gp3Directory);

}  // namespace quill::cli
