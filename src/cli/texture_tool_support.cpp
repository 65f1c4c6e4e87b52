/*
 * Helpers for the texture commands: pulling an option and its value out of the argument list, and
 * opening a track with its jam files loaded. OpenWithTextures opens the track for editing, sets
 * the game directory on the document when one is given, then loads every jam through an editor on
 * that document.
 */
#include "cli/texture_tool_support.h"

#include "core/textures/jam_loader.h"

namespace quill::cli {

std::optional<std::string> TakeValueOption(std::vector<std::string>& args, const std::string& name,
                                           bool& missingValue) {
    std::optional<std::string> value;
    std::vector<std::string> rest;
    missingValue = false;
    // Every occurrence of name is removed along with its value, so the last value is the one kept;
    // e.g. {--gp3, A, x, --gp3, B} leaves {x} and returns B.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) {
            rest.push_back(args[i]);
        } else if (i + 1 == args.size()) {
            // A trailing name is dropped, but a value from an earlier occurrence is still
            // returned.
            missingValue = true;
        } else {
            value = args[++i];
        }
    }
    args = std::move(rest);
    return value;
}

std::unique_ptr<ToolDocument> OpenWithTextures(const std::string& command, const std::string& path,
                                               const std::optional<std::string>& gp3Directory) {
    auto tool = OpenForEditing(command, path);
    if (!tool) return nullptr;
    // Set before loading so that LoadAllJams reads from the chosen directory.
    if (gp3Directory) tool->doc->m_gp3Directory = *gp3Directory;
    DocumentEditor editor = tool->Editor();
    Outcome loaded = LoadAllJams(editor);
    PrintMessages(command, loaded);
    if (!loaded.ok) return nullptr;
    return tool;
}

}  // namespace quill::cli
