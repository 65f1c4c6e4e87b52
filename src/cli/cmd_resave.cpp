// quill resave IN OUT: reads a track file and writes it again exactly as the
// editor's save does (offsets recomputed, history and signature updated,
// checksum fields written), through a temporary file beside OUT. OUT may be
// IN itself; a read-only OUT is saved over only with --force.
#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/track_file_reader.h"

namespace quill::cli {

namespace {

constexpr const char* kUsage = "resave IN OUT [--force]";

int RunResave(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const bool force = TakeFlag(args, "--force");
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' || args[1][0] == '-')
        return UsageError(kUsage);
    if (!OutputIsNoInput("resave", args[1], {CompanionInfoPath(args[0])})) return kExitFailed;
    std::unique_ptr<ToolDocument> tool = OpenForEditing("resave", args[0]);
    if (!tool) return kExitFailed;
    return SaveEdited("resave", *tool, args[1], force) ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND({"resave", kUsage, "read a track file and write it as the editor saves it",
                        RunResave});

}  // namespace quill::cli
