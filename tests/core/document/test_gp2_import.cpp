/*
 * Tests the import of a GP2 track file into an already filled GP3 document through ImportGp2Bytes
 * and ImportGp2File. The fixture first puts a value into every part of the document, so each test
 * can check that the import replaces the track header fields, the track, pit and cc lists and the
 * cameras, and leaves the rest alone. Files come from a Gp2FileSpec through the fixture builders,
 * whose recorded item offsets let the messages be checked to the byte. The cases cover command
 * conversion, removed codes, header-flag counts, capacity cuts, failures that change nothing, and
 * saving and reopening the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/gp2_command_conversion.h"
#include "core/document/gp2_import.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/gp2_file_builder.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using fixtures::Cmd;
using fixtures::Gp2FileSpec;
using fixtures::RawWord;
using fixtures::Sector;

// TestDocument supplies doc and the updates counter, which the tests check after an import.
struct Gp2Import : ::testing::Test, fixtures::TestDocument {
    // A GP3 document with something in every part the import must leave alone.
    void SetUp() override {
        // These counts differ from what MinimalGp2Spec gives (3 track, 2 pit and 2 cc sectors, 2
        // cameras of 16 words), so a failed import that touched them would show.
        doc->m_trackSectorCount = 7;
        doc->m_pitSectorCount = 3;
        doc->m_ccSectorCount = 9;
        doc->m_cameraCount = 4;
        doc->m_cameraWordCount = 19;
        // Word 17 lies past the 16 camera words a GP2 file carries; the first test expects it to
        // survive the import.
        for (Camera& c : doc->m_cameras) c.words[17] = 0x1717;
        // Both flags are set, so the failure test can check that the header flags and the 0xC5
        // argument count of 8 stay as they were.
        doc->m_trackHeader.flags = kFlagCameras19Words | kFlagFarView8Args;
        // Eight colours are written but the count is 6; after the import the count is still 6 and
        // the colours are still 40 to 45.
        for (int i = 0; i < 8; ++i) doc->m_trackHeader.kerbColours[i] = uint16_t(40 + i);
        doc->m_trackHeader.kerbColourCount = 6;
        doc->m_objectShapeCount = 1;
        doc->m_objectShapes[0].byteLength = 3;
        doc->m_objectShapes[0].data[2] = 0x5A;
        doc->m_objectSetupCount = 2;
        doc->m_objectSetups[1].height = 77;
        doc->m_jamCount = 1;
        std::strcpy(doc->m_jamFiles[0], "gp3jams\\mine\\road.jam");
        doc->m_hasMagicData = 1;
        doc->m_magic.longs[2] = 123456;
        doc->m_bumpCount = 2;
        doc->m_bumps[1] = Bump{300, 9};
        doc->NormaliseInfo();
        std::strcpy(doc->m_info[kInfoName].value, "Home Ring");
        doc->m_historyCount = 1;
        doc->m_history[0] = "edited";
        doc->m_ccLinePadding = 6;
        doc->m_ccLineHeader.startY = -99;
        doc->m_preJamBytes[3] = 0x33;
        doc->OnTrackDataReplaced();  // filled by hand
    }

    // Builds the file bytes from the spec and imports them into the fixture's document; the
    // Outcome carries ok and the messages.
    Outcome Import(const Gp2FileSpec& spec) { return ImportGp2Bytes(*doc, fixtures::BuildGp2Bytes(spec)); }

    // A GP2 file whose only track sector carries the commands given.
    static Gp2FileSpec WithTrackCommands(std::vector<fixtures::ListItem> commands) {
        // The minimal spec with its track list replaced by the given commands, then a sector of
        // length 20 that they belong to. Commands come before their sector, so sector 0 of the
        // import holds exactly these commands.
        Gp2FileSpec spec = fixtures::MinimalGp2Spec();
        spec.trackItems = std::move(commands);
        spec.trackItems.push_back(Sector(20));
        return spec;
    }
    // The command codes of one imported track sector, in order.
    std::vector<int> TrackCodes(int sector) const {
        return fixtures::CommandCodes(doc->m_trackSectors[sector]);
    }
};

TEST_F(Gp2Import, TakesTheDrivingSurfaceOverAndLeavesEverythingElse) {
    Gp2FileSpec spec = fixtures::MinimalGp2Spec();
    Outcome out = Import(spec);
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());

    const TrackHeader& h = doc->m_trackHeader;
    // Every expected number from here on is one that MinimalGp2Spec puts in the file, unless a
    // comment says it comes from the fixture.
    EXPECT_EQ(h.startAngle, 0x4000);
    EXPECT_EQ(h.startGradient, -12);
    EXPECT_EQ(h.startX, -2500);
    EXPECT_EQ(h.startWidth, 1400);
    EXPECT_EQ(h.flags, 0x0002);
    EXPECT_EQ(h.beginRightVerge, 3);
    EXPECT_EQ(h.beginLeftVerge, 4);
    EXPECT_EQ(h.kerbDefinitions, 0x1234);
    EXPECT_EQ(h.kerbColourCount, 6);  // the GP3 kerb colours stay
    EXPECT_EQ(h.kerbColours[0], 40);
    EXPECT_EQ(h.kerbColours[5], 45);

    // Three track sectors replace the seven of the fixture; the first command of sector 1, 0x8E,
    // keeps 2 and 30 in args[1] and args[2].
    ASSERT_EQ(doc->m_trackSectorCount, 3);
    EXPECT_EQ(TrackCodes(0), std::vector<int>{0x86});
    EXPECT_EQ(TrackCodes(1), std::vector<int>{0x8E});
    EXPECT_EQ(doc->m_trackSectors[1].commands[0].args[1], 2);
    EXPECT_EQ(doc->m_trackSectors[1].commands[0].args[2], 30);
    EXPECT_EQ(doc->m_trackSectors[1].length, 16);
    EXPECT_EQ(doc->m_trackSectors[1].curvature, 200);
    EXPECT_EQ(doc->m_trackSectors[1].height, 10);
    EXPECT_EQ(doc->m_trackSectors[2].curvature, -150);

    // The cc line takes the file's header and its two sectors, while m_ccLinePadding keeps the
    // fixture's 6.
    ASSERT_EQ(doc->m_ccSectorCount, 2);
    EXPECT_EQ(doc->m_ccLineHeader.startY, 250);
    EXPECT_EQ(doc->m_ccLineHeader.unk4, 4);
    EXPECT_EQ(doc->m_ccSectors[1].type, kCcSectorTwoCurves);
    EXPECT_EQ(doc->m_ccSectors[1].radius2, 650);
    EXPECT_EQ(doc->m_ccLinePadding, 6u);

    // Pit sector 0 holds only 0x9B.
    ASSERT_EQ(doc->m_pitSectorCount, 2);
    EXPECT_EQ(doc->m_pitSectors[0].commandCount, 1);
    EXPECT_EQ(doc->m_pitSectors[0].commands[0].code, 0x9B);
    EXPECT_EQ(doc->m_pitSectors[1].curvature, 40);

    // Two 16-word cameras replace the fixture's four 19-word ones.
    ASSERT_EQ(doc->m_cameraCount, 2);
    EXPECT_EQ(doc->m_cameraWordCount, 16);
    EXPECT_EQ(doc->m_cameras[1].words[0], 200);
    EXPECT_EQ(doc->m_cameras[1].words[15], 115);
    EXPECT_EQ(doc->m_cameras[1].words[17], 0x1717);  // beyond the 16 words read

    // Object shapes and setups, jam files, magic data, bumps, info, history and the bytes before
    // the jams are all still as the fixture set them.
    EXPECT_EQ(doc->m_objectShapeCount, 1);
    EXPECT_EQ(doc->m_objectShapes[0].data[2], 0x5A);
    EXPECT_EQ(doc->m_objectSetups[1].height, 77);
    EXPECT_STREQ(doc->m_jamFiles[0], "gp3jams\\mine\\road.jam");
    EXPECT_EQ(doc->m_magic.longs[2], 123456u);
    EXPECT_EQ(doc->m_bumps[1].position, 300);
    EXPECT_EQ(doc->InfoValue(kInfoName), "Home Ring");
    EXPECT_EQ(doc->m_history[0], "edited");
    EXPECT_EQ(doc->m_preJamBytes[3], 0x33);

    // A successful import marks the document modified and raises updates to exactly 1; the failure
    // test expects 0.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
}

TEST_F(Gp2Import, ConvertsCommandsToTheirGp3Form) {
    struct Case {
        const char* what;
        fixtures::ListItem gp2;
        int code;
        std::vector<uint16_t> args;  // args[0..], the rest must be 0
    };
    // Holds 1, then 0x101 to 0x10D; ribbonAt overwrites 0x101 with the slot, leaving the GP2 form
    // 1, slot, and twelve words 0x102 to 0x10D.
    std::vector<uint16_t> ribbon = {1};
    for (uint16_t w = 1; w <= 13; ++w)
        ribbon.push_back(uint16_t(0x100 + w));  // args[1] = slot, then 12 words
    auto ribbonAt = [&](uint16_t slot) {
        std::vector<uint16_t> gp2 = ribbon;
        gp2[1] = slot;
        return gp2;
    };
    // In GP3 form args[0] stays 1 and the twelve words start at args[1 + 2 * slot]; for slot 4
    // that is args[9] to args[20], the last of 21.
    auto ribbonExpected = [](int slot) {
        std::vector<uint16_t> args(21, 0);
        args[0] = 1;
        for (int w = 0; w < 12; ++w) args[size_t(1 + 2 * slot + w)] = uint16_t(0x102 + w);
        return args;
    };
    // 0xB9, 0xD9 and 0xB0 become 0xEA, 0xEC and 0xEB; 0x35 becoming 0x355 matches the Remapping
    // cases, while 0xB0 only loses high bits (0xC2 to 0x22). Both kerbs become 0xCA, with 2 or 0
    // put in args[1] and 800 put after the third GP2 argument; 0xBB and 0xBC both become 0xE9 with
    // their arguments unchanged.
    const Case cases[] = {
        {"0xB9 ribbon switch", Cmd(0xB9, {3, 0x35}), 0xEA, {3, 0x355}},
        {"0xD9 ribbon switch", Cmd(0xD9, {0, 0x1F}), 0xEC, {0, 0x1FF}},
        {"0xB0 ribbon switch, high bits dropped", Cmd(0xB0, {0, 0xC2}), 0xEB, {0, 0x22}},
        {"0xCB kerb", Cmd(0xCB, {5, 7, 8, 9, 10}), 0xCA, {5, 2, 7, 8, 800, 9, 10}},
        {"0xCA kerb", Cmd(0xCA, {5, 7, 8, 9, 10}), 0xCA, {5, 0, 7, 8, 800, 9, 10}},
        {"0xB8 in slot 0", Cmd(0xB8, ribbonAt(0)), 0xEE, ribbonExpected(0)},
        {"0xB8 in slot 4", Cmd(0xB8, ribbonAt(4)), 0xEE, ribbonExpected(4)},
        {"0xBB", Cmd(0xBB, {9, 1}), 0xE9, {9, 1}},
        {"0xBC", Cmd(0xBC, {9, 2}), 0xE9, {9, 2}},
        {"kept as it is", Cmd(0x8F, {0, 4, 5}), 0x8F, {0, 4, 5}},
    };
    // Each case imports again into the same document. The whole kMaxCommandArgs array is compared,
    // so a nonzero value past the expected arguments fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Import(WithTrackCommands({c.gp2})).ok);
        ASSERT_EQ(doc->m_trackSectors[0].commandCount, 1);
        const TrackCommand& cmd = doc->m_trackSectors[0].commands[0];
        EXPECT_EQ(cmd.code, c.code);
        std::vector<uint16_t> expected = c.args;
        expected.resize(kMaxCommandArgs, 0);
        EXPECT_EQ(std::vector<uint16_t>(cmd.args, cmd.args + kMaxCommandArgs), expected);
    }
}

TEST_F(Gp2Import, RemovesTheCodesGp3LacksRunsIncluded) {
    // Among the track commands 0x8A, 0x8B and 0xE3 go, and 0x86 and 0x8F stay. In the pit list
    // 0xA5 and 0xCE go one after the other, leaving sector 0 empty, and 0xDD goes from sector 1.
    Gp2FileSpec spec = WithTrackCommands({Cmd(0x86), Cmd(0x8A), Cmd(0x8B), Cmd(0x8F, {0, 1, 2}), Cmd(0xE3)});
    spec.pitItems = {Cmd(0xA5), Cmd(0xCE), Sector(10), Cmd(0x9B, {1}), Cmd(0xDD), Sector(10)};
    ASSERT_TRUE(Import(spec).ok);
    EXPECT_EQ(TrackCodes(0), (std::vector<int>{0x86, 0x8F}));
    // 0x8F keeps its arguments even though its neighbours were removed: args[2] is still 2.
    EXPECT_EQ(doc->m_trackSectors[0].commands[1].args[2], 2);
    EXPECT_EQ(doc->m_pitSectors[0].commandCount, 0);
    ASSERT_EQ(doc->m_pitSectors[1].commandCount, 1);
    EXPECT_EQ(doc->m_pitSectors[1].commands[0].code, 0x9B);

    // Each code in kGp2RemovedCodes is tried alone before 0x87, which must then be the only
    // command left.
    for (uint8_t code : kGp2RemovedCodes) {
        SCOPED_TRACE(int(code));
        ASSERT_TRUE(Import(WithTrackCommands({Cmd(code), Cmd(0x87)})).ok);
        EXPECT_EQ(TrackCodes(0), std::vector<int>{0x87});
    }
}

TEST_F(Gp2Import, ARibbonStructureBeyondSlot4IsRemovedWithAMessage) {
    // Slot 5 lies past slots 0 to 4, so the command goes with one message, and the 0x86 after it
    // is still found.
    Outcome out = Import(WithTrackCommands({Cmd(0xB8, {0, 5, 1, 2, 3}), Cmd(0x86)}));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(TrackCodes(0), std::vector<int>{0x86});
    EXPECT_EQ(out.messages, std::vector<std::string>{
                                "The ribbon structure (0xB8) of track sector 0 names slot 5 (0 to 4 exist); "
                                "it was removed."});
}

// The stray word 0x0123 is skipped with a message, and reading goes on at the next command.
TEST_F(Gp2Import, UnknownWordsAreSkippedAndCodesOutsideTheGp2TableKeepNoArguments) {
    // 0xE7 is outside the GP2 table too, and GP3 lacks it: read like 0xE9, then removed.
    Gp2FileSpec spec = WithTrackCommands({RawWord(0x0123), Cmd(0x86), Cmd(0xE9, {4}), Cmd(0xE7, {5})});
    // A 0x87 and a second sector of length 30 follow, so the import must stay in step after the
    // odd codes to find them.
    spec.trackItems.push_back(Cmd(0x87));
    spec.trackItems.push_back(Sector(30));
    // BuildGp2File also records the byte offset of each track item, which the messages quote.
    fixtures::BuiltGp2 built = fixtures::BuildGp2File(spec);
    Outcome out = ImportGp2Bytes(*doc, built.bytes);
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0], "Skipped the unknown word 0x0123 of the GP2 track list at offset " +
                                   std::to_string(built.trackItemPositions[0]) + ".");
    EXPECT_EQ(out.messages[1], "The code 0xE9 of the GP2 track list at offset " +
                                   std::to_string(built.trackItemPositions[2]) +
                                   " is no GP2 command; it was kept without arguments.");
    EXPECT_EQ(out.messages[2], "The code 0xE7 of the GP2 track list at offset " +
                                   std::to_string(built.trackItemPositions[3]) +
                                   " is no GP2 command; it was read without arguments and removed.");
    ASSERT_EQ(doc->m_trackSectorCount, 2);
    EXPECT_EQ(TrackCodes(0), (std::vector<int>{0x86, 0xE9}));
    EXPECT_EQ(doc->m_trackSectors[0].commands[1].args[0], 4);
    // 0x87 lands in sector 1 with length 30, so the odd codes threw the reading out of step by no
    // word.
    EXPECT_EQ(TrackCodes(1), std::vector<int>{0x87});
    EXPECT_EQ(doc->m_trackSectors[1].length, 30);
}

TEST_F(Gp2Import, HeaderFlagsDecideFarViewCountsAndCameraWords) {
    struct Case {
        uint16_t flags;
        int gp2Count;        // 0xC5 words read from the GP2 file
        int gp3Count;        // 0xC5 words the next save writes
        uint16_t keptFlags;  // the 19-word camera flag goes: GP2 cameras have 16
    };
    // 0x0F00 carries all four of GP2's far-view bits, so both counts are 8. 0x0700 carries 0x0200
    // but not all four, so the file is read with 7 and saved with 8. 0x0F42 loses its 0x0040 bit
    // and is kept as 0x0F02.
    const Case cases[] = {
        {0x0F00, 8, 8, 0x0F00},
        {0x0700, 7, 8, 0x0700},
        {0x0000, 7, 7, 0x0000},
        {0x0F42, 8, 8, 0x0F02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Gp2FileSpec spec = WithTrackCommands({Cmd(0xC5, {0, 1, 2, 3, 4, 5, 6, 7}), Cmd(0x86)});
        spec.trackHeader.flags = c.flags;
        ASSERT_TRUE(Import(spec).ok);
        // Gp2CommandCatalogue gives the counts used to read the GP2 file; doc->Commands() gives
        // those of the document after the import.
        EXPECT_EQ(Gp2CommandCatalogue(c.flags).ArgumentCount(0xC5), c.gp2Count);
        EXPECT_EQ(doc->Commands().ArgumentCount(0xC5), c.gp3Count);
        EXPECT_EQ(doc->m_trackHeader.flags, c.keptFlags);
        EXPECT_EQ(doc->m_cameraWordCount, 16);
        EXPECT_EQ(TrackCodes(0), (std::vector<int>{0xC5, 0x86}));  // in step: the next item is found
        // args[7] holds the eighth given value, 7, only when eight arguments were read; with seven
        // it stays 0.
        EXPECT_EQ(doc->m_trackSectors[0].commands[0].args[7], c.gp2Count == 8 ? 7 : 0);
    }
}

TEST_F(Gp2Import, AFileThatCannotBeReadWhollyChangesNothing) {
    Gp2FileSpec whole = fixtures::MinimalGp2Spec();
    fixtures::BuiltGp2 built = fixtures::BuildGp2File(whole);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case breaks the minimal file one way: empty, cut 3 bytes into the fourth track item, 5
    // bytes short of its end, a pit offset of 1,000,000, or a pit list whose end word is replaced.
    Gp2FileSpec pitOutside = whole;
    pitOutside.pitOffsetOverride = 1'000'000;
    Gp2FileSpec noEndWord = whole;
    noEndWord.pitEndWord = 0x0001;  // the pit list then runs to the end of the file
    const Case cases[] = {
        {"empty", {}},
        {"cut inside the track list",
         std::vector<uint8_t>(built.bytes.begin(), built.bytes.begin() + built.trackItemPositions[3] + 3)},
        {"cut inside the cameras", std::vector<uint8_t>(built.bytes.begin(), built.bytes.end() - 5)},
        {"pit section outside the file", fixtures::BuildGp2Bytes(pitOutside)},
        {"pit list without its end", fixtures::BuildGp2Bytes(noEndWord)},
    };
    // After each failure the last message says nothing was imported, and every count, the header
    // flags, the cc header, the 0xC5 count of 8, the modified flag and updates still match the
    // fixture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome out = ImportGp2Bytes(*doc, c.bytes);
        EXPECT_FALSE(out.ok);
        ASSERT_FALSE(out.messages.empty());
        EXPECT_NE(out.messages.back().find("nothing was imported"), std::string::npos) << out.messages.back();
        EXPECT_EQ(doc->m_trackSectorCount, 7);
        EXPECT_EQ(doc->m_pitSectorCount, 3);
        EXPECT_EQ(doc->m_ccSectorCount, 9);
        EXPECT_EQ(doc->m_cameraCount, 4);
        EXPECT_EQ(doc->m_cameraWordCount, 19);
        EXPECT_EQ(doc->m_ccLineHeader.startY, -99);
        EXPECT_EQ(doc->m_trackHeader.flags, kFlagCameras19Words | kFlagFarView8Args);
        EXPECT_EQ(doc->Commands().ArgumentCount(0xC5), 8);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(updates, 0);
    }
    // A file that does not exist fails with the open message alone.
    Outcome missing = ImportGp2File(*doc, (std::filesystem::path(QUILL_BINARY_DIR) / "no such.dat").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages, std::vector<std::string>{"Failed to open a file"});
}

TEST_F(Gp2Import, ListsPastTheCapacitiesAreCutWithAMessage) {
    Gp2FileSpec spec = fixtures::MinimalGp2Spec();
    spec.trackItems.clear();
    spec.trackItems.push_back(Cmd(0x86));
    // Sector lengths cycle from 1 to 200; the last one kept, index 499, has length 1 + 499 % 200 =
    // 100.
    for (int i = 0; i < 505; ++i) spec.trackItems.push_back(Sector(uint8_t(1 + i % 200)));
    spec.pitItems.clear();
    // 103 commands with args[0] 0 to 102 go into one pit sector; the first 100 are kept, so the
    // last kept has args[0] 99.
    for (int i = 0; i < 103; ++i) spec.pitItems.push_back(Cmd(0x9B, {uint16_t(i)}));
    spec.pitItems.push_back(Sector(9));
    spec.cameras.resize(301);
    Outcome out = Import(spec);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(doc->m_trackSectorCount, 500);
    EXPECT_EQ(doc->m_trackSectors[499].length, 1 + 499 % 200);
    EXPECT_EQ(doc->m_pitSectorCount, 1);
    EXPECT_EQ(doc->m_pitSectors[0].commandCount, 100);
    EXPECT_EQ(doc->m_pitSectors[0].commands[99].args[0], 99);
    EXPECT_EQ(doc->m_pitSectors[0].length, 9);
    EXPECT_EQ(doc->m_cameraCount, 300);
    // One message per cut, in the order tracks, pit commands, cameras.
    EXPECT_EQ(out.messages,
              (std::vector<std::string>{
                  "The GP2 track list holds more than 500 sectors; the rest were dropped.",
                  "A sector of the GP2 pit list has more than 100 commands; the rest were dropped.",
                  "The GP2 file holds more than 300 cameras; the rest were dropped.",
              }));
}

TEST_F(Gp2Import, AnImportedTrackSavesAndReadsBackWithItsCamerasAndCommands) {
    // A GP3 header with 19-word cameras, a GP2 file whose flags also claim them,
    // and a far-view section whose GP2 count (7) differs from the GP3 one (8).
    Gp2FileSpec spec =
        WithTrackCommands({Cmd(0xC5, {0, 1, 2, 3, 4, 5, 6}), Cmd(0xCB, {0, 7, 8, 9, 10}),
                           Cmd(0xB8, {0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), Cmd(0x8A)});
    // 0x0240 has both the camera bit and 0x0200. The import drops 0x0040, as 0x0F42 became 0x0F02
    // in the flags test, so the reopened file still has 16-word cameras.
    spec.trackHeader.flags = 0x0240;
    ASSERT_TRUE(Import(spec).ok);
    doc->m_trackHeader.kerbColourCount = 4;  // a list that starts with a command reads back either way

    // A second document with its own settings store reopens the saved file, so the file is all the
    // two share.
    const std::string path = (std::filesystem::path(QUILL_BINARY_DIR) / "test_gp2_import_saved.dat").string();
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);
    MemorySettingsStore otherSettings;
    auto back = std::make_unique<CQuillandrixDoc>(otherSettings);
    back->OnNewDocument();
    Outcome opened = back->OnOpenDocument(path);
    ASSERT_TRUE(opened.ok);

    EXPECT_EQ(back->m_cameraWordCount, 16);
    ASSERT_EQ(back->m_cameraCount, doc->m_cameraCount);
    for (int c = 0; c < doc->m_cameraCount; ++c)
        for (int w = 0; w < 16; ++w) EXPECT_EQ(back->m_cameras[c].words[w], doc->m_cameras[c].words[w]);
    ASSERT_EQ(back->m_trackSectorCount, doc->m_trackSectorCount);
    const TrackSector& saved = doc->m_trackSectors[0];
    const TrackSector& read = back->m_trackSectors[0];
    // 0x8A is removed on import, leaving three commands: 0xC5, the 0xCB kerb now 0xCA, and the
    // 0xB8 ribbon now 0xEE.
    ASSERT_EQ(read.commandCount, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.commands[i].code, saved.commands[i].code);
        // Only as many arguments as the reopened document's catalogue counts for each code are
        // compared.
        int n = back->Commands().ArgumentCount(read.commands[i].code);
        for (int a = 0; a < n; ++a) EXPECT_EQ(read.commands[i].args[a], saved.commands[i].args[a]) << a;
    }
    // The ribbon names slot 2, so the first of its twelve words, 1, lands at args[1 + 2 * 2] =
    // args[5].
    EXPECT_EQ(read.commands[2].code, 0xEE);
    EXPECT_EQ(read.commands[2].args[5], 1);
    ASSERT_EQ(back->m_pitSectorCount, doc->m_pitSectorCount);
    EXPECT_EQ(back->m_ccSectorCount, doc->m_ccSectorCount);
}

TEST(Gp2RibbonSwitch, Remapping) {
    // 0x35 to 0x355 is the value the 0xB9 case of the conversion test expects.
    const std::pair<uint16_t, uint16_t> cases[] = {
        {0x35, 0x355}, {0x00, 0x000}, {0x0F, 0x0FF}, {0x10, 0x100}, {0x20, 0x200}, {0xFFC3, 0x033},
    };
    for (auto [gp2, gp3] : cases) EXPECT_EQ(RemapGp2RibbonSwitch(gp2), gp3) << gp2;
}

}  // namespace
}  // namespace quill
