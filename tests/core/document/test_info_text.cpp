// Parsing the information text form and normalising the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document/info_text.h"

namespace quill {
namespace {

// Keeps the parse result with the parsed pairs copied into strings, so that one EXPECT_EQ can
// compare them with a list of expected pairs.
struct Parsed {
    InfoParseResult result;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Copies the first result.count entries, so the parser must have filled at least that many; the
// arrays passed in are kMaxInfoEntries long.
Parsed Collect(const InfoParseResult& result, const InfoEntry* entries) {
    Parsed p{result, {}};
    for (int i = 0; i < result.count; ++i) p.pairs.emplace_back(entries[i].key, entries[i].value);
    return p;
}

// Parses the whole string as companion text, handing the parser its full size.
Parsed Companion(const std::string& text) {
    InfoEntry entries[kMaxInfoEntries];
    auto bytes = reinterpret_cast<const uint8_t*>(text.data());
    return Collect(ParseCompanionInfo(bytes, text.size(), entries), entries);
}

// Hands the parser limit as the length, not the text's size, so a test can stop it partway through
// a text.
Parsed InTrack(const std::string& text, size_t limit) {
    InfoEntry entries[kMaxInfoEntries];
    auto bytes = reinterpret_cast<const uint8_t*>(text.data());
    return Collect(ParseTrackInfoText(bytes, limit, 0, entries), entries);
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(InfoText, ParsesTheTextForms) {
    struct Case {
        std::string text;
        Pairs expected;
        size_t end;
    };
    // end is the number of bytes consumed. For example, "#GP3INFO|Name|Ring|Laps|12|#" is 28
    // characters, and the closing '#' is counted. The last case has no closing '#', yet its value
    // is kept and end reaches the 18th byte.
    const Case cases[] = {
        {"#GP3INFO|Name|Ring|Laps|12|#", {{"Name", "Ring"}, {"Laps", "12"}}, 28},
        {"#GP3INFO|#", {}, 10},                              // no pairs
        {"#tag|||Name|x|#", {{"", ""}, {"Name", "x"}}, 15},  // an empty key and value
        {"Name|x|#", {{"Name", "x"}}, 8},                    // a companion file may leave out the '#' and tag
        {"#x|Name|unfinished", {{"Name", "unfinished"}}, 18},
    };
    for (const Case& k : cases) {
        Parsed p = Companion(k.text);
        EXPECT_EQ(p.pairs, k.expected) << k.text;
        EXPECT_EQ(p.result.end, k.end) << k.text;
    }
}

TEST(InfoText, TrackTextStopsAtItsLimitAndNeedsTheHash) {
    std::string text = "#GP3INFO|Name|Ring|Laps|12|#";
    // The first 25 bytes end just after the '1' of "12", so the last value is cut to "1" and end
    // stops at the limit.
    EXPECT_EQ(InTrack(text, 25).pairs, (Pairs{{"Name", "Ring"}, {"Laps", "1"}}));
    EXPECT_EQ(InTrack(text, 25).result.end, 25u);
    // Unlike companion text, which the "Name|x|#" case shows may start with a key, track text
    // without a leading '#' yields no pairs.
    Parsed noHash = InTrack("GP3INFO|Name|Ring|#", 19);
    EXPECT_TRUE(noHash.pairs.empty());
    EXPECT_EQ(noHash.result.end, 1u);  // the one byte read
}

TEST(InfoText, CutsLongTextsAndStopsKeepingAfterThirtyEntries) {
    // Has 1 pair with a 300-character key and a 199-character value, then 32 pairs Key0 to Key31:
    // 33 pairs in all.
    std::string text = "#t|" + std::string(300, 'k') + "|" + std::string(199, 'v') + "|";
    for (int i = 0; i < 32; ++i) text += "Key" + std::to_string(i) + "|v|";
    text += "#";
    Parsed p = Companion(text);
    // Of 33 pairs, 30 are kept (the long pair and Key0 to Key28) and 3 are dropped. Only the key
    // is cut, so textsCut is 1. end still reaches the final '#', so the dropped pairs are read
    // past.
    EXPECT_EQ(p.result.count, 30);
    EXPECT_EQ(p.result.dropped, 3);
    EXPECT_EQ(p.result.textsCut, 1);
    EXPECT_EQ(p.result.end, text.size());
    // The 300-character key is cut to its first 199 characters.
    EXPECT_EQ(p.pairs[0].first, std::string(199, 'k'));
    EXPECT_EQ(p.pairs[0].second, std::string(199, 'v'));  // 199 fits: nothing cut
    EXPECT_EQ(p.pairs[29].first, "Key28");
}

TEST(InfoText, NormaliseGivesTheFifteenCanonicalKeys) {
    InfoEntry entries[kMaxInfoEntries];
    uint16_t count = 0;
    auto add = [&](const char* key, const char* value) {
        // Each entry is reset before snprintf writes into it, which bounds each text to
        // kInfoTextSize bytes including its NUL.
        entries[count] = InfoEntry{};
        std::snprintf(entries[count].key, kInfoTextSize, "%s", key);
        std::snprintf(entries[count].value, kInfoTextSize, "%s", value);
        ++count;
    };
    add("Laps", "12");
    add("Unknown", "dropped");
    add("Name", "First");
    add("Name", "Last");
    add("name", "wrong case");
    // count is rewritten in place: five entries in, fifteen out, in the fixed order listed below.
    NormaliseInfoTable(entries, count);
    ASSERT_EQ(count, 15);
    const char* keys[] = {
        "Name", "Country",      "Created",   "Author",           "Year",   "Event", "Desc", "Laps", "Slot",
        "Tyre", "LengthMeters", "LapRecord", "LapRecordQualify", "Split1", "Split2"};
    for (int i = 0; i < 15; ++i) EXPECT_STREQ(entries[i].key, keys[i]);
    // Of the two "Name" entries the later one's value is kept. "name" in lower case is not
    // matched, and neither is "Unknown".
    EXPECT_STREQ(entries[0].value, "Last");
    EXPECT_STREQ(entries[7].value, "12");
    // A canonical key that was never added, such as "Country", comes out with an empty value.
    EXPECT_STREQ(entries[1].value, "");
}

}  // namespace
}  // namespace quill
