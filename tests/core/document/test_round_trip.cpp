// Reading, writing and reading again: only what a save is meant to change
// changes, the writer's own output survives another round byte for byte, and
// the edit history grows only when the author changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/document/byte_reader.h"
#include "core/document/checksum.h"
#include "core/document/file_io.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "fixtures/track_file_builder.h"
#include "track_compare_support.h"

namespace quill {
namespace {

using fixtures::Cmd;
using fixtures::TrackFileSpec;
using Strings = std::vector<std::string>;

constexpr HistoryKey kKeyA = {0x01, 0x00, 0x00, 0x00};  // rotation 1
constexpr HistoryKey kKeyB = {0xFF, 0xFF, 0xFF, 0xFF};  // rotation 7

// Parses the bytes, plus an optional companion file viewed as a span, into a fresh TrackData. A
// failed read or any reader message is recorded as a gtest failure, but the track is still
// returned so the caller's later checks run.
std::unique_ptr<TrackData> Read(const std::vector<uint8_t>& bytes,
                                const std::vector<uint8_t>* companion = nullptr) {
    auto track = std::make_unique<TrackData>();
    std::optional<std::span<const uint8_t>> comp;
    if (companion) comp = std::span<const uint8_t>(*companion);
    Outcome outcome = ReadTrackFile(bytes, comp, *track);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.messages, Strings{});
    return track;
}

// Copies only the first m_historyCount entries, so slots past the count never take part in a
// comparison.
Strings History(const TrackData& t) {
    return Strings(t.m_history.begin(), t.m_history.begin() + t.m_historyCount);
}

// One editor session: the document keeps the remembered author between files.
struct Session {
    // Declared before doc so that it is constructed first; members are built in declaration order
    // and the document is constructed from it.
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);

    // OnNewDocument runs once per session; each Open afterwards replaces only the track data.
    Session() { doc->OnNewDocument(); }
    void Open(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>* companion = nullptr) {
        auto fresh = std::make_unique<TrackData>();
        std::optional<std::span<const uint8_t>> comp;
        if (companion) comp = std::span<const uint8_t>(*companion);
        Outcome outcome = ReadTrackFile(bytes, comp, *fresh);
        // ASSERT_TRUE returns from this void method on a failed read, so the document keeps
        // whatever it held before.
        ASSERT_TRUE(outcome.ok);
        // Assigns through the TrackData base only, so whatever the document keeps outside that
        // base survives from one file to the next; the history test depends on this.
        static_cast<TrackData&>(*doc) = *fresh;
    }
    // Builds the bytes in memory without touching the disk. The checks below expect the build to
    // also leave the new history and section offsets in the document.
    std::vector<uint8_t> Save(const HistoryKey& key = kKeyA) { return BuildTrackFile(*doc, key); }
    void SetAuthor(const std::string& author) {
        // The whole fixed-size field is zeroed first because only author.size() bytes are copied:
        // the zeros end the new name and wipe any longer previous one.
        std::memset(doc->m_info[kInfoAuthor].value, 0, kInfoTextSize);
        std::memcpy(doc->m_info[kInfoAuthor].value, author.data(), author.size());
    }
};

struct NamedSpec {
    const char* name;
    TrackFileSpec spec;
};

// Six cases; the name of each labels failures through SCOPED_TRACE.
std::vector<NamedSpec> RoundTripSpecs() {
    std::vector<NamedSpec> specs;
    specs.push_back({"editor file", fixtures::MinimalTrackSpec()});

    specs.push_back({"game file, shapes out of table order", fixtures::GameLayoutTrackSpec()});
    specs.push_back({"magic, bumps, six kerb colours, long cameras", fixtures::RichTrackSpec()});

    TrackFileSpec trailing = fixtures::MinimalTrackSpec();
    trailing.trackItems.push_back(Cmd(0x86));  // after the last sector: lost on reading
    trailing.pitItems.push_back(Cmd(0x96, {2}));
    specs.push_back({"commands after the last sector", trailing});

    // With no shapes, the setups offset check below takes its n == 0 branch.
    TrackFileSpec bare = fixtures::MinimalTrackSpec();
    bare.shapes.clear();
    bare.setups.clear();
    bare.cameras.clear();
    specs.push_back({"no shapes", bare});

    specs.push_back({"largest track", fixtures::MaximalTrackSpec()});
    return specs;
}

// Read, write, read: the same records; only offsets, shape order, the
// signature, the history and the checksum fields are the save's own.
void ExpectOnlyASavesChanges(const std::vector<uint8_t>& original) {
    Session session;
    session.Open(original);
    // Snapshot of the track as read, taken before the save rewrites offsets, history and the
    // signature in the document.
    auto before = std::make_unique<TrackData>(*session.doc);
    std::vector<uint8_t> bytes = session.Save();
    auto after = Read(bytes);

    testing_support::ExpectSameTrack(*before, *after);
    // The save replaces the Created information field with the editor's signature.
    EXPECT_EQ(after->m_info[kInfoCreated].value, EditorSignature());
    EXPECT_EQ(History(*after), History(*session.doc));
    const SectionOffsets& o = after->m_sectionOffsets;
    const SectionOffsets& saved = session.doc->m_sectionOffsets;
    // std::tie compares all five offsets in one expectation, and gtest prints both tuples on a
    // mismatch.
    EXPECT_EQ(std::tie(o.checksumOffset, o.objectSetupsOffset, o.trackOffset, o.magicOffset, o.pitLaneOffset),
              std::tie(saved.checksumOffset, saved.objectSetupsOffset, saved.trackOffset, saved.magicOffset,
                       saved.pitLaneOffset));
    // The stored checksum is the file's last four bytes, so its offset plus 4 is the file size.
    EXPECT_EQ(o.checksumOffset + 4, bytes.size());
    // The value the reader stored must equal ComputeChecksum run over the whole written buffer.
    EXPECT_EQ(after->m_fileChecksum, ComputeChecksum(bytes.data(), bytes.size()).AsU32());
    // Shapes in table order, behind four zero bytes when there are any.
    const uint32_t n = after->m_objectShapeCount;
    uint32_t shapeBytes = 0;
    for (uint32_t i = 0; i < n; ++i) {
        // Even for the game-layout case, whose shapes are stored out of table order, the writer
        // must put shape i at table slot i.
        EXPECT_EQ(after->m_objectShapes[i].originalIndex, i);
        shapeBytes += after->m_objectShapes[i].byteLength;
    }
    // Shape table of 4 * n bytes at offset 32, one zero word, then the shapes back to back. For
    // example, two shapes of 100 and 60 bytes put the zero word at 40, the shapes at 44..203, and
    // the setups at 204, which is 36 + 8 + 160.
    EXPECT_EQ(o.objectSetupsOffset, n == 0 ? 32u : 36 + 4 * n + shapeBytes);
    if (n > 0) {
        EXPECT_EQ(ByteReader(bytes.data() + 32 + 4 * n, 4).U32(), 0u);
    }
    // The file ends: earlier field, zero word, final field.
    EXPECT_EQ(ByteReader(bytes.data() + bytes.size() - 8, 4).U32(), 0u);
    // An empty magic section is written with no bytes, so its offset equals the pit lane's exactly
    // when there is no magic data.
    EXPECT_EQ(o.magicOffset == o.pitLaneOffset, !before->m_hasMagicData);
}

// The writer's output, read and written again in the same session, is the
// same file; another key changes only the history block and what follows.
void ExpectTheRewriteIsStable(const std::vector<uint8_t>& original) {
    Session session;
    session.Open(original);
    const std::vector<uint8_t> first = session.Save(kKeyA);
    // Reopening the writer's own file in the same session means the remembered author already
    // matches, so the next build must not grow the history.
    session.Open(first);
    EXPECT_EQ(BuildTrackFile(*session.doc, kKeyA), first);
    // Opens again so the second build starts from the file's state rather than from whatever the
    // build just before it left in the document.
    session.Open(first);
    TrackFileLayout layout;
    // layout reports where the history block starts in the bytes produced.
    const std::vector<uint8_t> otherKey = BuildTrackFile(*session.doc, kKeyB, &layout);
    // ASSERT, not EXPECT: the std::equal below reads otherKey over a range as long as first's
    // prefix.
    ASSERT_EQ(otherKey.size(), first.size());
    EXPECT_TRUE(
        std::equal(first.begin(), first.begin() + std::ptrdiff_t(layout.historyOffset), otherKey.begin()));
    EXPECT_NE(otherKey, first);
    // The key changes the bytes but not the decoded history strings.
    EXPECT_EQ(History(*Read(otherKey)), History(*Read(first)));
}

TEST(RoundTrip, ReadWriteReadChangesOnlyWhatASaveMayChange) {
    for (const NamedSpec& c : RoundTripSpecs()) {
        SCOPED_TRACE(c.name);
        ExpectOnlyASavesChanges(fixtures::BuildTrackBytes(c.spec));
    }
}

TEST(RoundTrip, TheWritersOwnOutputSurvivesAnotherRoundByteForByte) {
    for (const NamedSpec& c : RoundTripSpecs()) {
        SCOPED_TRACE(c.name);
        ExpectTheRewriteIsStable(fixtures::BuildTrackBytes(c.spec));
    }
}

// The sample is looked for in the build directory; if it is absent, the test is skipped instead of
// failing.
TEST(RoundTrip, TheSampleCircuit) {
    std::optional<std::vector<uint8_t>> sample = ReadWholeFile(QUILL_BINARY_DIR "/samples/sample.dat");
    if (!sample) GTEST_SKIP() << "no sample circuit: build the 'sample' target";
    ExpectOnlyASavesChanges(*sample);
    ExpectTheRewriteIsStable(*sample);
}

TEST(RoundTrip, SavingAgainKeepsTheHistoryLengthAndANewAuthorAddsThree) {
    Session session;
    session.Open(fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec()));
    // The first save after start-up records the change from the empty
    // remembered author to the file's author.
    auto once = Read(session.Save());
    EXPECT_EQ(History(*once), (Strings{"QD3010", "", "", "QD3010", "Testring", "A. Tester", "QD3010"}));

    // Save, reopen, save again: the author is unchanged, so the history keeps its seven entries.
    session.Open(session.Save());
    auto twice = Read(session.Save());
    EXPECT_EQ(History(*twice), History(*once));

    // Changing only the author makes the next save grow the history from seven strings to ten.
    session.SetAuthor("B. Other");
    auto changed = Read(session.Save());
    EXPECT_EQ(History(*changed), (Strings{"QD3010", "", "", "QD3010", "", "A. Tester", "QD3010", "Testring",
                                          "B. Other", "QD3010"}));
}

TEST(RoundTrip, AStockCircuitGainsItsInformationTextWithTheSignature) {
    TrackFileSpec stock = fixtures::MinimalTrackSpec();
    // No information text, no history and no writer trailer. Only the checksum word is set, and
    // the reader is expected to supply the name from it.
    stock.info.reset();
    stock.history.reset();
    stock.writerTrailer = false;
    stock.checksumWord = 0xA402ACBF;  // the game's Suzuka
    Session session;
    session.Open(fixtures::BuildTrackBytes(stock));
    ASSERT_EQ(session.doc->InfoValue(kInfoName), "Suzuka");
    std::vector<uint8_t> bytes = session.Save();
    // The whole file is searched as text for the information block, which now carries the
    // signature in its Created field.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(
        text.find("#GP3INFO|Name|Suzuka|Country|Japan|Created|" + EditorSignature() + "|Author|Microprose|"),
        std::string::npos);
    auto after = Read(bytes);
    // Slot and laps come back from the reread file although the spec never set them.
    EXPECT_EQ(std::string(after->m_info[kInfoSlot].value), "15");
    EXPECT_EQ(std::string(after->m_info[kInfoLaps].value), "51");
}

TEST(RoundTrip, AFirstSectorWithoutCommandsIsWrittenAsItIsButWarnedAbout) {
    Session session;
    session.Open(fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec()));
    session.doc->m_trackSectors[0].commandCount = 0;  // the list now begins with sector 0
    EXPECT_NE(KerbColourWarning(*session.doc), "");
    std::vector<uint8_t> bytes = session.Save();
    auto track = std::make_unique<TrackData>();
    // The result is deliberately ignored, because this file is expected to read back wrongly.
    ReadTrackFile(bytes, std::nullopt, *track);
    // Why the warning exists: the reader takes the sector's length for a colour.
    EXPECT_EQ(track->m_trackHeader.kerbColourCount, 5);
    EXPECT_EQ(track->m_trackHeader.kerbColours[4], 20);
}

// Saving through the disk: the previous file is replaced in one step or not
// at all, and a failed save leaves the document as it was.
struct SaveToDisk : ::testing::Test {
    std::filesystem::path dir;
    std::string path;
    Session session;
    // Six bytes that are not a track file, so any change to the file on disk is easy to detect.
    const std::vector<uint8_t> oldBytes = {'o', 'l', 'd', 0, 1, 2};

    SaveToDisk() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A random number and the test name keep each test in its own folder.
        dir = std::filesystem::temp_directory_path() /
              ("quill_save_" + std::to_string(std::rand()) + "_" + test->name());
        std::filesystem::create_directories(dir);
        path = Utf8FromPath(dir / "track.dat");
        EXPECT_TRUE(fixtures::WriteBytesToFile(path, oldBytes));
        session.Open(fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec()));
        // Set so the tests can see a successful save clear it, and a failed one leave it set.
        session.doc->SetModifiedFlag(true);
    }
    ~SaveToDisk() override {
        std::error_code ec;
        // Owner permissions are restored first, because one test makes the folder unwritable and
        // remove_all would then fail. Errors are collected in ec and ignored.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    // Lists the folder's file names; the tests expect only track.dat, so a leftover temporary file
    // shows up here.
    Strings Entries() const {
        Strings names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(Utf8FromPath(entry.path().filename()));
        return names;
    }
    // What a save changes in the document, to see that a failed one did not.
    std::string SaveState() const {
        const CQuillandrixDoc& d = *session.doc;
        std::string state =
            d.InfoValue(kInfoCreated) + "|" + d.m_lastAuthor + "|" + std::to_string(d.m_historyCount) + "|" +
            std::to_string(d.m_sectionOffsets.checksumOffset) + "|" +
            std::to_string(d.m_objectShapes[0].fileOffset) + "|" + std::to_string(d.IsModified());
        // The loop appends every history string too, so a failed save that changed any of them
        // alters the state text.
        for (int i = 0; i < d.m_historyCount; ++i) state += "|" + d.m_history[size_t(i)];
        return state;
    }
};

TEST_F(SaveToDisk, ASaveReplacesTheFileAndClearsTheModifiedFlag) {
    Outcome outcome = session.doc->OnSaveDocument(path);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.messages, Strings{});
    EXPECT_FALSE(session.doc->IsModified());
    EXPECT_EQ(session.doc->GetPathName(), path);
    EXPECT_EQ(Entries(), Strings{"track.dat"});

    std::optional<std::vector<uint8_t>> saved = ReadWholeFile(path);
    ASSERT_TRUE(saved && saved->size() > 12);
    // The document's checksum must equal the last four bytes actually on disk.
    EXPECT_EQ(session.doc->m_fileChecksum, ByteReader(saved->data() + saved->size() - 4, 4).U32());
    auto before = std::make_unique<TrackData>(*session.doc);
    // Reading the saved file back must give the same track as the snapshot taken just before.
    ASSERT_TRUE(session.doc->OnOpenDocument(path).ok);
    testing_support::ExpectSameTrack(*before, *session.doc);

    // A first sector without commands still saves; the only message returned is the kerb colour
    // warning.
    session.doc->m_trackSectors[0].commandCount = 0;
    outcome = session.doc->OnSaveDocument(path);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.messages, Strings{KerbColourWarning(*session.doc)});
}

TEST_F(SaveToDisk, AFailedWriteLeavesThePreviousFileAndTheDocument) {
    const std::string state = SaveState();
    for (long long failAfter : {0LL, 100LL}) {
        // 0 makes the first write fail and 100 fails the write partway through. The hook is reset
        // to -1 right after the save, before any expectation, so a failed check cannot leave it
        // armed for later saves.
        testing_hooks::g_failWriteAfterBytes = failAfter;
        Outcome outcome = session.doc->OnSaveDocument(path);
        testing_hooks::g_failWriteAfterBytes = -1;
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(
            outcome.messages,
            Strings{"Failed to write the file; the file on disk is unchanged (No space left on device)"});
        // The previous six bytes must still be on disk, and no partial file may be left beside
        // them.
        EXPECT_EQ(ReadWholeFile(path), oldBytes);
        EXPECT_EQ(Entries(), Strings{"track.dat"});
        EXPECT_EQ(SaveState(), state);
    }
}

#ifndef _WIN32
TEST_F(SaveToDisk, AnUnwritableFolderLeavesThePreviousFileAndTheDocument) {
    // Removes write permission from the folder for everyone and keeps only read and search, so
    // nothing new can be created there.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                 std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Adds read permission on the file for other users, alongside what it already had.
    std::filesystem::permissions(path, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    const std::string state = SaveState();
    // The superuser writes anywhere: it saves as an ordinary user, in a child
    // process.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(3);
            Outcome outcome = session.doc->OnSaveDocument(path);
            // The folder cannot even be searched by this user.
            bool right = !outcome.ok &&
                         outcome.messages ==
                             Strings{"Not saved: \"" + path + "\" cannot be reached (Permission denied)"} &&
                         SaveState() == state;
            std::_Exit(right ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Back in the parent: the file and the folder listing are checked after the child has exited.
    EXPECT_EQ(ReadWholeFile(path), oldBytes);
    EXPECT_EQ(Entries(), Strings{"track.dat"});
}
#endif

}  // namespace
}  // namespace quill
