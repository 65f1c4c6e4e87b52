/*
 * Tests CheckTrackFile, which inspects raw track bytes and reports problems, reader messages,
 * whether the read succeeded and the checksum status, and WhatASaveWouldLose, which turns a check
 * into texts naming data a save over the file would drop. Well-formed files and the editor's
 * resaves of them must come out sound. Each damaged file must be named by a matching problem and,
 * where the reader objects too, by a reader message. Resaved reads bytes into a fresh editor
 * document, optionally edits it, and builds the file again.
 */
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

// Joins problems and reader messages into one text, used both for failure output and for substring
// searches.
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
    // Reads with the document's own command catalogue.
    EXPECT_TRUE(ReadTrackFile(bytes, std::nullopt, *doc, doc->m_commandCatalogue).ok);
    if (edit) edit(*doc);
    return BuildTrackFile(*doc, DrawHistoryKey());
}

TEST(TrackFileCheck, WellFormedFilesAndTheirResavesAreSound) {
    // A game-style file: no writer trailer, history or information text, an empty magic section
    // and one bump.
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
            // The checksum must be the last four bytes in both the built file and its resave.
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
        // A raw word inserted after the first track item, which both the check and the reader
        // flag.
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
        // 1 << 31 is 2147483648, far past the end of any built file.
        s.pitLaneOffsetOverride = 1u << 31;
        cases.push_back({"outside", s, "pitLaneOffset (2147483648) lies outside the file", true});
    }
    for (const Case& c : cases) {
        TrackFileCheck check = CheckTrackFile(fixtures::BuildTrackBytes(c.spec));
        EXPECT_FALSE(check.Sound()) << c.name;
        EXPECT_NE(AllProblems(check).find(c.problem), std::string::npos) << c.name << ":\n"
                                                                         << AllProblems(check);
        // The reader must object exactly when the case says it does.
        EXPECT_EQ(!check.readerMessages.empty(), c.readerComplains) << c.name << ":\n" << AllProblems(check);
    }
}

// What a save over the file would lose: each file whose read dropped or
// changed something names it; a wrong checksum or a sector of length 0 (both
// of which a save writes as they should be) loses nothing.
TEST(TrackFileCheck, WhatASaveWouldLoseNamesEveryDropAndNothingElse) {
    struct Case {
        const char* name;
        void (*grow)(TrackFileSpec&);
        std::string lost;  // part of one of the texts; "" when nothing is lost
    };
    const Case cases[] = {
        {"600 sectors",
         [](TrackFileSpec& s) {
             // 600 sectors of length 4, of which the reader keeps 500.
             for (int i = 0; i < 600; ++i) s.trackItems.push_back(fixtures::Sector(4));
         },
         "only the first 500 were read"},
        {"commands past capacity",
         [](TrackFileSpec& s) {
             // 101 commands inserted ahead of everything, one more than the 100 kept.
             for (int i = 0; i < 101; ++i)
                 s.trackItems.insert(s.trackItems.begin(), fixtures::Cmd(0x96, {1}));
         },
         "only the first 100 were kept"},
        {"cameras past capacity", [](TrackFileSpec& s) { s.cameras.assign(301, s.cameras[0]); },
         "only the first 300 were read"},
        {"jam name cut", [](TrackFileSpec& s) { s.jamNames = {std::string(250, 'j')}; },
         "were cut to 199 characters"},
        {"history string cut", [](TrackFileSpec& s) { s.history->push_back(std::string(300, 'h')); },
         "Edit history strings of 200 characters"},
        {"unknown item word",
         [](TrackFileSpec& s) { s.trackItems.insert(s.trackItems.begin() + 1, fixtures::RawWord(0x1234)); },
         "track header, track items and computer-car line"},
        {"command after the last sector",
         [](TrackFileSpec& s) { s.pitItems.push_back(fixtures::Cmd(0x96, {1})); },
         "pit lane, cameras and jam names"},
        {"wrong checksum", [](TrackFileSpec& s) { s.checksumWord = 0x12345678; }, ""},
        {"sector of length 0", [](TrackFileSpec& s) { s.trackItems.push_back(fixtures::Sector(0)); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackFileSpec spec = fixtures::MinimalTrackSpec();
        c.grow(spec);
        const TrackFileCheck check = CheckTrackFile(fixtures::BuildTrackBytes(spec));
        ASSERT_TRUE(check.read) << AllProblems(check);
        const std::vector<std::string> lost = WhatASaveWouldLose(check);
        std::string all;
        for (const std::string& line : lost) all += line + "\n";
        // For these two cases the check must still report the file unsound, yet nothing would be
        // lost.
        if (c.lost.empty()) {
            EXPECT_FALSE(check.Sound());
            EXPECT_TRUE(lost.empty()) << all;
        } else {
            EXPECT_NE(all.find(c.lost), std::string::npos) << all;
        }
    }
}

TEST(TrackFileCheck, ShortFilesAndTheKerbColourAmbiguity) {
    // Ten zero bytes: too short to read, with no checksum present.
    TrackFileCheck tiny = CheckTrackFile(std::vector<uint8_t>(10, 0));
    EXPECT_FALSE(tiny.Sound());
    EXPECT_FALSE(tiny.read);
    EXPECT_FALSE(tiny.checksum.present);

    // A resave whose first sector has no commands has a valid checksum but is still unsound,
    // because colour 5 reads as 20.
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
