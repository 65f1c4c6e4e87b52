// The form is parsed within bounds: a depth, a list length and a count of
// values the largest track's form keeps well within, and refused beyond
// them with the path where it went too far; keys given twice and numbers no
// field holds are refused with theirs; running out of memory is a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/document/input_limits.h"
#include "core/document/track_file_reader.h"
#include "fixtures/test_document.h"
#include "fixtures/track_file_builder.h"
#include "text/json_bounded_parse.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"

namespace quill::cli {
namespace {

std::vector<std::string> Problems(std::string_view text) {
    Json form;
    JsonProblems problems;
    const bool parsed = ParseJsonBounded(text, form, problems);
    EXPECT_EQ(parsed, problems.Empty());
    return problems.Lines();
}

std::string Nested(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(JsonBoundedParse, RefusesWhatPassesABoundWithItsPath) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Problems("{\"a\": " + Nested(kMaxJsonDepth - 1) + "}"), Lines{});
    EXPECT_EQ(Problems("{\"a\": " + Nested(kMaxJsonDepth) + ", \"b\": 0}"),
              Lines{"a[0][0][0][0][0][0][0]: nested more than 8 levels deep; a track's form has 6"});
    // A deep value followed by more keys once crashed the parse.
    const std::string deep = "{\"a\": " + Nested(90000) + ", \"b\": 0}";
    EXPECT_EQ(Problems(deep).size(), 1u);

    std::string list = "{\"trackSectors\": [0";
    for (size_t i = 1; i < kMaxJsonListEntries; ++i) list += ",0";
    EXPECT_EQ(Problems(list + "]}"), Lines{});
    EXPECT_EQ(Problems(list + ",0]}"),
              Lines{"trackSectors: more than 1000 entries; no list of a track holds more than 500"});

    std::string keys = "{\"trackHeader\": {\"k0\": 0";
    for (size_t i = 1; i < kMaxJsonObjectKeys; ++i) keys += ", \"k" + std::to_string(i) + "\": 0";
    EXPECT_EQ(Problems(keys + "}}"), Lines{});
    EXPECT_EQ(Problems(keys + ", \"more\": 0}}"),
              Lines{"trackHeader: more than 100 keys; no object of a track's form has more than 20"});

    EXPECT_EQ(Problems(R"({"trackHeader": {"pole": 1, "flags": 2, "pole": 3}})"),
              Lines{"trackHeader.pole: the key is given twice"});
    EXPECT_EQ(Problems(R"({"magic": {"longs": [1, 1e400]}})"),
              Lines{"magic.longs[1]: number overflow parsing '1e400'"});
    // A key's control characters are shown escaped, never sent to the terminal.
    EXPECT_EQ(Problems("{\"\\u001b[2J\": 1, \"\\u001b[2J\": 2}"),
              Lines{"\\u001b[2J: the key is given twice"});
    EXPECT_EQ(Problems(R"({"a": [1,)"),
              Lines{"parse error at line 1, column 10: syntax error while parsing value - "
                    "unexpected end of input; expected '[', '{', or a literal"});
}

TEST(JsonBoundedParse, TooManyValuesAndNoMemoryAreMessages) {
    // Three keys of 1000 lists of 1000 values: each list within its bound,
    // three million values in all.
    std::string list = "[0";
    for (size_t i = 1; i < kMaxJsonListEntries; ++i) list += ",0";
    list += "]";
    std::string lists = "[" + list;
    for (size_t i = 1; i < kMaxJsonListEntries; ++i) lists += "," + list;
    lists += "]";
    std::vector<std::string> lines =
        Problems("{\"a\": " + lists + ", \"b\": " + lists + ", \"c\": " + lists + "}");
    EXPECT_EQ(lines, std::vector<std::string>{
                         "more than 2000000 values; the form of the largest track has about 1.5 million"});

    testing_hooks::g_jsonValuesBeforeNoMemory = 3;
    lines = Problems(R"({"a": [1, 2, 3, 4]})");
    testing_hooks::g_jsonValuesBeforeNoMemory = -1;
    EXPECT_EQ(lines, std::vector<std::string>{"there is not enough memory to read the form"});
}

// The bounds leave room: the form of the largest track the editor holds
// parses within them and reads back whole, in a fraction of the input limit.
TEST(JsonBoundedParse, TheLargestTracksFormIsWithinEveryBound) {
    fixtures::TestDocument document;
    CQuillandrixDoc& doc = *document.doc;
    ASSERT_TRUE(ReadTrackFile(fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec()), std::nullopt, doc).ok);
    fixtures::MakeLargest(doc);
    const std::string text = PrintJson(TrackDumpJson(doc, Outcome{}));
    RecordProperty("form_bytes", std::to_string(text.size()));
    EXPECT_LT(text.size(), kMaxTrackJsonBytes / 2);
    auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(doc));
    const JsonProblems problems = ReadTrackJsonText(text, *track);
    for (const std::string& line : problems.Lines()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace quill::cli
