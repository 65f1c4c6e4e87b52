// quill dump FILE: reads a track file and prints the whole document as JSON.
#include <cstdio>
#include <memory>

#include "cli/cli_registry.h"
#include "core/document/settings_store.h"
#include "text/track_dump_json.h"

namespace quill::cli {

namespace {

int RunDump(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        std::fprintf(stderr, "usage: quill dump FILE\n");
        return kExitUsage;
    }
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    Outcome outcome = doc->OnOpenDocument(args[0]);
    // A failed open leaves the empty document: its dump still carries the
    // messages that say why.
    std::string text = PrintJson(TrackDumpJson(*doc, outcome));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return outcome.ok ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND({"dump", "dump FILE", "print the whole track file as JSON", RunDump});

}  // namespace quill::cli
