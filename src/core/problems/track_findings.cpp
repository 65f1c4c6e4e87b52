// The findings as a whole, the reports of the open, and how a finding's
// severity and place are named.
#include "core/problems/track_findings.h"

#include <cstring>

#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/problems/track_checks.h"
#include "core/textures/jam_slots.h"

namespace quill {

// Returns the value of the first figure whose name matches by strcmp; a missing figure and a
// figure of 0 give the same result.
double Finding::Figure(const char* name) const {
    for (const FindingFigure& f : figures)
        if (std::strcmp(f.name, name) == 0) return f.value;
    return 0.0;
}

std::vector<Finding> ReportFindings(const std::vector<std::string>& readerMessages,
                                    const std::vector<std::string>& fileCheckProblems) {
    std::vector<Finding> findings;
    findings.reserve(readerMessages.size() + fileCheckProblems.size());
    // Reader messages come before file-check problems, and each becomes an error with no place and
    // no figures.
    for (const std::string& m : readerMessages)
        findings.push_back({FindingSeverity::Error, "readerReport", {}, m, {}});
    for (const std::string& p : fileCheckProblems)
        findings.push_back({FindingSeverity::Error, "fileCheck", {}, p, {}});
    return findings;
}

std::vector<Finding> FindTrackProblems(const CQuillandrixDoc& doc, const TrackLayout& layout) {
    // The open's reports come first, then each check appends in this fixed order, so the list
    // order is reports, closures, positions, capacities, kerb colours, textures.
    std::vector<Finding> findings = ReportFindings(doc.m_openReports, doc.m_fileCheckProblems);
    checks::Closures(doc, layout, findings);
    checks::Positions(doc, layout, findings);
    checks::Capacities(doc, layout, findings);
    checks::KerbColours(doc, findings);
    checks::Textures(doc, findings);
    return findings;
}

const char* SeverityName(FindingSeverity severity) {
    switch (severity) {
        case FindingSeverity::Error:
            return "error";
        case FindingSeverity::Warning:
            return "warning";
        case FindingSeverity::Info:
            // Info falls through to the shared return below, so any value outside the three also
            // reads "info".
            break;
    }
    return "info";
}

namespace {

struct ListNames {
    FindingList list;
    const char* name;  // in JSON
    const char* text;  // as the user reads it, before the index
    int category;
};
// Indexed by the FindingList value in Names, so the rows must keep the enum's declaration order;
// Nowhere and Header have category -1.
constexpr ListNames kLists[] = {
    {FindingList::Nowhere, "", "", -1},
    {FindingList::Track, "track", "Track sector", kCategoryTrackSector},
    {FindingList::Pit, "pit", "Pit sector", kCategoryPitSector},
    {FindingList::CcLine, "ccLine", "CC-line sector", kCategoryCcSector},
    {FindingList::Camera, "camera", "Camera", kCategoryCamera},
    {FindingList::Bump, "bump", "Bump", kCategoryBumps},
    {FindingList::Scenery, "scenery", "Scenery", kCategoryScenery},
    {FindingList::ObjectSetup, "objectSetup", "Object setting", kCategoryObjectSetting},
    {FindingList::JamFile, "jamFile", "Jamfile", kCategoryJamfile},
    {FindingList::Header, "header", "Track header", -1},
};
// The whole list, for a place without an index.
constexpr const char* kWholeLists[] = {"",         "Track sectors", "Pit sectors", "CC line",
                                       "Cameras",  "Bumps",         "Scenery",     "Object settings",
                                       "Jamfiles", "Track header"};

const ListNames& Names(FindingList list) {
    return kLists[static_cast<int>(list)];
}

}  // namespace

const char* ListName(FindingList list) {
    return Names(list).name;
}

int NavigatorCategory(FindingList list) {
    return Names(list).category;
}

std::string PlaceText(const FindingPlace& place) {
    if (place.list == FindingList::Nowhere) return {};
    // Header is always named as a whole, even when it has an index.
    if (place.index < 0 || place.list == FindingList::Header)
        return kWholeLists[static_cast<int>(place.list)];
    std::string text = Names(place.list).text;
    // A jamfile's row is shifted by kFirstFixedJamIndex, so the bracket shows the file index
    // rather than the navigator row; other lists print the index as it is, for example Track 12
    // with command 3 gives "Track sector 12, command 3".
    text += place.list == FindingList::JamFile ? FormatText(" [%i]", place.index + kFirstFixedJamIndex)
                                               : FormatText(" %i", place.index);
    if (place.command >= 0) text += FormatText(", command %i", place.command);
    return text;
}

int CountProblems(const std::vector<Finding>& findings) {
    int count = 0;
    // Each error or warning adds 1 (the comparison converts to 0 or 1), and info findings add
    // nothing.
    for (const Finding& f : findings) count += f.severity != FindingSeverity::Info;
    return count;
}

}  // namespace quill
