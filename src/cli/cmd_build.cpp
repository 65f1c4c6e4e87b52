// quill build TRACK.json -o OUT.dat: a track file from the JSON form that
// `quill dump` prints. Everything is checked before anything is written.
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "cli/text/track_json_reader.h"
#include "core/document/file_io.h"

namespace quill::cli {
namespace {

const char* const kUsage = "build TRACK.json|- -o OUT.dat";

// The text of path, or of the standard input for "-" (so that dump, jq and
// build can form one pipeline).
std::optional<std::vector<uint8_t>> ReadInput(const std::string& path) {
    if (path != "-") return ReadWholeFile(path);
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, stdin)) > 0;)
        bytes.insert(bytes.end(), block, block + n);
    if (std::ferror(stdin)) return std::nullopt;
    return bytes;
}

int RunBuild(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    if (!output || args.size() != 1 || args[0].empty() || (args[0][0] == '-' && args[0] != "-"))
        return UsageError(kUsage);
    std::optional<std::vector<uint8_t>> text = ReadInput(args[0]);
    if (!text) {
        std::fprintf(stderr, "quill build: Failed to open a file\n");
        return kExitFailed;
    }
    // A fresh editor session, as `quill resave` runs one; the form replaces the empty track.
    ToolDocument tool;
    tool.doc = std::make_unique<CQuillandrixDoc>(tool.settings);
    tool.doc->OnNewDocument();
    auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(*tool.doc));
    JsonProblems problems =
        ReadTrackJsonText(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), *track,
                          tool.doc->m_commandCatalogue);
    if (!problems.Empty()) {
        for (const std::string& line : problems.Lines())
            std::fprintf(stderr, "quill build: %s\n", line.c_str());
        return kExitFailed;
    }
    TakeOverJsonTrack(*tool.doc, *track);
    return SaveEdited("build", tool, *output) ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"build", kUsage, "write a track file from its JSON form (as quill dump prints it)",
                        RunBuild});

}  // namespace
}  // namespace quill::cli
