// quill diff's comparison: records aligned, so an insertion is one insertion
// and a change in a moved record names both places; values by path; what a
// save computes left out.
#include <gtest/gtest.h>

#include "text/track_diff.h"

namespace quill::cli {
namespace {

using Lines = std::vector<std::string>;

// Commands default to an empty list, which the expected lines print as "commands":[].
Json Sector(int length, int curvature, Json commands = Json::array()) {
    return {{"length", length}, {"curvature", curvature}, {"commands", std::move(commands)}};
}

Json Form(Json sectors) {
    Json form;
    // sectionOffsets and history are the values a save computes; the first test checks that
    // changing them shows nothing.
    form["sectionOffsets"] = {{"trackOffset", 100}};
    form["trackSectors"] = std::move(sectors);
    form["cameras"] = Json::array({Json::array({1, 2, 3}), Json::array({4, 5, 6})});
    form["info"] =
        Json::array({Json{{"key", "Name"}, {"value", "Monza"}}, Json{{"key", "Laps"}, {"value", "53"}}});
    form["history"] = Json::array({"QD3010"});
    return form;
}

// Length 10+i and curvature i*100 make every sector distinct, so alignment can match them after a
// shift; sector 5 is length 15, curvature 500.
Json TenSectors() {
    Json sectors = Json::array();
    for (int i = 0; i < 10; ++i) sectors.push_back(Sector(10 + i, i * 100));
    return sectors;
}

Lines Diff(const Json& a, const Json& b) {
    Lines lines;
    for (const TrackDifference& d : DiffTrackForms(a, b)) lines.push_back(DifferenceLine(d));
    return lines;
}

TEST(TrackDiff, EqualTracksAndWhatASaveChangesShowNothing) {
    Json a = Form(TenSectors());
    Json b = a;
    b["sectionOffsets"]["trackOffset"] = 200;
    b["history"].push_back("again");
    EXPECT_EQ(Diff(a, b), Lines{});
    EXPECT_EQ(DifferencesJson({}), Json::parse(R"({"equal": true, "differences": []})"));
}

TEST(TrackDiff, ASectorInsertedInTheMiddleIsOneInsertion) {
    Json a = Form(TenSectors());
    Json b = a;
    // Every sector from index 4 on shifts by one, yet only the one insertion is expected.
    b["trackSectors"].insert(b["trackSectors"].begin() + 4, Sector(7, 11));
    EXPECT_EQ(Diff(a, b), Lines{R"(trackSectors[4]: inserted {"length":7,"curvature":11,"commands":[]})"});
    // Removed the other way round, at A's place.
    EXPECT_EQ(Diff(b, a), Lines{R"(trackSectors[4]: removed {"length":7,"curvature":11,"commands":[]})"});
}

TEST(TrackDiff, AChangeBehindAnInsertionNamesBothPlaces) {
    Json a = Form(TenSectors());
    Json b = a;
    b["trackSectors"][5]["curvature"] = 555;
    b["trackSectors"][8]["commands"] = Json::array({Json{{"code", 134}, {"args", {0}}}});
    b["trackSectors"].insert(b["trackSectors"].begin() + 5, Sector(7, 11));
    // After the insert at 5 and the erase at 0, A's sectors 5 and 8 are again B's 5 and 8, while
    // the inserted sector sits at B's 4; so one removal, one insertion and two changes at single
    // paths.
    b["trackSectors"].erase(b["trackSectors"].begin());
    EXPECT_EQ(Diff(a, b), (Lines{
                              R"(trackSectors[0]: removed {"length":10,"curvature":0,"commands":[]})",
                              R"(trackSectors[4]: inserted {"length":7,"curvature":11,"commands":[]})",
                              "trackSectors[5].curvature: 500 -> 555",
                              R"(trackSectors[8].commands[0]: inserted {"code":134,"args":[0]})",
                          }));
    std::vector<TrackDifference> differences = DiffTrackForms(a, b);
    ASSERT_EQ(differences.size(), 4u);
    // The path of an insertion is B's.
    EXPECT_EQ(differences[3].path, "trackSectors[8].commands[0]");  // B's place of an insertion
}

TEST(TrackDiff, WordsAndInformationEntriesByPath) {
    Json a = Form(TenSectors());
    Json b = a;
    // The erase shifts later sectors down one, so A's sector 7 is B's 6 and the line names both;
    // the args differ only at index 2 (4 against 3), so the change is reported at that leaf.
    b["trackSectors"].erase(b["trackSectors"].begin() + 2);
    b["trackSectors"][6]["commands"] = Json::array({Json{{"code", 133}, {"args", {1, 2, 3}}}});
    a["trackSectors"][7]["commands"] = Json::array({Json{{"code", 133}, {"args", {1, 2, 4}}}});
    b["cameras"][1][0] = 40;
    // Information entries are addressed by key, giving info.Name rather than info[0].
    b["info"][0]["value"] = "Imola";
    EXPECT_EQ(Diff(a, b),
              (Lines{
                  R"(trackSectors[2]: removed {"length":12,"curvature":200,"commands":[]})",
                  "trackSectors[7].commands[0].args[2] (B: trackSectors[6].commands[0].args[2]): 4 -> 3",
                  "cameras[1][0]: 4 -> 40",
                  R"(info.Name: "Monza" -> "Imola")",
              }));
    const Json json = DifferencesJson(DiffTrackForms(a, b));
    EXPECT_EQ(json["equal"], false);
    EXPECT_EQ(json["differences"][1],
              Json::parse(R"({"kind": "changed", "path": "trackSectors[7].commands[0].args[2]",
                              "pathB": "trackSectors[6].commands[0].args[2]", "a": 4, "b": 3})"));
    EXPECT_EQ(json["differences"][0]["kind"], "removed");
    // A removal carries no "b" value.
    EXPECT_FALSE(json["differences"][0].contains("b"));
}

}  // namespace
}  // namespace quill::cli
