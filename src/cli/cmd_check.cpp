// quill check FILE [--json]: verifies a track file without changing it (the
// checksum field, the section offsets, the reader's reports, and whether
// every section reads back as stored). Exit 0 when sound, 1 when not.
#include <cstdio>
#include <optional>

#include "cli/cli_registry.h"
#include "cli/text/json_support.h"
#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/track_file_check.h"

namespace quill::cli {

namespace {

Json CheckJson(const std::string& path, const TrackFileCheck& check) {
    Json json = Json::object();
    json["file"] = path;
    json["sound"] = check.Sound();
    json["size"] = check.fileSize;
    json["read"] = check.read;
    if (check.checksum.present) {
        json["checksum"] = {{"offset", check.checksum.offset},
                            {"stored", HexText(check.checksum.stored, 8)},
                            {"computed", HexText(check.checksum.computed, 8)},
                            {"matches", check.checksum.Matches()}};
    } else {
        json["checksum"] = nullptr;
    }
    Json problems = Json::array();
    for (const std::string& p : check.problems) problems.push_back(JsonText(p));
    json["problems"] = problems;
    Json messages = Json::array();
    for (const std::string& m : check.readerMessages) messages.push_back(JsonText(m));
    json["readerMessages"] = messages;
    return json;
}

void PrintReport(const std::string& path, const TrackFileCheck& check) {
    const size_t count = check.problems.size() + check.readerMessages.size();
    if (check.Sound()) {
        std::printf("%s: sound\n", path.c_str());
    } else {
        std::printf("%s: %zu problem%s\n", path.c_str(), count, count == 1 ? "" : "s");
    }
    if (check.checksum.present)
        std::printf("  checksum %s at byte %u %s\n", HexText(check.checksum.stored, 8).c_str(),
                    check.checksum.offset,
                    check.checksum.Matches() ? "matches"
                                             : ("should be " + HexText(check.checksum.computed, 8)).c_str());
    for (const std::string& p : check.problems) std::printf("  - %s\n", p.c_str());
    for (const std::string& m : check.readerMessages) std::printf("  - the reader reports: %s\n", m.c_str());
}

int RunCheck(const std::vector<std::string>& args) {
    std::optional<std::string> path;
    bool json = false;
    for (const std::string& arg : args) {
        if (arg == "--json" && !json) {
            json = true;
        } else if (!path && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            path.reset();
            break;
        }
    }
    if (!path || args.size() != (json ? 2u : 1u)) {
        std::fprintf(stderr, "usage: quill check FILE [--json]\n");
        return kExitUsage;
    }
    TrackFileCheck check;
    if (FileRead read = ReadInputFile(*path, kMaxTrackFileBytes); read.Ok()) {
        check = CheckTrackFile(read.bytes);
    } else {
        check.readerMessages.push_back(ReadFailureMessage(read, "a track file", kMaxTrackFileBytes));
    }
    if (json) {
        const std::string text = PrintJson(CheckJson(*path, check));
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        PrintReport(*path, check);
    }
    return check.Sound() ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND(
    {"check", "check FILE [--json]",
     "verify a track file: checksum, offsets, reader reports, sections read back as stored", RunCheck});

}  // namespace quill::cli
