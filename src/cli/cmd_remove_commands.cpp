// quill remove-commands FILE --codes 0x8e,0x8f [--track] [--pit] -o OUT
#include <algorithm>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/commands/command_removal.h"
#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_reader.h"
#include "text/number_text.h"

namespace quill::cli {
namespace {

// Printed after "usage: quill " by every UsageError call below, and registered as the command's
// usage line.
const char* const kUsage = "remove-commands FILE --codes 0x8e,0x8f [--track] [--pit] -o OUT [--force]";

// "0x8e,0x8f,150": hexadecimal with 0x, else decimal (a leading 0 is no octal). Only the codes the
// "Remove Commands" dialog offers are accepted.
bool ParseCodes(const std::string& text, const std::vector<uint8_t>& offered, std::vector<uint8_t>& codes,
                std::string& problem) {
    size_t start = 0;
    // Each comma-separated item is checked, and "<=" lets an empty item through to the check too.
    // "0x8e,,0x8f" hands ParseInteger "0x8e", then "" from start 5, then "0x8f".
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // For "0x8e,0x8f": start 0, comma 4 gives "0x8e"; then start 5, no comma, gives the rest
        // "0x8f".
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::optional<int64_t> code = ParseInteger(item, 0, 0xFF);
        // The narrowing cast happens only after ParseInteger bounds the value to 0..0xFF, so it
        // cannot wrap. A code in range but missing from the offered list fails as well.
        if (!code || std::find(offered.begin(), offered.end(), uint8_t(*code)) == offered.end()) {
            problem = "'" + item + "' is no removable command code (0x80..0xEE, with arguments)";
            return false;
        }
        // Codes are appended in the given order, a repeated code included. On failure the items
        // before the bad one stay in codes, but the caller stops.
        codes.push_back(uint8_t(*code));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

int RunRemoveCommands(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    // "-o OUT" and "--force" are split off first, so the loop below sees only FILE, --codes,
    // --track and --pit.
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    if (!output) return UsageError(kUsage);
    std::string file, codesText;
    bool track = false, pit = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--track") {
            track = true;
        } else if (args[i] == "--pit") {
            pit = true;
        } else if (args[i] == "--codes" && i + 1 < args.size()) {
            // A later --codes replaces an earlier one. A --codes with nothing after it fails the
            // test above and ends as an unexpected argument.
            codesText = args[++i];
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            return UsageError(kUsage, "unexpected argument '" + args[i] + "'");
        }
    }
    if (file.empty() || codesText.empty()) return UsageError(kUsage);
    // Naming neither list means both: a tool run that removes nothing helps nobody.
    if (!track && !pit) track = pit = true;

    // Only the companion info file is refused as OUT, so OUT may name FILE itself.
    if (!OutputIsNoInput("remove-commands", *output, {CompanionInfoPath(file)})) return kExitFailed;
    auto tool = OpenForEditing("remove-commands", file);
    if (!tool) return kExitFailed;
    std::vector<uint8_t> codes;
    std::string problem;
    // The codes are checked only after opening, because the offered list comes from the document's
    // own commands.
    if (!ParseCodes(codesText, RemovableCommandCodes(tool->doc->Commands()), codes, problem))
        return UsageError(kUsage, problem);
    int removed = 0;
    // One step named "Remove Commands" on the edit path. The callback writes the count into
    // removed, which is captured by reference.
    tool->Editor().Apply(PendingEdit{"Remove Commands", EditFocus{}, [&](TrackData& data) {
                                         removed = RemoveCommandsFromLists(data, codes, track, pit);
                                         return Outcome{};
                                     }});
    // The count is news only once the result is on disk.
    if (!SaveEdited("remove-commands", *tool, *output, force)) return kExitFailed;
    // "Removed 1 command." or, for 3, "Removed 3 commands."
    std::printf("Removed %d command%s.\n", removed, removed == 1 ? "" : "s");
    return kExitOk;
}

QUILL_REGISTER_COMMAND({"remove-commands", kUsage, "remove every command of the given codes",
                        RunRemoveCommands});

}  // namespace
}  // namespace quill::cli
