// quill import-magic FILE MDFILE -o OUT
#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/edit_path.h"
#include "core/document/magic_data.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_reader.h"

namespace quill::cli {
namespace {

const char* const kUsage = "import-magic FILE MDFILE -o OUT [--force]";

int RunImportMagic(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    // The output option and --force are taken out first, so exactly the track file and the .md
    // file must remain.
    if (!output || args.size() != 2) return UsageError(kUsage);
    if (!OutputIsNoInput("import-magic", *output, {CompanionInfoPath(args[0]), args[1]})) return kExitFailed;
    auto tool = OpenForEditing("import-magic", args[0]);
    if (!tool) return kExitFailed;
    // The import fills a copy of the document's magic data, so a failed import returns before the
    // track is touched.
    MagicDataCopy copy = MagicDataCopy::From(*tool->doc);
    Outcome imported = ImportMagicFile(args[1], copy);
    PrintMessages("import-magic", imported);
    if (!imported.ok) return kExitFailed;
    // Storing the copy back is made one edit named "Magic data", applied through the editor before
    // the save; its function returns an empty Outcome, adding no messages.
    tool->Editor().Apply(PendingEdit{"Magic data", EditFocus{}, [&copy](TrackData& track) {
                                         copy.StoreInto(track);
                                         return Outcome{};
                                     }});
    return SaveEdited("import-magic", *tool, *output, force) ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"import-magic", kUsage, "replace the magic data and bumps from a .md text file",
                        RunImportMagic});

}  // namespace
}  // namespace quill::cli
