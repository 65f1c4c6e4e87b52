// quill layout FILE: the layout pass's results for a track, as JSON.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/geometry/track_layout.h"

namespace quill::cli {

namespace {

using Json = nlohmann::ordered_json;

// A point as a two-element [x, y] array.
Json Point(LayoutPoint p) {
    return Json::array({p.x, p.y});
}

// Every field of a sector's layout under its own key, in the order written here, since Json is
// ordered_json.
Json Sector(const SectorLayout& s) {
    return Json{{"start", Point(s.start)},
                {"end", Point(s.end)},
                {"centre", Point(s.centre)},
                {"midpoint", Point(s.midpoint)},
                {"radius", s.radius},
                {"headingStart", s.headingStart},
                {"headingEnd", s.headingEnd},
                {"leftWidthStart", s.leftWidthStart},
                {"leftWidthEnd", s.leftWidthEnd},
                {"rightWidthStart", s.rightWidthStart},
                {"rightWidthEnd", s.rightWidthEnd},
                {"leftOuterStart", s.leftOuterStart},
                {"leftOuterEnd", s.leftOuterEnd},
                {"rightOuterStart", s.rightOuterStart},
                {"rightOuterEnd", s.rightOuterEnd},
                {"firstUnit", s.firstUnit},
                {"gradientStart", s.gradientStart},
                {"gradientEnd", s.gradientEnd},
                {"heightStart", s.heightStart},
                {"heightEnd", s.heightEnd},
                {"leftBridged", s.leftBridged},
                {"rightBridged", s.rightBridged},
                {"leftWallShown", s.leftWallShown},
                {"rightWallShown", s.rightWallShown}};
}

Json Unit(const UnitLayout& u) {
    return Json{{"start", Point(u.start)},       {"end", Point(u.end)},    {"headingStart", u.headingStart},
                {"headingEnd", u.headingEnd},    {"leftKerb", u.leftKerb}, {"rightKerb", u.rightKerb},
                {"kerbSelector", u.kerbSelector}};
}

Json Cc(const CcSectorLayout& c) {
    return Json{{"start", Point(c.start)},    {"end", Point(c.end)},
                {"centre", Point(c.centre)},  {"headingStart", c.headingStart},
                {"headingEnd", c.headingEnd}, {"radius1", c.radius1},
                {"radius2", c.radius2}};
}

// The three per-ribbon arrays run in step, each holding kRibbonCount entries with index q for the
// same ribbon.
Json Scenery(const SceneryRecord& r) {
    Json distance = Json::array(), all = Json::array(), low = Json::array();
    for (int q = 0; q < kRibbonCount; ++q) {
        distance.push_back(r.ribbonDistance[q]);
        all.push_back(r.allDetailOn[q]);
        low.push_back(r.lowDetailOn[q]);
    }
    return Json{{"unit", r.unit},
                {"anchor", Point(r.anchor)},
                {"hasLeftArm", r.hasLeftArm},
                {"hasRightArm", r.hasRightArm},
                {"leftArmAngle", r.leftArmAngle},
                {"rightArmAngle", r.rightArmAngle},
                {"ribbonDistance", distance},
                {"allDetailOn", all},
                {"lowDetailOn", low}};
}

// Converts the first count records of a fixed array, in order; a count of zero gives an empty
// array.
template <typename Record, typename Convert>
Json List(const Record* records, int count, Convert convert) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(convert(records[i]));
    return list;
}

// Top-level keys one per line and every record on a line of its own: short
// enough to read, and a diff of two layouts shows the records that moved.
std::string Format(const Json& out) {
    // Builds the text by hand instead of one dump, so only the top level and the record arrays are
    // broken into lines.
    std::string text = "{";
    const char* separator = "\n";
    // Each top-level key starts a new line; the separator becomes ",\n" after the first so no
    // trailing comma appears.
    for (const auto& [key, value] : out.items()) {
        text += separator;
        separator = ",\n";
        text += "  " + Json(key).dump() + ": ";
        // Scalars, empty arrays and arrays whose first element is not an object stay on one line;
        // e.g. "lengthMeters" prints whole, and an empty "pitScenery" prints as [].
        if (!value.is_array() || value.empty() || !value.front().is_object()) {
            text += value.dump();
            continue;
        }
        text += "[\n";
        // Each record takes a line of its own with a comma after every one but the last.
        for (size_t i = 0; i < value.size(); ++i)
            text += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
        text += "  ]";
    }
    return text + "\n}\n";
}

// Opens the track through the editing support, then prints counts, the length text and one list
// per kind of layout record.
int RunLayout(const std::vector<std::string>& args) {
    const char* usage = "layout FILE";
    // Exactly one argument is accepted; the usage error names what was expected.
    if (args.size() != 1) return UsageError(usage, "expected one track file");
    std::unique_ptr<ToolDocument> tool = OpenForEditing("layout", args[0]);
    if (!tool) return kExitFailed;
    const CQuillandrixDoc& doc = *tool->doc;
    const TrackLayout& l = doc.Layout();  // laid out when the file was opened
    // Sector counts are capped with kMaxTrackSectors, kMaxPitSectors and kMaxCcSectors before List
    // walks the layout arrays with them.
    const int trackSectors = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    const int pitSectors = std::min<int>(doc.m_pitSectorCount, kMaxPitSectors);
    const int ccSectors = std::min<int>(doc.m_ccSectorCount, kMaxCcSectors);

    // Unit and scenery lists take their counts straight from the layout; the keys appear in the
    // output in this order.
    Json out{{"trackUnitCount", l.m_trackUnitCount},
             {"pitUnitCount", l.m_pitUnitCount},
             {"lengthMeters", l.LengthMetersText()},
             {"trackSectors", List(l.m_trackSectorLayout, trackSectors, Sector)},
             {"pitSectors", List(l.m_pitSectorLayout, pitSectors, Sector)},
             {"trackUnits", List(l.m_trackUnits, l.m_trackUnitCount, Unit)},
             {"ccSectors", List(l.m_ccLayout, ccSectors, Cc)},
             {"trackScenery", List(l.m_trackScenery, l.m_trackSceneryCount, Scenery)},
             {"pitScenery", List(l.m_pitScenery, l.m_pitSceneryCount, Scenery)}};
    // Format's text ends in a newline, so the output is a complete last line.
    const std::string text = Format(out);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

}  // namespace

// The usage text passed here matches the one RunLayout reports.
QUILL_REGISTER_COMMAND({"layout", "layout FILE", "prints the computed geometry of a track as JSON",
                        RunLayout});

}  // namespace quill::cli
