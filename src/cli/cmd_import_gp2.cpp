// quill import-gp2 GP3FILE GP2FILE -o OUT
#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/gp2_import.h"
#include "core/document/track_file_reader.h"

namespace quill::cli {
namespace {

const char* const kUsage = "import-gp2 GP3FILE GP2FILE -o OUT [--force]";

// Reads the GP3 file into an editing session, imports the GP2 file's parts into it through the
// editor, and saves only when the import succeeded.
int RunImportGp2(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    if (!output || args.size() != 2) return UsageError(kUsage);
    // The output is compared with the GP3 file's companion info path and the GP2 file before
    // either is opened.
    if (!OutputIsNoInput("import-gp2", *output, {CompanionInfoPath(args[0]), args[1]})) return kExitFailed;
    auto tool = OpenForEditing("import-gp2", args[0]);
    if (!tool) return kExitFailed;
    DocumentEditor editor = tool->Editor();
    Outcome imported = ImportGp2File(editor, args[1]);
    // Messages print even for a failed import, so the reason is shown.
    PrintMessages("import-gp2", imported);
    if (!imported.ok) return kExitFailed;
    return SaveEdited("import-gp2", *tool, *output, force) ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"import-gp2", kUsage,
                        "take track, pit lane, CC line and cameras from a GP2 track file", RunImportGp2});

}  // namespace
}  // namespace quill::cli
