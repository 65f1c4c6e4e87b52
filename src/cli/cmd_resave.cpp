// quill resave IN OUT: reads a track file and writes it again exactly as the
// editor's save does (offsets recomputed, history and signature updated,
// checksum fields written), through a temporary file beside OUT.
#include <cstdio>
#include <memory>

#include "cli/cli_registry.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

namespace quill::cli {

namespace {

void PrintMessages(const Outcome& outcome) {
    for (const std::string& message : outcome.messages) std::fprintf(stderr, "%s\n", message.c_str());
}

int RunResave(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' || args[1][0] == '-') {
        std::fprintf(stderr, "usage: quill resave IN OUT\n");
        return kExitUsage;
    }
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    Outcome opened = doc->OnOpenDocument(args[0]);
    PrintMessages(opened);
    if (!opened.ok) return kExitFailed;
    Outcome saved = doc->OnSaveDocument(args[1]);
    PrintMessages(saved);
    return saved.ok ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND({"resave", "resave IN OUT", "read a track file and write it as the editor saves it",
                        RunResave});

}  // namespace quill::cli
