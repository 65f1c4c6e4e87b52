/*
 * Checks that FormatInfoText writes '#', a tag, '|', then "key|value|" for each entry and a
 * closing '#', and that ParseTrackInfoText reads that text back. Each case builds fixed-size
 * entries from string pairs, formats them, compares the text where one is given, and parses it
 * again. The parse must consume every byte and give back the expected pairs. Other checks cover
 * '|' and '#' dropped from texts, texts cut to 199 characters, at most kMaxInfoEntries entries
 * written, a negative count, and a tag other than GP3INFO.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/document/info_text.h"
#include "core/document/info_text_writer.h"

namespace quill {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// memcpy copies at most kInfoTextSize bytes of each text, so a text of kInfoTextSize characters
// fills its buffer with no NUL. The "no NUL in the value" case relies on that.
std::vector<InfoEntry> Entries(const Pairs& pairs) {
    std::vector<InfoEntry> entries(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        std::memcpy(entries[i].key, pairs[i].first.data(),
                    std::min<size_t>(pairs[i].first.size(), kInfoTextSize));
        std::memcpy(entries[i].value, pairs[i].second.data(),
                    std::min<size_t>(pairs[i].second.size(), kInfoTextSize));
    }
    return entries;
}

TEST(InfoTextWriter, WritesTheTextFormThatTheReaderParsesBack) {
    struct Case {
        const char* name;
        Pairs written;
        std::string text;  // "" when only the parse back is checked
        Pairs readBack;
    };
    const std::string longest(199, 'v');
    const std::string unterminated(kInfoTextSize, 'w');  // no NUL within the buffer
    // In "empty texts", the empty key and value give "||" after the tag and "Desc" gives "Desc||",
    // hence "#GP3INFO|||Desc||#". In "separators left out", "Na|me" becomes "Name" and "a#b|c"
    // becomes "abc".
    const std::vector<Case> cases = {
        {"two pairs",
         {{"Name", "Ring"}, {"Laps", "12"}},
         "#GP3INFO|Name|Ring|Laps|12|#",
         {{"Name", "Ring"}, {"Laps", "12"}}},
        {"no pairs", {}, "#GP3INFO|#", {}},
        {"empty texts", {{"", ""}, {"Desc", ""}}, "#GP3INFO|||Desc||#", {{"", ""}, {"Desc", ""}}},
        {"separators left out", {{"Na|me", "a#b|c"}}, "#GP3INFO|Name|abc|#", {{"Name", "abc"}}},
        {"199 characters", {{"Desc", longest}}, "", {{"Desc", longest}}},
        {"no NUL in the value", {{"Desc", unterminated}}, "", {{"Desc", std::string(199, 'w')}}},
    };
    for (const Case& c : cases) {
        std::vector<InfoEntry> entries = Entries(c.written);
        const std::string text = FormatInfoText(entries.data(), int(entries.size()));
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text) << c.name;
        }
        InfoEntry parsed[kMaxInfoEntries];
        InfoParseResult result =
            ParseTrackInfoText(reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0, parsed);
        // The reader must stop exactly at the end of what the writer wrote, closing '#' included.
        EXPECT_EQ(result.end, text.size()) << c.name;
        Pairs back;
        for (int i = 0; i < result.count; ++i) back.emplace_back(parsed[i].key, parsed[i].value);
        EXPECT_EQ(back, c.readBack) << c.name;
    }
}

TEST(InfoTextWriter, WritesAtMostThirtyEntries) {
    std::vector<InfoEntry> entries = Entries(Pairs(40, {"Key", "v"}));
    // Forty entries format the same as the first kMaxInfoEntries of them, so the rest are left
    // out.
    EXPECT_EQ(FormatInfoText(entries.data(), 40), FormatInfoText(entries.data(), kMaxInfoEntries));
    // A negative count writes no entries, only the tag and the two '#'.
    EXPECT_EQ(FormatInfoText(entries.data(), -3), "#GP3INFO|#");
    // The third argument replaces the default GP3INFO tag.
    EXPECT_EQ(FormatInfoText(entries.data(), 1, "anything"), "#anything|Key|v|#");
}

}  // namespace
}  // namespace quill
