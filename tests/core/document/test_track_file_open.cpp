// Opening a track file from disk through the document: the companion ".inf"
// file, the stock circuits, and what a failed open leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/track_file_builder.h"
#include "track_compare_support.h"
#include "track_read_support.h"

namespace quill {
namespace {

using namespace fixtures;
using testing_support::Info;
using InfoPairs = std::vector<std::pair<std::string, std::string>>;

class TrackFileOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder named after the test, and anything left there by an
        // earlier run is removed first, so files from one test never reach another.
        m_dir =
            std::filesystem::temp_directory_path() /
            ("quill_open_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The document keeps its settings in memory, and OnNewDocument gives it a starting state
        // before the first open.
        m_doc = std::make_unique<CQuillandrixDoc>(m_settings);
        m_doc->OnNewDocument();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the bytes into the test's folder and returns the full path. A failed write is
    // recorded as a nonfatal failure, and the path is still returned, so the open that follows
    // fails on its own.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::string path = (m_dir / name).string();
        EXPECT_TRUE(WriteBytesToFile(path, bytes));
        return path;
    }

    // Starts from the minimal spec and drops the information text, the history and the writer
    // trailer. That leaves the file's checksum word to decide which stock row, if any, applies.
    static TrackFileSpec StockSpec(uint32_t checksumWord) {
        TrackFileSpec spec = MinimalTrackSpec();
        spec.info.reset();
        spec.history.reset();
        spec.writerTrailer = false;
        spec.checksumWord = checksumWord;
        return spec;
    }

    std::filesystem::path m_dir;
    MemorySettingsStore m_settings;
    std::unique_ptr<CQuillandrixDoc> m_doc;
};

// Holds an unknown key and two Author entries; the unmatched stock case below expects "Second", so
// the later duplicate wins. Desc is expected empty in every case, so that key is never taken from
// the companion.
const InfoPairs kCompanion = {{"Year", "1999"},       {"Bogus", "x"},           {"Author", "First"},
                              {"Created", "Someone"}, {"LengthMeters", "4321"}, {"Author", "Second"},
                              {"Desc", "from inf"}};

// The minimal spec carries its own information text. Year and LengthMeters come out empty, so none
// of the companion's keys are read when the file has such a text.
TEST_F(TrackFileOpen, InformationTextOverridesTheCompanionFile) {
    std::string path = Write("circuit.dat", BuildTrackBytes(MinimalTrackSpec()));
    Write("circuit.inf", InfoTextBytes("anything", kCompanion));
    Outcome outcome = m_doc->OnOpenDocument(path);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(Info(*m_doc, "Name"), "Testring");
    EXPECT_EQ(Info(*m_doc, "Author"), "A. Tester");
    EXPECT_EQ(Info(*m_doc, "Year"), "");
    EXPECT_EQ(Info(*m_doc, "LengthMeters"), "");
}

TEST_F(TrackFileOpen, StockCircuitsTakeTheirValuesFromTheTable) {
    struct Case {
        uint32_t checksum;
        const char* name;
        const char* slot;
        const char* laps;
        const char* author;   // the companion's when no row matches
        const char* created;  // likewise
    };
    // The first two checksums match table rows; 0x12345678 matches none and gives Name "Unknown",
    // Slot 0 and 100 laps. Year is 1998 from a row and 1999 from the companion otherwise, and
    // LengthMeters 4321 comes from the companion in all three cases.
    const Case cases[] = {{0xED4211DE, "Melbourne", "0", "58", "Microprose", ""},
                          {0xA402ACBF, "Suzuka", "15", "51", "Microprose", ""},
                          {0x12345678, "Unknown", "0", "100", "Second", "Someone"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each iteration overwrites the same two files and reopens the same document, so every
        // case is also an open over the previous one.
        std::string path = Write("stock.dat", BuildTrackBytes(StockSpec(k.checksum)));
        Write("stock.inf", InfoTextBytes("x", kCompanion));
        Outcome outcome = m_doc->OnOpenDocument(path);
        ASSERT_TRUE(outcome.ok);
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(m_doc->m_fileChecksum, k.checksum);
        EXPECT_EQ(Info(*m_doc, "Name"), k.name);
        EXPECT_EQ(Info(*m_doc, "Slot"), k.slot);
        EXPECT_EQ(Info(*m_doc, "Laps"), k.laps);
        EXPECT_EQ(Info(*m_doc, "Author"), k.author);
        EXPECT_EQ(Info(*m_doc, "Created"), k.created);
        EXPECT_EQ(Info(*m_doc, "Year"), k.checksum == 0x12345678 ? "1999" : "1998");
        EXPECT_EQ(Info(*m_doc, "LengthMeters"), "4321");
        EXPECT_EQ(Info(*m_doc, "Desc"), "");
        // These three values are the same whether or not a row matched.
        EXPECT_EQ(Info(*m_doc, "Tyre"), "25000");
        EXPECT_EQ(Info(*m_doc, "LapRecord"), "None Entered");
        EXPECT_EQ(Info(*m_doc, "Split1"), "0x0");
        EXPECT_EQ(m_doc->m_historyCount, 0);
    }
}

TEST_F(TrackFileOpen, AFailedOpenLeavesThePreviousDocumentAsItWas) {
    std::string good = Write("good.dat", BuildTrackBytes(MinimalTrackSpec()));
    ASSERT_TRUE(m_doc->OnOpenDocument(good).ok);
    m_doc->SetModifiedFlag(true);

    TrackFileSpec damaged = MinimalTrackSpec();
    // The spec gives five sectors and a jam count of three. The checksum offset of 32 lets the
    // reader run on until the cut, and dropping four bytes from the end makes the read fail.
    damaged.trackItems = {Cmd(0x86), Sector(1), Sector(2), Sector(3), Sector(4), Sector(5)};
    damaged.jamCountOverride = 3;  // the file ends inside the second name
    damaged.info.reset();
    damaged.history.reset();
    damaged.writerTrailer = false;
    damaged.checksumOffsetOverride = 32;
    std::vector<uint8_t> bytes = BuildTrackBytes(damaged);
    bytes.resize(bytes.size() - 4);
    Outcome outcome = m_doc->OnOpenDocument(Write("bad.dat", bytes));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"File reading error!\nTilt!"});

    // A path that does not exist fails with a different message from a damaged file.
    Outcome missing = m_doc->OnOpenDocument((m_dir / "none.dat").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages, std::vector<std::string>{"Failed to open a file"});

    // Two failed opens in a row still leave the good file's path, its counts, its information and
    // the modified flag that was set by hand.
    EXPECT_EQ(m_doc->GetPathName(), good);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->m_trackSectorCount, 3);
    EXPECT_EQ(m_doc->m_jamCount, 1);
    EXPECT_EQ(m_doc->m_historyCount, 4);
    EXPECT_EQ(Info(*m_doc, "Name"), "Testring");
}

TEST_F(TrackFileOpen, ASuccessfulOpenReplacesTrackStateAndClearsAMissingHistory) {
    ASSERT_TRUE(m_doc->OnOpenDocument(Write("a.dat", BuildTrackBytes(MinimalTrackSpec()))).ok);
    ASSERT_EQ(m_doc->m_historyCount, 4);
    // Nonzero selection and loaded-jam counts, plus the modified flag, are set here so the next
    // successful open can be seen to reset all three.
    m_doc->m_selectionCount = 2;
    m_doc->m_jamsLoaded = 1;
    m_doc->SetModifiedFlag(true);

    // A stock file with no history, so the history count must fall from 4 to 0 and not keep the
    // old strings. Its flags select eight arguments for 0xC5, and Commands() must follow the newly
    // loaded header.
    TrackFileSpec flagged = StockSpec(0);
    flagged.trackHeader.flags = kFlagFarView8Args;
    std::string path = Write("b.dat", BuildTrackBytes(flagged));
    ASSERT_TRUE(m_doc->OnOpenDocument(path).ok);
    EXPECT_EQ(m_doc->m_historyCount, 0);
    EXPECT_EQ(m_doc->GetPathName(), path);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->m_selectionCount, 0);
    EXPECT_EQ(m_doc->m_jamsLoaded, 0);
    EXPECT_EQ(m_doc->Commands().ArgumentCount(0xC5), 8);
}

// Opening takes over what was read as far as the counts reach; the result
// must equal a read into a fresh record, whatever the document held before.
TEST_F(TrackFileOpen, OpeningOverAnotherTrackGivesTheSameTrackAsAFreshRead) {
    TrackFileSpec first = MaximalTrackSpec();
    // The extra command sits after the last sector. A later, smaller file must not inherit it.
    first.trackItems.push_back(Cmd(0x85, {9, 9, 9}));  // stale commands in the slot after the last sector
    ASSERT_TRUE(m_doc->OnOpenDocument(Write("first.dat", BuildTrackBytes(first))).ok);

    TrackFileSpec second = MinimalTrackSpec();
    // The second file differs from the first in camera width, magic data and bumps, so every such
    // section is replaced and none is merged.
    second.trackHeader.flags = kFlagCameras19Words;
    second.magic = MagicData{};
    second.bumps = {{3, 4}};
    std::vector<uint8_t> bytes = BuildTrackBytes(second);
    ASSERT_TRUE(m_doc->OnOpenDocument(Write("second.dat", bytes)).ok);
    // The same bytes read into a new record; any difference in the document comes from what it
    // held before.
    auto fresh = testing_support::ReadBytes(bytes);
    ASSERT_TRUE(fresh.outcome.ok);
    testing_support::ExpectSameTrack(*m_doc, *fresh.track);
    EXPECT_EQ(m_doc->m_fileChecksum, fresh.track->m_fileChecksum);
    EXPECT_EQ(m_doc->m_sectionOffsets.pitLaneOffset, fresh.track->m_sectionOffsets.pitLaneOffset);
    EXPECT_EQ(m_doc->m_objectShapes[1].fileOffset, fresh.track->m_objectShapes[1].fileOffset);
    EXPECT_EQ(m_doc->m_historyCount, 4);
    EXPECT_EQ(m_doc->m_history[2], "A. Tester");
    // Slot 152 lies above any jam count read here, so it holds a built-in default name after the
    // reopen.
    EXPECT_STREQ(m_doc->m_jamFiles[152], "gp3jams\\genjam\\farcrwdb.jam");
}

// A file with 16-word cameras leaves words 16 to 18 of the records as they were.
TEST_F(TrackFileOpen, SixteenWordCamerasKeepTheRestOfTheRecord) {
    TrackFileSpec wide = MinimalTrackSpec();
    wide.trackHeader.flags = kFlagCameras19Words;
    ASSERT_TRUE(m_doc->OnOpenDocument(Write("wide.dat", BuildTrackBytes(wide))).ok);
    TrackFileSpec narrow = MinimalTrackSpec();
    // Only the 16 words in the file are replaced: word 1 takes the new 999, while word 18 keeps
    // the 118 that the 19-word file put there.
    for (Camera& c : narrow.cameras) c.words[1] = 999;
    ASSERT_TRUE(m_doc->OnOpenDocument(Write("narrow.dat", BuildTrackBytes(narrow))).ok);
    EXPECT_EQ(m_doc->m_cameras[0].words[1], 999);
    EXPECT_EQ(m_doc->m_cameras[0].words[18], 118);
}

// The last three characters are counted as UTF-8 characters, not bytes, and are replaced with
// "inf". A name shorter than three characters gives an empty path.
TEST(CompanionInfoPath, ReplacesTheLastThreeCharacters) {
    EXPECT_EQ(CompanionInfoPath("dir/track.dat"), "dir/track.inf");
    EXPECT_EQ(CompanionInfoPath("TRACK.DAT"), "TRACK.inf");
    // The characters are a, b and é (two bytes), so all three are replaced and only "inf" remains.
    EXPECT_EQ(CompanionInfoPath("ab\xC3\xA9"), "inf");  // three characters, four bytes
    EXPECT_EQ(CompanionInfoPath("ab"), "");
    // The rule stays within the file name: a short name has no companion.
    EXPECT_EQ(CompanionInfoPath("save/a"), "");
    EXPECT_EQ(CompanionInfoPath("save/ab"), "");
    // The é belongs to the folder, not the name, so the name "ab" is still too short.
    EXPECT_EQ(CompanionInfoPath("dir\xC3\xA9/ab"), "");
    // With a three-character name after the slash, the whole name is replaced and the folder is
    // kept.
    EXPECT_EQ(CompanionInfoPath("save/abc"), "save/inf");
}

TEST_F(TrackFileOpen, ACompanionFileIsNeverLookedForOutsideTheTrackFolder) {
    // "save/a" once read "savinf" beside the folder "save".
    std::filesystem::create_directory(m_dir / "save");
    // An unmatched checksum, so any companion values that were read would show up in Author and
    // Year.
    TrackFileSpec stock = StockSpec(0x12345678);
    std::string path = Write("save/a", BuildTrackBytes(stock));
    Write("savinf", InfoTextBytes("anything", {{"Author", "Stranger"}, {"Year", "1999"}}));
    Outcome outcome = m_doc->OnOpenDocument(path);
    ASSERT_TRUE(outcome.ok);
    // Both are empty, so "savinf" beside the folder was not read.
    EXPECT_EQ(Info(*m_doc, "Author"), "");
    EXPECT_EQ(Info(*m_doc, "Year"), "");
}

}  // namespace
}  // namespace quill
