// Recovery copies: the record's text, a copy that reads back as the document
// without changing it, and the folder's sessions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/document/edit_path.h"
#include "core/document/recovery_folder.h"
#include "core/document/sample_circuit.h"
#include "core/document/track_file_writer.h"
#include "fixtures/test_document.h"
#include "track_compare_support.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

// Named from the random seed and the test name so tests do not share it; it is emptied on
// construction and removed on destruction.
struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("quill_recovery_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(RecoveryRecord, TextReadsBackWhateverThePathHolds) {
    RecoveryRecord r;
    // The path holds a space, a newline and a backslash, so the record text must escape them for
    // the parse to give the same string back.
    r.originalPath = "/home/a b/odd\nname\\x=1.dat";
    r.savedAt = 1765700000;
    r.lastStep = "Track Sector 12";
    // A negative modified time wider than 32 bits checks that the number is read back in full.
    r.original = {true, 4096, -1234567890123};
    const auto back = ParseRecoveryRecord(RecoveryRecordText(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->originalPath, r.originalPath);
    EXPECT_EQ(back->savedAt, r.savedAt);
    EXPECT_EQ(back->lastStep, r.lastStep);
    EXPECT_EQ(back->original, r.original);

    // A default record, with no path and no original file, must round-trip too.
    RecoveryRecord untitled;
    const auto empty = ParseRecoveryRecord(RecoveryRecordText(untitled));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->originalPath, "");
    EXPECT_FALSE(empty->original.exists);
}

TEST(RecoveryRecord, DamagedTextIsRefused) {
    const std::string good = RecoveryRecordText(RecoveryRecord{"/t.dat", 5, "Delete Sector", {true, 1, 2}});
    // Refused inputs: empty text, text with no fields, a record cut in half, a path with a
    // backslash sequence the parser does not accept, and a non-numeric time.
    for (const std::string& bad : {std::string(), std::string("garbage"), good.substr(0, good.size() / 2),
                                   std::string("path=a\\q\ntime=1\nstep=\nexists=0\nsize=0\nmodified=0\n"),
                                   std::string("path=a\ntime=x\nstep=\nexists=0\nsize=0\nmodified=0\n")})
        EXPECT_FALSE(ParseRecoveryRecord(bad)) << bad;
}

// The copy is what a save would write, reads back equal to the document, and
// taking it changes nothing: no history entry, no modified flag, no step.
TEST(RecoverySnapshot, ReadsBackAsTheDocumentAndLeavesItAlone) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    BuildSampleCircuit(doc);
    doc.SetPathName("/tracks/park.dat");
    ApplyEdit(doc, PendingEdit{"Delete Sector", EditFocus{}, [](TrackData& d) {
                                   d.m_trackSectors[3].length = 12;
                                   return Outcome{};
                               }});
    ASSERT_TRUE(doc.IsModified());
    // The same history key is used for both builds so their bytes can be compared.
    const HistoryKey key = {1, 8, 0, 64};
    const std::vector<uint8_t> before = BuildTrackFileCopy(doc, key);
    const int historyCount = doc.m_historyCount;

    // The stamp and the time 1234 are passed in and only recorded. The checks below confirm that
    // the document's history, modified flag, undo name and redo state are untouched.
    const RecoverySnapshot snapshot = TakeRecoverySnapshot(doc, FileStamp{true, 10, 20}, 1234);
    EXPECT_EQ(snapshot.record.originalPath, "/tracks/park.dat");
    EXPECT_EQ(snapshot.record.lastStep, "Delete Sector");
    EXPECT_EQ(snapshot.record.savedAt, 1234);
    EXPECT_EQ(snapshot.record.original, (FileStamp{true, 10, 20}));
    EXPECT_EQ(doc.m_historyCount, historyCount);
    EXPECT_EQ(BuildTrackFileCopy(doc, key), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoName(), "Delete Sector");
    EXPECT_FALSE(doc.CanRedo());

    TempDir dir;
    const RecoveryFolder folder(dir.path);
    ASSERT_TRUE(folder.Write("s1", snapshot).Ok());
    fixtures::TestDocument read;
    // Opening the written copy as a new document must give the same track as the edited original.
    ASSERT_TRUE(read.doc->OnOpenDocument(Utf8FromPath(folder.TrackPath("s1"))).ok);
    testing_support::ExpectSameTrack(*read.doc, doc);
}

// The autosave builds its file from a copy on another thread: the copy must
// write the bytes the document would, also after holding a larger track.
TEST(RecoverySnapshot, ACopyWritesWhatTheDocumentWould) {
    fixtures::TestDocument t, copy;
    CQuillandrixDoc& doc = *t.doc;
    // The target document is built and altered first, so CopyForRecovery must overwrite state left
    // from an earlier track rather than start from empty.
    BuildSampleCircuit(*copy.doc);
    copy.doc->m_trackHeader.flags &= uint16_t(~kFlagFarView8Args);  // it held a track with 7-word 0xC5
    BuildSampleCircuit(doc);
    ApplyEdit(doc,
              PendingEdit{"Delete Sector", EditFocus{}, [](TrackData& d) {
                              d.m_trackSectorCount = 20;
                              d.m_trackSectors[2].commandCount = 1;
                              d.m_objectShapes[0].byteLength = 8;
                              TrackSector& s = d.m_trackSectors[1];
                              s.commands[s.commandCount++] = TrackCommand{0xC5, {0, 1, 2, 3, 4, 5, 6, 7}};
                              return Outcome{};
                          }});
    doc.m_lastAuthor = "someone";
    const HistoryKey key = {1, 8, 0, 64};
    // Only after the copy does the target hold the edited track, so its plain build must match the
    // document's own build byte for byte.
    CopyForRecovery(doc, *copy.doc);
    EXPECT_EQ(copy.doc->GetPathName(), doc.GetPathName());
    EXPECT_EQ(BuildTrackFile(*copy.doc, key), BuildTrackFileCopy(doc, key));
}

TEST(RecoveryFolder, ListsReadsAndRemovesSessions) {
    TempDir dir;
    const RecoveryFolder folder(dir.path);
    EXPECT_TRUE(folder.SessionIds().empty());  // no folder yet

    fixtures::TestDocument t;
    BuildSampleCircuit(*t.doc);
    const RecoverySnapshot snapshot = TakeRecoverySnapshot(*t.doc, {}, 99);
    ASSERT_TRUE(folder.Write("a", snapshot).Ok());
    ASSERT_TRUE(folder.Write("b", snapshot).Ok());
    // Stray files: a record with bad text, a track copy with no record, a lock on its own, and an
    // unfinished save file.
    std::ofstream(folder.RecordPath("c")) << "not a record";
    std::ofstream(folder.TrackPath("d")) << "a copy without its record";
    std::ofstream(folder.LockPath("e")) << "a lock alone";
    std::ofstream(dir.path / ".a.dat.quill-save-0123456789abcdef") << "an unfinished write";
    // A session is listed if it has a record or a track copy; a lock alone and the unfinished save
    // file are not sessions.
    EXPECT_EQ(folder.SessionIds(), (std::vector<std::string>{"a", "b", "c", "d"}));

    const RecoveryFolder::Entry a = folder.Read("a");
    EXPECT_EQ(a.problem, "");
    EXPECT_EQ(a.record.savedAt, 99);
    // Each broken session stays listed and reports its own problem.
    EXPECT_EQ(folder.Read("c").problem, "The recovery copy is missing.");
    EXPECT_EQ(folder.Read("d").problem, "Its record cannot be read.");

    folder.Remove("a");
    EXPECT_EQ(folder.SessionIds(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_TRUE(fs::exists(folder.TrackPath("b")));
    // Removing a session leaves the other sessions' files and the lone lock in place.
    EXPECT_TRUE(fs::exists(folder.LockPath("e")));
}

TEST(FileStamp, FollowsSizeAndTimeAndNoticesAMissingFile) {
    TempDir dir;
    fs::create_directories(dir.path);
    const std::string path = Utf8FromPath(dir.path / "t.dat");
    EXPECT_FALSE(StampOfFile(path).exists);
    std::ofstream(path) << "abc";
    const FileStamp first = StampOfFile(path);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 3u);
    // Taking the stamp again without a change gives an equal stamp.
    EXPECT_EQ(StampOfFile(path), first);
    // Moving only the modification time by two seconds, with the size unchanged, is enough to
    // change the stamp.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    EXPECT_NE(StampOfFile(path), first);
}

}  // namespace
}  // namespace quill
