// quill build TRACK.json -o OUT.dat: a track file from the JSON form that
// `quill dump` prints. Everything is checked before anything is written.
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/file_io.h"
#include "core/document/input_limits.h"
#include "core/document/track_take_over.h"
#include "text/track_json_reader.h"

namespace quill::cli {
namespace {

const char* const kUsage = "build TRACK.json|- -o OUT.dat [--force]";

// The text of path, or of the standard input for "-" (so that dump, jq and
// build can form one pipeline).
FileRead ReadInput(const std::string& path) {
    if (path != "-") return ReadInputFile(path, kMaxTrackJsonBytes);
    FileRead read;
    uint8_t block[65536];
    for (size_t n;
         read.bytes.size() <= kMaxTrackJsonBytes && (n = std::fread(block, 1, sizeof block, stdin)) > 0;)
        read.bytes.insert(read.bytes.end(), block, block + n);
    read.size = read.bytes.size();
    read.status = std::ferror(stdin)                       ? ReadStatus::CannotOpen
                  : read.bytes.size() > kMaxTrackJsonBytes ? ReadStatus::TooLarge
                                                           : ReadStatus::Ok;
    return read;
}

int RunBuild(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    if (!output || args.size() != 1 || args[0].empty() || (args[0][0] == '-' && args[0] != "-"))
        return UsageError(kUsage);
    if (!OutputIsNoInput("build", *output, {args[0]})) return kExitFailed;
    FileRead input = ReadInput(args[0]);
    if (!input.Ok()) {
        std::fprintf(stderr, "quill build: %s\n",
                     ReadFailureMessage(input, "a track's JSON form", kMaxTrackJsonBytes).c_str());
        return kExitFailed;
    }
    const std::vector<uint8_t>* text = &input.bytes;
    // A fresh editor session, as `quill resave` runs one; the form replaces the empty track.
    ToolDocument tool;
    tool.doc = std::make_unique<CQuillandrixDoc>(tool.settings);
    tool.doc->OnNewDocument();
    auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(*tool.doc));
    JsonProblems problems = ReadTrackJsonText(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), *track);
    if (!problems.Empty()) {
        for (const std::string& line : problems.Lines())
            std::fprintf(stderr, "quill build: %s\n", line.c_str());
        return kExitFailed;
    }
    for (const std::string& warning : TrackJsonWarnings(*track))
        std::fprintf(stderr, "quill build: warning: %s\n", warning.c_str());
    tool.Editor().ReplaceTrack(*track);
    return SaveEdited("build", tool, *output, force) ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"build", kUsage, "write a track file from its JSON form (as quill dump prints it)",
                        RunBuild});

}  // namespace
}  // namespace quill::cli
