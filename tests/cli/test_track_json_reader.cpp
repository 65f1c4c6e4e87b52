// The JSON form read back: every fixture and the sample circuit survive
// dump -> read -> dump, and what is built from a dump is byte for byte what a
// save of the read document writes. Refusals of single rules are checked end
// to end by test_build_set_diff.sh; here the reader's own choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "core/document/track_take_over.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/track_file_builder.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"

namespace quill::cli {
namespace {

using fixtures::TrackFileSpec;

constexpr HistoryKey kKey = {0x01, 0x08, 0x00, 0x40};

struct Session {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);
    Session() { doc->OnNewDocument(); }

    void Open(const std::vector<uint8_t>& bytes) {
        auto fresh = std::make_unique<TrackData>();
        ASSERT_TRUE(ReadTrackFile(bytes, std::nullopt, *fresh).ok);
        doc->ReplaceTrack(*fresh);
    }
    // What `quill build` does with a form: read over the fresh document's track.
    JsonProblems Build(std::string_view text) {
        auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(*doc));
        JsonProblems problems = ReadTrackJsonText(text, *track);
        if (problems.Empty()) doc->ReplaceTrack(*track);
        return problems;
    }
    std::string Dump() const { return PrintJson(TrackDumpJson(*doc, Outcome{})); }
};

struct Fixture {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> list;
    list.push_back({"minimal", BuildTrackBytes(fixtures::MinimalTrackSpec())});

    // The game's layout: shapes out of table order.
    list.push_back({"game file", BuildTrackBytes(fixtures::GameLayoutTrackSpec())});

    TrackFileSpec rich = fixtures::RichTrackSpec();
    rich.magic->longs[3] = 0xFFFFFFFF;
    rich.bumps = {{3, 4}, {100, 200}};
    rich.info =
        std::vector<std::pair<std::string, std::string>>{{"Name", "Caf\xE9 \x81"}, {"Desc", "a \"b\"\tc"}};
    list.push_back({"magic, six kerb colours, 19-word cameras, 8-word 0xC5", BuildTrackBytes(rich)});

    TrackFileSpec stock = fixtures::MinimalTrackSpec();
    stock.info.reset();
    stock.history.reset();
    stock.writerTrailer = false;
    stock.shapes.clear();
    stock.setups.clear();
    stock.cameras.clear();
    stock.checksumWord = 0xED4211DE;
    list.push_back({"stock circuit without shapes or cameras", BuildTrackBytes(stock)});

    list.push_back({"largest track", BuildTrackBytes(fixtures::MaximalTrackSpec())});

    Session sample;
    fixtures::BuildSampleCircuit(*sample.doc);
    list.push_back({"sample circuit", BuildTrackFile(*sample.doc, kKey)});
    return list;
}

// What a save computes, and the reader's messages: the rest of the form must
// survive. A save lays shapes out in their table order, so a file whose bytes
// stood in another order lists them in table order afterwards.
Json WithoutSaveValues(Json form) {
    for (const char* key : {"sectionOffsets", "fileChecksum", "history", "messages"}) form.erase(key);
    for (Json& shape : form["objectShapes"]) shape.erase("fileOffset");
    std::sort(form["objectShapes"].begin(), form["objectShapes"].end(),
              [](const Json& a, const Json& b) { return a["originalIndex"] < b["originalIndex"]; });
    for (Json& entry : form["info"])
        if (entry["key"] == "Created") entry["value"] = "";
    return form;
}

TEST(TrackJsonReader, EveryFixtureSurvivesDumpBuildDumpAndBuildsWhatASaveWrites) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        Session original;
        original.Open(fixture.bytes);
        const std::string dumped = original.Dump();

        Session built;
        JsonProblems problems = built.Build(dumped);
        ASSERT_TRUE(problems.Empty()) << problems.Lines().front();
        // The same document: a save of either writes the same bytes, history included.
        const std::vector<uint8_t> fromJson = BuildTrackFile(*built.doc, kKey);
        EXPECT_EQ(fromJson, BuildTrackFile(*original.doc, kKey));

        Session reread;
        reread.Open(fromJson);
        EXPECT_EQ(WithoutSaveValues(Json::parse(reread.Dump())), WithoutSaveValues(Json::parse(dumped)));
    }
}

TEST(TrackJsonReader, ComputedKeysMayBeLeftOutAndKeyOrderDoesNotMatter) {
    Session original;
    original.Open(BuildTrackBytes(fixtures::MinimalTrackSpec()));
    Json form = TrackDumpJson(*original.doc, Outcome{});
    Json trimmed = Json::object();
    // Keys in reverse order, without the ones a writer computes.
    for (auto it = form.rbegin(); it != form.rend(); ++it) trimmed[it.key()] = it.value();
    for (const char* key : {"sectionOffsets", "fileChecksum", "history", "messages"}) trimmed.erase(key);
    for (Json& shape : trimmed["objectShapes"]) {
        shape.erase("originalIndex");
        shape.erase("fileOffset");
        shape.erase("byteLength");
    }
    Session built;
    ASSERT_TRUE(built.Build(trimmed.dump()).Empty());
    EXPECT_EQ(built.doc->m_historyCount, 0);
    ASSERT_EQ(built.doc->m_objectShapeCount, 2);
    EXPECT_EQ(built.doc->m_objectShapes[1].originalIndex, 1);
    EXPECT_EQ(built.doc->m_objectShapes[1].byteLength, 3);
    // Without the history the save starts one, as for a file that had none.
    original.doc->m_historyCount = 0;
    EXPECT_EQ(BuildTrackFile(*built.doc, kKey), BuildTrackFile(*original.doc, kKey));
}

TEST(TrackJsonReader, ShapeNumbersDecideTheTableOrder) {
    Session original;
    original.Open(BuildTrackBytes(fixtures::MinimalTrackSpec()));
    Json form = TrackDumpJson(*original.doc, Outcome{});
    form["objectShapes"][0]["originalIndex"] = 1;
    form["objectShapes"][1]["originalIndex"] = 0;
    Session built;
    ASSERT_TRUE(built.Build(form.dump()).Empty());
    Session reread;
    reread.Open(BuildTrackFile(*built.doc, kKey));
    // Shape 0 of the file is now the three-byte one, laid out first.
    ASSERT_EQ(reread.doc->m_objectShapeCount, 2);
    EXPECT_EQ(reread.doc->m_objectShapes[0].byteLength, 3);
    EXPECT_EQ(reread.doc->m_objectShapes[0].originalIndex, 0);
}

TEST(TrackJsonReader, ListsProblemsUpToALimitAndCountsTheRest) {
    Session original;
    original.Open(BuildTrackBytes(fixtures::MaximalTrackSpec()));
    Json form = TrackDumpJson(*original.doc, Outcome{});
    for (Json& sector : form["trackSectors"]) sector["curvature"] = 40000;  // 500 problems
    Session built;
    auto before = BuildTrackFile(*built.doc, kKey);
    JsonProblems problems = built.Build(form.dump());
    EXPECT_EQ(problems.Count(), 500u);
    const std::vector<std::string> lines = problems.Lines();
    ASSERT_EQ(lines.size(), JsonProblems::kMaxListed + 1);
    EXPECT_EQ(lines[0], "trackSectors[0].curvature: 40000 is outside -32768..32767");
    EXPECT_EQ(lines.back(), "... and 400 more problems");
    EXPECT_EQ(BuildTrackFile(*built.doc, kKey), before);  // the document was left alone
}

TEST(TrackJsonReader, SyntaxErrorsAndOtherTopLevelsAreOneProblem) {
    Session s;
    const std::vector<std::string> broken = s.Build("{\"trackSectors\": [1,}").Lines();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].rfind("parse error at line 1, column 21", 0), 0u) << broken[0];
    EXPECT_EQ(s.Build("[1, 2]").Lines(), std::vector<std::string>{"[1,2] is not an object"});
    // Nested however deep, a value is shown by its first levels only.
    EXPECT_EQ(s.Build("[[[[[[1]]]]]]").Lines(), std::vector<std::string>{"[[[[...]]]] is not an object"});
}

}  // namespace
}  // namespace quill::cli
