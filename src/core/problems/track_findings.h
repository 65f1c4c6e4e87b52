// Everything wrong with a track, as data: what would stop the game loading
// it, make it crash or drive wrong, and what comes close to a limit. The
// editor's "Problems" list and `quill check` show the same findings.
#pragma once

#include <string>
#include <vector>

namespace quill {

class CQuillandrixDoc;
class TrackLayout;

enum class FindingSeverity { Error, Warning, Info };

// The list a finding points into. Where the navigator lists it, the index
// is one of its rows (jam files: rows 0..4 the fixed files, whose file
// indices are -5..-1, then the track's own).
enum class FindingList { Nowhere, Track, Pit, CcLine, Camera, Bump, Scenery, ObjectSetup, JamFile, Header };

struct FindingPlace {
    FindingList list = FindingList::Nowhere;
    int index = -1;    // -1: the list as a whole
    int command = -1;  // a command of a track or pit sector, -1 none
};

// A number the finding is about, under a stable name ("gapMetres").
struct FindingFigure {
    const char* name;
    double value;
};

struct Finding {
    FindingSeverity severity = FindingSeverity::Info;
    const char* kind = "";  // stable name ("lapClosure", "cameraBeyondTrack", ...)
    FindingPlace where;
    std::string message;
    std::vector<FindingFigure> figures;

    double Figure(const char* name) const;  // 0 when the finding has no such figure
};

// Beyond these the lap or the computer-car line does not close.
inline constexpr double kClosureGapMetres = 1.0;
inline constexpr double kClosureHeadingDegrees = 1.0;

// Every finding on the document and its layout: the reports of the last open
// (kept in the document), the track's own faults and limits, and, when the
// textures are loaded for the jam names the track has now, the jam files and
// texture ids they lack. "lapClosure" is always there.
std::vector<Finding> FindTrackProblems(const CQuillandrixDoc& doc, const TrackLayout& layout);

// Only the reports of an open (the reader's messages, the file check's
// problems), for a file that could not be read.
std::vector<Finding> ReportFindings(const std::vector<std::string>& readerMessages,
                                    const std::vector<std::string>& fileCheckProblems);

const char* SeverityName(FindingSeverity severity);  // "error", "warning", "info"
const char* ListName(FindingList list);              // "track", "pit", "ccLine", ...; "" for Nowhere
// Where a finding points, as the user reads it: "Track sector 12, command 3",
// "Jamfile [0]"; "" for nowhere.
std::string PlaceText(const FindingPlace& place);
// The navigator's category of a list (SelectionKind), -1 when it has none.
int NavigatorCategory(FindingList list);

// How many findings are errors or warnings (what a user must look at).
int CountProblems(const std::vector<Finding>& findings);

}  // namespace quill
