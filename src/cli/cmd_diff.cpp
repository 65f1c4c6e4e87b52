// quill diff A B [--json]: what differs between two tracks, by meaning.
// Exit status as diff's: 0 equal, 1 different, 2 trouble (usage, unreadable
// file, output that cannot be written).
#include <algorithm>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "text/track_diff.h"
#include "text/track_dump_json.h"

namespace quill::cli {
namespace {

const char* const kUsage = "diff A B [--json]";

int RunDiff(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const auto json = std::find(args.begin(), args.end(), "--json");
    const bool asJson = json != args.end();
    if (asJson) args.erase(json);
    if (args.size() != 2 || args[0].empty() || args[1].empty() || args[0][0] == '-' || args[1][0] == '-')
        return UsageError(kUsage);
    Json forms[2];
    for (int i = 0; i < 2; ++i) {
        auto tool = OpenForEditing("diff", args[size_t(i)]);
        if (!tool) return kExitUsage;
        forms[i] = TrackDumpJson(*tool->doc, Outcome{});
    }
    const std::vector<TrackDifference> differences = DiffTrackForms(forms[0], forms[1]);
    if (asJson) {
        const std::string text = PrintJson(DifferencesJson(differences));
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        for (const TrackDifference& d : differences) std::printf("%s\n", DifferenceLine(d).c_str());
    }
    return differences.empty() ? kExitOk : kExitFailed;
}

QUILL_REGISTER_COMMAND({"diff", kUsage, "show what differs between two tracks, by meaning", RunDiff,
                        kExitUsage});

}  // namespace
}  // namespace quill::cli
