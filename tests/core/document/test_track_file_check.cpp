#include <gtest/gtest.h>

#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

using fixtures::TrackFileSpec;

std::string AllProblems(const TrackFileCheck& check) {
    std::string text;
    for (const std::string& p : check.problems) text += p + "\n";
    for (const std::string& m : check.readerMessages) text += "reader: " + m + "\n";
    return text;
}

// The file as the editor saves it after reading `bytes`.
std::vector<uint8_t> Resaved(const std::vector<uint8_t>& bytes, void (*edit)(CQuillandrixDoc&) = nullptr) {
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    EXPECT_TRUE(ReadTrackFile(bytes, std::nullopt, *doc, doc->m_commandCatalogue).ok);
    if (edit) edit(*doc);
    return BuildTrackFile(*doc, DrawHistoryKey());
}

TEST(TrackFileCheck, WellFormedFilesAndTheirResavesAreSound) {
    TrackFileSpec game = fixtures::MinimalTrackSpec();
    game.writerTrailer = false;
    game.history.reset();
    game.info.reset();
    game.magic = MagicData{};
    game.bumps = {{1, 2}};
    for (const TrackFileSpec& spec : {fixtures::MinimalTrackSpec(), game, fixtures::MaximalTrackSpec()}) {
        const std::vector<uint8_t> bytes = fixtures::BuildTrackBytes(spec);
        for (const std::vector<uint8_t>& file : {bytes, Resaved(bytes)}) {
            TrackFileCheck check = CheckTrackFile(file);
            EXPECT_TRUE(check.Sound()) << AllProblems(check);
            EXPECT_TRUE(check.checksum.Matches());
            EXPECT_EQ(check.checksum.offset + 4, file.size());
        }
    }
}

TEST(TrackFileCheck, FindsEachKindOfProblem) {
    struct Case {
        const char* name;
        TrackFileSpec spec;
        std::string problem;  // part of a problem text; "" when only the reader complains
        bool readerComplains;
    };
    std::vector<Case> cases;
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        s.checksumWord = 0x12345678;
        cases.push_back({"stored checksum", s, "holds 0x12345678; the bytes before it give 0x", false});
    }
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        s.trackItems.insert(s.trackItems.begin() + 1, fixtures::RawWord(0x1234));
        cases.push_back({"unknown track word", s, "track header, track items and computer-car line", true});
    }
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        s.pitItems.push_back(fixtures::Cmd(0x96, {1}));  // after the last pit sector
        cases.push_back({"lost pit command", s, "pit lane, cameras and jam names", false});
    }
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        // Two bytes of the last shape become a setup area of 18 bytes.
        s.objectSetupsOffsetOverride = fixtures::BuildTrackFile(s).offsets.objectSetupsOffset - 2;
        cases.push_back({"setup bytes", s, "object setups", false});
    }
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        const uint32_t track = fixtures::BuildTrackFile(s).offsets.trackOffset;
        s.magicOffsetOverride = track - 2;
        cases.push_back({"order", s,
                         "magicOffset (" + std::to_string(track - 2) + ") comes before trackOffset (" +
                             std::to_string(track) + ")",
                         false});
    }
    {
        TrackFileSpec s = fixtures::MinimalTrackSpec();
        s.pitLaneOffsetOverride = 1u << 31;
        cases.push_back({"outside", s, "pitLaneOffset (2147483648) lies outside the file", true});
    }
    for (const Case& c : cases) {
        TrackFileCheck check = CheckTrackFile(fixtures::BuildTrackBytes(c.spec));
        EXPECT_FALSE(check.Sound()) << c.name;
        EXPECT_NE(AllProblems(check).find(c.problem), std::string::npos) << c.name << ":\n"
                                                                         << AllProblems(check);
        EXPECT_EQ(!check.readerMessages.empty(), c.readerComplains) << c.name << ":\n" << AllProblems(check);
    }
}

TEST(TrackFileCheck, ShortFilesAndTheKerbColourAmbiguity) {
    TrackFileCheck tiny = CheckTrackFile(std::vector<uint8_t>(10, 0));
    EXPECT_FALSE(tiny.Sound());
    EXPECT_FALSE(tiny.read);
    EXPECT_FALSE(tiny.checksum.present);

    const std::vector<uint8_t> ambiguous =
        Resaved(fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec()),
                [](CQuillandrixDoc& d) { d.m_trackSectors[0].commandCount = 0; });
    TrackFileCheck check = CheckTrackFile(ambiguous);
    EXPECT_FALSE(check.Sound());
    EXPECT_TRUE(check.checksum.Matches());
    EXPECT_NE(AllProblems(check).find("Kerb colour 5 (20) may be the length of a first track sector"),
              std::string::npos)
        << AllProblems(check);
}

}  // namespace
}  // namespace quill
