// quill set FILE PATH=VALUE... (-o OUT | --in-place): single values changed
// by their paths in the JSON form of `quill dump`, checked as `quill build`
// checks a whole form, made as one change of the document, then saved.
#include <algorithm>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/edit_path.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_take_over.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"
#include "text/track_json_set.h"

namespace quill::cli {
namespace {

const char* const kUsage = "set FILE PATH=VALUE... (-o OUT | --in-place) [--force]";

void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::fprintf(stderr, "quill set: %s\n", line.c_str());
}

int RunSet(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    const auto inPlace = std::find(args.begin(), args.end(), "--in-place");
    const bool replaceInput = inPlace != args.end();
    if (replaceInput) args.erase(inPlace);
    if (output.has_value() == replaceInput)
        return UsageError(kUsage, "give -o OUT or --in-place, one of them");
    if (args.size() < 2 || args[0].empty() || args[0][0] == '-') return UsageError(kUsage);
    std::vector<JsonAssignment> assignments;
    for (size_t i = 1; i < args.size(); ++i) {
        std::optional<JsonAssignment> assignment = ParseAssignment(args[i]);
        if (!assignment) return UsageError(kUsage, "'" + args[i] + "' is not PATH=VALUE");
        assignments.push_back(std::move(*assignment));
    }

    if (output && !OutputIsNoInput("set", *output, {CompanionInfoPath(args[0])})) return kExitFailed;
    auto tool = OpenForEditing("set", args[0]);
    if (!tool) return kExitFailed;
    // What the read could not hold would be gone from the file itself.
    if (replaceInput && !force && !SavesOverWithoutLoss("set", args[0])) return kExitFailed;
    const CQuillandrixDoc& doc = *tool->doc;
    Json form = TrackDumpJson(doc, Outcome{});
    std::vector<std::string> problems;
    for (const JsonAssignment& assignment : assignments) {
        std::string problem = SetJsonValue(form, assignment, doc);
        if (!problem.empty()) problems.push_back(std::move(problem));
    }
    if (!problems.empty()) {
        PrintLines(problems);
        return kExitFailed;
    }
    // The whole form read again over a copy of the track: the same checks as
    // quill build, and what the form does not carry stays as it was.
    auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(doc));
    JsonProblems checked = ReadTrackJson(form, *track);
    if (!checked.Empty()) {
        PrintLines(checked.Lines());
        return kExitFailed;
    }
    for (const std::string& warning : TrackJsonWarnings(*track))
        std::fprintf(stderr, "quill set: warning: %s\n", warning.c_str());
    // One change of the document, made as the editor makes every change: the
    // edit path records it as one step and brings what follows from the data
    // up to date (camera words and 0xC5's count from the flags, the layout,
    // "LengthMeters").
    const PendingEdit edit{"Set Values", EditFocus{}, [&track](TrackData& d) {
                               TakeOverTrack(d, *track);
                               return Outcome{};
                           }};
    const Outcome applied = tool->Editor().Apply(edit);
    PrintMessages("set", applied);
    if (!applied.ok) return kExitFailed;
    return SaveEdited("set", *tool, replaceInput ? args[0] : *output, force) ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"set", kUsage, "change single values of a track by their paths in the JSON form",
                        RunSet});

}  // namespace
}  // namespace quill::cli
