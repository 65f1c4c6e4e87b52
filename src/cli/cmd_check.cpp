// quill check FILE [--json] [--strict]: verifies a track file without
// changing it (the checksum field, the section offsets, the reader's reports,
// and whether every section reads back as stored), then lists the findings
// on the track (the editor's "Problems"). Exit 0 when sound, 1 when not or
// when a finding is an error (or, with --strict, a warning), 2 for a usage
// error.
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/cli_registry.h"
#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "core/geometry/track_layout.h"
#include "core/problems/track_findings.h"
#include "text/json_support.h"

namespace quill::cli {

namespace {

// The figures to a millionth, so that the printed numbers stay stable.
double Rounded(double value) {
    // Rounds to six decimals: 1.23456789 becomes 1234567.89 after scaling, rounds to 1234568 and
    // divides back to 1.234568.
    const double r = std::round(value * 1e6) / 1e6;
    return r == 0.0 ? 0.0 : r;  // no "-0.0"
}

// One finding as a JSON object: severity, kind, place and message, then each of its figures as a
// further key holding the rounded value.
Json FindingJson(const Finding& finding) {
    Json json = Json::object();
    json["severity"] = SeverityName(finding.severity);
    json["kind"] = finding.kind;
    // A finding tied to no list gets a null place rather than an object.
    if (finding.where.list == FindingList::Nowhere) {
        json["where"] = nullptr;
    } else {
        // Negative index or command numbers print as null instead of as numbers, so a -1 never
        // shows in the output.
        auto number = [](int n) { return n < 0 ? Json(nullptr) : Json(n); };
        json["where"] = {{"list", ListName(finding.where.list)},
                         {"index", number(finding.where.index)},
                         {"command", number(finding.where.command)}};
    }
    json["message"] = JsonText(finding.message);
    for (const FindingFigure& figure : finding.figures) json[figure.name] = Rounded(figure.value);
    return json;
}

// The whole report for --json: file facts, the checksum block, the check's problems, the reader's
// messages and the findings.
Json CheckJson(const std::string& path, const TrackFileCheck& check, const std::vector<Finding>& findings) {
    Json json = Json::object();
    json["file"] = path;
    json["sound"] = check.Sound();
    json["size"] = check.fileSize;
    json["read"] = check.read;
    // Without a checksum field the key is still written, as null, so readers of the JSON always
    // find it.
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
    Json list = Json::array();
    for (const Finding& finding : findings) list.push_back(FindingJson(finding));
    json["findings"] = list;
    return json;
}

void PrintReport(const std::string& path, const TrackFileCheck& check, const std::vector<Finding>& findings) {
    // The headline counts the check's problems and the reader's messages, not the findings: one
    // gives "1 problem", two give "2 problems".
    const size_t count = check.problems.size() + check.readerMessages.size();
    if (check.Sound()) {
        std::printf("%s: sound\n", path.c_str());
    } else {
        std::printf("%s: %zu problem%s\n", path.c_str(), count, count == 1 ? "" : "s");
    }
    // A mismatch names the computed value the field should hold instead of saying it matches.
    if (check.checksum.present)
        std::printf("  checksum %s at byte %u %s\n", HexText(check.checksum.stored, 8).c_str(),
                    check.checksum.offset,
                    check.checksum.Matches() ? "matches"
                                             : ("should be " + HexText(check.checksum.computed, 8)).c_str());
    for (const std::string& p : check.problems) std::printf("  - %s\n", p.c_str());
    for (const std::string& m : check.readerMessages) std::printf("  - the reader reports: %s\n", m.c_str());
    for (const Finding& f : findings) {
        // An empty place text drops the ": " after it, leaving just the severity and the message.
        const std::string place = PlaceText(f.where);
        std::printf("  %s: %s%s%s\n", SeverityName(f.severity), place.c_str(), place.empty() ? "" : ": ",
                    f.message.c_str());
    }
}

// The findings of a file the reader opened, from the track it read (which
// carries the check's reports); of one it could not read, only the reports.
std::vector<Finding> Findings(const TrackFileCheck& check, const CQuillandrixDoc& doc) {
    // Without a read track there is no geometry to inspect, so the check's reports alone become
    // findings.
    if (!check.read) return ReportFindings(check.readerMessages, check.problems);
    // The track is laid out here because FindTrackProblems inspects it against its computed
    // geometry.
    auto layout = std::make_unique<TrackLayout>();
    layout->ComputeLayout(doc);
    return FindTrackProblems(doc, *layout);
}

bool AnyOf(const std::vector<Finding>& findings, FindingSeverity severity) {
    for (const Finding& f : findings)
        if (f.severity == severity) return true;
    return false;
}

int RunCheck(const std::vector<std::string>& args) {
    std::optional<std::string> path;
    bool json = false, strict = false;
    // Each flag is taken once and the first argument not starting with "-" is the path; a repeated
    // flag, a second path or any other dash argument clears the path and stops, which ends in the
    // usage error.
    for (const std::string& arg : args) {
        if (arg == "--json" && !json) {
            json = true;
        } else if (arg == "--strict" && !strict) {
            strict = true;
        } else if (!path && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            path.reset();
            break;
        }
    }
    // The count ties the arguments to what was taken: "x.dat --strict" gives 2 = 1 + 0 + 1.
    if (!path || args.size() != 1u + json + strict) {
        std::fprintf(stderr, "usage: quill check FILE [--json] [--strict]\n");
        return kExitUsage;
    }
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    TrackFileCheck check;
    // A file that cannot be read leaves the check in its default state, with the read failure as
    // its only reader message.
    if (FileRead read = ReadInputFile(*path, kMaxTrackFileBytes); read.Ok()) {
        check = CheckTrackFile(read.bytes, *doc);
    } else {
        check.readerMessages.push_back(ReadFailureMessage(read, "a track file", kMaxTrackFileBytes));
    }
    // The reports are copied into the document so the findings drawn from the track include them.
    doc->m_openReports = check.readerMessages;
    doc->m_fileCheckProblems = check.problems;
    const std::vector<Finding> findings = Findings(check, *doc);
    if (json) {
        const std::string text = PrintJson(CheckJson(*path, check, findings));
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        PrintReport(*path, check, findings);
    }
    // A sound file with only warnings exits 0, or 1 under --strict; errors fail either way.
    const bool failed = !check.Sound() || AnyOf(findings, FindingSeverity::Error) ||
                        (strict && AnyOf(findings, FindingSeverity::Warning));
    return failed ? kExitFailed : kExitOk;
}

}  // namespace

// Registered during static initialization, before main looks the command up.
QUILL_REGISTER_COMMAND(
    {"check", "check FILE [--json] [--strict]",
     "verify a track file (checksum, offsets, reader reports, sections read back as stored) and list what is "
     "wrong with its track",
     RunCheck});

}  // namespace quill::cli
