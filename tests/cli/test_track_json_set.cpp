// quill set's paths and values: numbers as quill reads them everywhere, the
// dump's paths plus info.KEY, and what follows a changed value (camera
// words, argument lists, kerb colours) taken from the document's own words.
#include <gtest/gtest.h>

#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/track_file_builder.h"
#include "text/number_text.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"
#include "text/track_json_set.h"

namespace quill::cli {
namespace {

TEST(NumberText, HexadecimalWith0xElseDecimalNeverOctal) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    const Case cases[] = {
        {"0216", 216},
        {"0x8E", 0x8E},
        {"0X8e", 0x8E},
        {"-0x40", -64},
        {"-12", -12},
        {"0", 0},
        {"", {}},
        {"0x", {}},
        {"-", {}},
        {"12a", {}},
        {" 1", {}},
        {"+1", {}},
        {"0x1g", {}},
        {"1.5", {}},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", {}},
        {"-9223372036854775808", INT64_MIN},
        {"0x10000000000000000", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
    EXPECT_EQ(ParseInteger("256", 0, 255), std::nullopt);
    EXPECT_EQ(ParseInteger("0xFF", 0, 255), 255);
}

struct SetSession {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);
    Json form;

    explicit SetSession(const fixtures::TrackFileSpec& spec) {
        doc->OnNewDocument();
        EXPECT_TRUE(ReadTrackFile(BuildTrackBytes(spec), std::nullopt, *doc).ok);
        form = TrackDumpJson(*doc, Outcome{});
    }
    std::string Set(const std::string& assignment) {
        return SetJsonValue(form, *ParseAssignment(assignment), *doc);
    }
    // The form as quill set checks it before the change is made.
    std::vector<std::string> Check() {
        auto track = std::make_unique<TrackData>(static_cast<const TrackData&>(*doc));
        return ReadTrackJson(form, *track).Lines();
    }
};

fixtures::TrackFileSpec WideSpec() {
    fixtures::TrackFileSpec spec = fixtures::MinimalTrackSpec();
    spec.trackHeader.flags = kFlagCameras19Words | kFlagFarView8Args;
    spec.trackItems.insert(spec.trackItems.begin(), fixtures::Cmd(0xC5, {1, 2, 3, 4, 5, 6, 7, 8}));
    return spec;
}

TEST(TrackJsonSet, ValuesOfEachKindByTheDumpsPaths) {
    SetSession s(fixtures::MinimalTrackSpec());
    EXPECT_EQ(s.Set("trackSectors[1].curvature=-0x10"), "");
    EXPECT_EQ(s.Set("fileHeaderWord0=4000000000"), "");
    EXPECT_EQ(s.Set("info.Author=Jos\xC3\xA9"), "");
    EXPECT_EQ(s.Set("info[3].value=x=y"), "");  // the value runs to the end, '=' included
    EXPECT_EQ(s.Set("hasMagicData=true"), "");
    EXPECT_EQ(s.Set("magic.longs[3]=0xFFFFFFFF"), "");
    EXPECT_EQ(s.form["trackSectors"][1]["curvature"], -16);
    EXPECT_EQ(s.form["fileHeaderWord0"], 4000000000u);
    EXPECT_EQ(s.form["info"][3]["value"], "x=y");
    EXPECT_EQ(s.form["magic"]["longs"][3], 0xFFFFFFFFu);
    EXPECT_EQ(s.Check(), std::vector<std::string>{});
}

TEST(TrackJsonSet, WrongPathsAndValuesAreRefusedWithTheirPath) {
    SetSession s(fixtures::MinimalTrackSpec());
    const std::pair<const char*, const char*> cases[] = {
        {"trackSectors[x].length=1",
         "trackSectors[x].length: not a path (keys and [index] as in the dump, e.g. "
         "trackSectors[12].length)"},
        {"trackSectors..length=1",
         "trackSectors..length: not a path (keys and [index] as in the dump, e.g. "
         "trackSectors[12].length)"},
        {"trackSectors[3].length=1", "trackSectors[3].length: no such value (trackSectors has 3 entries)"},
        {"trackHeader.width=1", "trackHeader.width: no such value (trackHeader has no \"width\")"},
        {"cameras[0][16]=1", "cameras[0][16]: no such value (cameras[0] has 16 entries)"},
        {"magic.words[0]=1", "magic.words[0]: no such value (magic has no \"words\")"},
        {"trackHeader.pole=ten",
         "trackHeader.pole: \"ten\" is not an integer (hexadecimal with 0x, or decimal)"},
        {"hasMagicData=1", "hasMagicData: \"1\" is not true or false"},
        {"trackHeader=1", "trackHeader: holds several values; set them one by one"},
    };
    for (const auto& [assignment, problem] : cases) EXPECT_EQ(s.Set(assignment), problem);
    EXPECT_EQ(ParseAssignment("=1"), std::nullopt);
    EXPECT_EQ(ParseAssignment("length"), std::nullopt);
    // Ranges are the reader's, on the whole form.
    EXPECT_EQ(s.Set("trackSectors[0].length=300"), "");
    EXPECT_EQ(s.Check(), std::vector<std::string>{"trackSectors[0].length: 300 is outside 0..255"});
}

TEST(TrackJsonSet, FlagsBringCameraWordsAndFarViewArgumentsAlong) {
    SetSession s(WideSpec());
    ASSERT_EQ(s.form["cameras"][0].size(), 19u);
    EXPECT_EQ(s.Set("trackHeader.flags=0"), "");
    EXPECT_EQ(s.form["cameraWordCount"], 16);
    EXPECT_EQ(s.form["cameras"][1].size(), 16u);
    EXPECT_EQ(s.form["trackSectors"][0]["commands"][0]["args"].size(), 7u);
    EXPECT_EQ(s.Check(), std::vector<std::string>{});
    // Back again: the words the document still holds return.
    EXPECT_EQ(s.Set("trackHeader.flags=0x0240"), "");
    EXPECT_EQ(s.form["cameras"][1][18], 118);
    EXPECT_EQ(s.form["trackSectors"][0]["commands"][0]["args"][7], 8);
    EXPECT_EQ(s.Check(), std::vector<std::string>{});
}

TEST(TrackJsonSet, CodesKerbColoursAndCcTypesBringTheirValuesAlong) {
    SetSession s(fixtures::MinimalTrackSpec());
    // Sector 1 has 0x85 (three words): 0x86 takes one, 0x85 again brings them back.
    EXPECT_EQ(s.Set("trackSectors[1].commands[0].code=0x86"), "");
    EXPECT_EQ(s.form["trackSectors"][1]["commands"][0]["args"], Json::array({1}));
    EXPECT_EQ(s.Set("trackSectors[1].commands[0].code=133"), "");
    EXPECT_EQ(s.form["trackSectors"][1]["commands"][0]["args"], Json::array({1, 2, 1200}));
    EXPECT_EQ(s.Set("trackHeader.kerbColourCount=5"), "");
    EXPECT_EQ(s.form["trackHeader"]["kerbColours"].size(), 5u);
    EXPECT_EQ(s.Set("trackHeader.kerbColours[4]=9"), "");
    EXPECT_EQ(s.Set("ccSectors[1].type=0x50"), "");
    EXPECT_FALSE(s.form["ccSectors"][1].contains("sign2"));
    EXPECT_EQ(s.Set("ccSectors[1].type=0x70"), "");
    EXPECT_EQ(s.form["ccSectors"][1]["radius2"], 6000);
    EXPECT_EQ(s.Check(), std::vector<std::string>{});
    // A code the catalogue does not describe keeps the byte of its word.
    EXPECT_EQ(s.Set("trackSectors[1].commands[0].code=0xF0"), "");
    EXPECT_EQ(s.form["trackSectors"][1]["commands"][0]["args"], Json::array({1}));
    EXPECT_EQ(s.Check(), std::vector<std::string>{});
    EXPECT_EQ(s.Set("trackSectors[1].commands[0].code=0xFF"), "");
    EXPECT_EQ(s.Check(),
              std::vector<std::string>{"trackSectors[1].commands[0].code: 255 (0xFF) is no command "
                                       "code (0x80..0xFE)"});
}

}  // namespace
}  // namespace quill::cli
