// quill resave IN OUT: reads a track file and writes it again exactly as the
// editor's save does (offsets recomputed, history and signature updated,
// checksum fields written), through a temporary file beside OUT.
#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"

namespace quill::cli {

namespace {

constexpr const char* kUsage = "resave IN OUT";

int RunResave(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' || args[1][0] == '-')
        return UsageError(kUsage);
    std::unique_ptr<ToolDocument> tool = OpenForEditing("resave", args[0]);
    if (!tool) return kExitFailed;
    return SaveEdited("resave", *tool, args[1]) ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND({"resave", kUsage, "read a track file and write it as the editor saves it",
                        RunResave});

}  // namespace quill::cli
