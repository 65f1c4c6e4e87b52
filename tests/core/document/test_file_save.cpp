// Saving over a file keeps what the file is: links, mode, owner, hard links;
// it refuses what cannot be saved over, asks about read-only files, falls
// back to writing in place where no new file can take the target's place,
// and removes nothing but its own temporary file. Real files in a temporary
// folder; the cases that need an ordinary user run in a child as "nobody".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/document/file_io.h"
#include "core/document/file_system.h"
#include "core/document/save_journal.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const Bytes kOld = {'o', 'l', 'd', 0, 1, 2};
const Bytes kNew = {'n', 'e', 'w', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'};

struct FileSave : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        std::random_device random;
        dir = fs::temp_directory_path() / ("quill_file_save_" + std::to_string(random()));
        fs::create_directories(dir);
        // Wide open, so that a child saving as an ordinary user reaches it.
        fs::permissions(dir, fs::perms::all);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return Utf8FromPath(dir / name); }
    void Write(const std::string& name, const Bytes& bytes) const {
        ASSERT_TRUE(fixtures::WriteBytesToFile(Path(name), bytes));
    }
    Bytes Read(const std::string& name) const { return ReadWholeFile(Path(name)).value_or(Bytes{}); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(Utf8FromPath(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileSave, ALinkStaysALinkAndItsTargetIsSaved) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows; hard links are tested there";
#endif
    fs::create_directory(dir / "real");
    Write("real/track.dat", kOld);
    fs::create_symlink("real/track.dat", dir / "first");  // relative, through a chain of two
    fs::create_symlink(dir / "first", dir / "second");
    ASSERT_TRUE(WriteFileAtomically(Path("second"), kNew).Ok());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "second")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "first")));
    EXPECT_EQ(Read("real/track.dat"), kNew);

    // A dangling link gets its file where it points.
    fs::create_symlink("real/new.dat", dir / "dangling");
    ASSERT_TRUE(WriteFileAtomically(Path("dangling"), kNew).Ok());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "dangling")));
    EXPECT_EQ(Read("real/new.dat"), kNew);
}

TEST_F(FileSave, ALongLegalNameSaves) {
    // The longest name the folder takes: a temporary name of its own length
    // plus a mark would not fit.
    const std::string name(255, 'n');
    Write(name, kOld);
    WriteReport report = WriteFileAtomically(Path(name), kNew);
    EXPECT_TRUE(report.Ok()) << report.message;
    EXPECT_EQ(Read(name), kNew);
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

TEST_F(FileSave, OnlyItsOwnTemporaryFileIsEverRemoved) {
    // Names a user may give and the old temporary names alike stay.
    const std::vector<std::string> others = {"track.dat.quill-save-notes.txt", "track.dat.quill-save-123456",
                                             ".track.dat.quill-save-0123456789abcdef"};
    for (const std::string& name : others) Write(name, kOld);
    Write("track.dat", kOld);
    ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kNew).Ok());
    std::vector<std::string> expected = others;
    expected.push_back("track.dat");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);

    testing_hooks::g_failWriteAfterBytes = 3;
    WriteReport failed = WriteFileAtomically(Path("track.dat"), kOld);
    testing_hooks::g_failWriteAfterBytes = -1;
    EXPECT_EQ(failed.result, WriteResult::WriteFailed);
    EXPECT_EQ(Read("track.dat"), kNew);
    EXPECT_EQ(Entries(), expected);
    for (const std::string& name : others) EXPECT_EQ(Read(name), kOld) << name;
}

TEST_F(FileSave, AMissingFolderCannotBeSavedInto) {
    WriteReport report = WriteFileAtomically(Path("no such folder/track.dat"), kNew);
    EXPECT_EQ(report.result, WriteResult::CannotCreate);
    EXPECT_EQ(report.message, "Failed to open a file");
}

#ifndef _WIN32

mode_t Mode(const fs::path& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct stat Stat(const fs::path& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Runs body in a child as the ordinary user "nobody" (uid and gid 65534)
// when the test runs as the superuser, who may write anything; the child's
// exit status is body's verdict.
void AsOrdinaryUser(const std::function<bool()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(FileSave, TheModeAndTheOwnerStay) {
    for (mode_t mode : {0600, 0640, 0755, 0604}) {
        Write("track.dat", kOld);
        ASSERT_EQ(chmod(Path("track.dat").c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kNew).Ok());
        EXPECT_EQ(Mode(dir / "track.dat"), mode);
        EXPECT_EQ(Read("track.dat"), kNew);
    }
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    ASSERT_EQ(chown(Path("track.dat").c_str(), 65534, 65534), 0);
    ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kOld).Ok());
    EXPECT_EQ(Stat(dir / "track.dat").st_uid, 65534u);
    EXPECT_EQ(Stat(dir / "track.dat").st_gid, 65534u);
}

TEST_F(FileSave, AFileOfAnotherOwnerIsWrittenInPlaceAndKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
    Write("shared.dat", kOld);
    ASSERT_EQ(chmod(Path("shared.dat").c_str(), 0666), 0);
    AsOrdinaryUser([&] { return WriteFileAtomically(Path("shared.dat"), kNew).Ok(); });
    EXPECT_EQ(Read("shared.dat"), kNew);
    EXPECT_EQ(Stat(dir / "shared.dat").st_uid, 0u);
    EXPECT_EQ(Mode(dir / "shared.dat"), 0666u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"shared.dat"});
}

TEST_F(FileSave, AnythingButARegularFileIsRefused) {
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/null", dir / "null");
    for (const char* name : {"pipe", "folder", "null"}) {
        WriteReport report = WriteFileAtomically(Path(name), kNew);
        EXPECT_EQ(report.result, WriteResult::Refused) << name;
        EXPECT_EQ(report.message, "Not saved: \"" + Path(name) + "\" is not a regular file.");
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "null")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileSave, AReadOnlyFileIsSavedOverOnlyWhenAllowed) {
    Write("track.dat", kOld);
    ASSERT_EQ(chmod(Path("track.dat").c_str(), 0444), 0);
    fs::create_symlink("track.dat", dir / "link");
    EXPECT_TRUE(IsReadOnlyFile(Path("track.dat")));
    EXPECT_TRUE(IsReadOnlyFile(Path("link")));
    WriteReport refused = WriteFileAtomically(Path("track.dat"), kNew);
    EXPECT_EQ(refused.result, WriteResult::ReadOnly);
    EXPECT_EQ(refused.message, "Not saved: \"" + Path("track.dat") + "\" is read-only.");
    EXPECT_EQ(Read("track.dat"), kOld);

    ASSERT_TRUE(WriteFileAtomically(Path("link"), kNew, WriteOptions{true}).Ok());
    EXPECT_EQ(Read("track.dat"), kNew);
    EXPECT_EQ(Mode(dir / "track.dat"), 0444u);
    ASSERT_EQ(chmod(Path("track.dat").c_str(), 0644), 0);
    EXPECT_FALSE(IsReadOnlyFile(Path("track.dat")));
    EXPECT_FALSE(IsReadOnlyFile(Path("missing.dat")));
}

TEST_F(FileSave, HardLinksStayJoined) {
    Write("track.dat", kOld);
    fs::create_hard_link(dir / "track.dat", dir / "backup.dat");
    ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kNew).Ok());
    EXPECT_EQ(Read("backup.dat"), kNew);
    EXPECT_EQ(fs::hard_link_count(dir / "track.dat"), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"backup.dat", "track.dat"}));

    // A failed write in place puts the old contents back.
    const Bytes longer(5000, 0x5A);
    testing_hooks::g_failWriteAfterBytes = 4000;
    WriteReport failed = WriteFileAtomically(Path("track.dat"), longer);
    testing_hooks::g_failWriteAfterBytes = -1;
    EXPECT_EQ(failed.result, WriteResult::WriteFailed);
    EXPECT_EQ(failed.message.rfind("Failed to write the file; the file on disk is unchanged", 0), 0u)
        << failed.message;
    EXPECT_EQ(Read("backup.dat"), kNew);
}

// What a save in place killed at each of its stages leaves, settled as the
// next open or save settles it: a torn copy goes (the target was not yet
// touched), an old or new target stays, a torn target gets its old bytes
// back, which every name of the file then shows.
TEST_F(FileSave, AnInterruptedSaveInPlaceIsSettledFromItsCopy) {
    const Bytes longer(5000, 0x5A);
    Bytes torn = longer;
    std::copy(kOld.begin(), kOld.end(), torn.begin());
    const fs::path target = dir / "track.dat";
    struct Case {
        const char* name;
        Bytes target;
        bool tornCopy;
        Bytes settled;
        bool reported;
    };
    const Case cases[] = {
        {"torn copy", kOld, true, kOld, false},
        {"old file", kOld, false, kOld, false},
        {"new file", longer, false, longer, false},
        {"torn file", torn, false, kOld, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("track.dat", c.target);
        fs::create_hard_link(target, dir / "second.dat");
        std::error_code ec;
        ASSERT_TRUE(WriteSaveJournal(target, fsys::Inspect(target), kOld, longer, ec)) << ec.message();
        if (c.tornCopy) fs::resize_file(SaveJournalPath(target), fs::file_size(SaveJournalPath(target)) - 1);
        const std::string message = RestoreInterruptedSave(Path("track.dat"));
        EXPECT_EQ(!message.empty(), c.reported) << message;
        EXPECT_EQ(Read("track.dat"), c.settled);
        EXPECT_EQ(Read("second.dat"), c.settled);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"second.dat", "track.dat"}));
        fs::remove(dir / "second.dat");
    }
    // A save finds the copy of an earlier one settled, and leaves none.
    Write("track.dat", torn);
    fs::create_hard_link(target, dir / "second.dat");
    std::error_code ec;
    ASSERT_TRUE(WriteSaveJournal(target, fsys::Inspect(target), kOld, longer, ec));
    EXPECT_EQ(fs::status(SaveJournalPath(target)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kNew).Ok());
    EXPECT_EQ(Read("second.dat"), kNew);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"second.dat", "track.dat"}));
}

TEST_F(FileSave, AFolderThatTakesNoNewFileIsWrittenInPlaceOrRefusedWithTheReason) {
    fs::create_directory(dir / "locked");
    Write("locked/track.dat", kOld);
    Write("locked/fixed.dat", kOld);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Path("locked/track.dat").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(Path("locked/fixed.dat").c_str(), 0444), 0);
    ASSERT_EQ(chmod(Path("locked").c_str(), 0555), 0);
    AsOrdinaryUser([&] {
        WriteReport inPlace = WriteFileAtomically(Path("locked/track.dat"), kNew);
        WriteReport neither = WriteFileAtomically(Path("locked/fixed.dat"), kNew, WriteOptions{true});
        WriteReport fresh = WriteFileAtomically(Path("locked/new.dat"), kNew);
        return inPlace.Ok() && neither.result == WriteResult::Refused &&
               neither.message == "Not saved: neither \"" + Path("locked/fixed.dat") +
                                      "\" nor its folder may be written by you." &&
               fresh.result == WriteResult::Refused &&
               fresh.message ==
                   "Not saved: the folder of \"" + Path("locked/new.dat") + "\" does not allow new files.";
    });
    EXPECT_EQ(Read("locked/track.dat"), kNew);
    EXPECT_EQ(Read("locked/fixed.dat"), kOld);
    EXPECT_FALSE(fs::exists(dir / "locked" / "new.dat"));
}

#endif

}  // namespace
}  // namespace quill
