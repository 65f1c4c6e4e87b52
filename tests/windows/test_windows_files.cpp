// What files are on Windows alone: drive letters and both separators, UNC
// names, names outside the ANSI code page, the read-only attribute, a file
// another program holds open without sharing, hard links counted by the
// system, long paths, and the game directory's default "C:\GP3\". Real
// files in a temporary folder (under Wine, in its prefix's drive C).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/document/file_io.h"
#include "core/document/track_file_reader.h"
#include "core/textures/game_path.h"
#include "fixtures/test_document.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const Bytes kOld = {'o', 'l', 'd', 0, 1, 2};
const Bytes kNew = {'n', 'e', 'w', '\r', '\n', 0x1A, 'e', 'n', 'd'};

// "Jürgen" and a name no Western code page can spell (Cyrillic, CJK).
const std::string kJuergen = "J\xC3\xBCrgen";
const std::wstring kJuergenWide = L"J\u00FCrgen";
const std::string kFarName = "\xD0\x93\xD0\xBE\xD0\xBD\xD0\xBA\xD0\xB0 \xE8\xB5\x9B\xE8\xBD\xA6.dat";
const std::wstring kFarNameWide = L"\u0413\u043E\u043D\u043A\u0430 \u8D5B\u8F66.dat";

// The system's count (the C runtime's stat, and so std::filesystem, says 1).
DWORD LinkCount(const fs::path& path) {
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return known ? info.nNumberOfLinks : 0;
}

struct WindowsFiles : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        std::random_device random;
        dir = fs::temp_directory_path() / ("quill_windows_" + std::to_string(random()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return Utf8FromPath(dir / PathFromUtf8(name)); }
    std::vector<std::wstring> WideEntries(const fs::path& folder) const {
        std::vector<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().wstring());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WindowsFiles, NamesOutsideTheAnsiCodePageAreSavedAndReadUnderTheirOwnName) {
    // The game folder of a user named Jürgen, and a track named in Cyrillic and Chinese.
    const std::string path = Path(kJuergen + "\\GP3\\" + kFarName);
    fs::create_directories(dir / kJuergenWide / L"GP3");
    ASSERT_TRUE(WriteFileAtomically(path, kOld).Ok());
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(WideEntries(dir / kJuergenWide / L"GP3"), std::vector<std::wstring>{kFarNameWide});
    EXPECT_EQ(ReadWholeFile(path), kNew);
    FileRead read = ReadInputFile(path, 100);
    EXPECT_TRUE(read.Ok());
    EXPECT_TRUE(IsSameFile(path, Utf8FromPath(dir / kJuergenWide / L"GP3" / kFarNameWide)));

    // A whole track opens from there, its companion file beside it.
    ASSERT_TRUE(
        fixtures::WriteBytesToFile(path, fixtures::BuildTrackFile(fixtures::MinimalTrackSpec()).bytes));
    fixtures::TestDocument test;
    EXPECT_TRUE(test.doc->OnOpenDocument(path).ok);
    EXPECT_EQ(CompanionInfoPath(path),
              Path(kJuergen + "\\GP3\\" + kFarName.substr(0, kFarName.size() - 3) + "inf"));
}

TEST_F(WindowsFiles, DriveLettersAndEitherSeparatorNameTheSameFile) {
    fs::create_directories(dir / "tracks");
    const std::string native = Utf8FromPath(dir) + "\\tracks\\monaco.dat";
    std::string forward = native;
    std::replace(forward.begin(), forward.end(), '\\', '/');
    std::string mixedCase = native;
    std::transform(mixedCase.begin(), mixedCase.end(), mixedCase.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    ASSERT_EQ(native.substr(1, 2), ":\\");
    ASSERT_TRUE(WriteFileAtomically(forward, kOld).Ok());
    ASSERT_TRUE(WriteFileAtomically(native, kNew).Ok());
    EXPECT_EQ(ReadWholeFile(forward), kNew);
    EXPECT_TRUE(IsSameFile(native, forward));
    EXPECT_TRUE(IsSameFile(native, mixedCase));
    // Another file in the same folder is another file.
    ASSERT_TRUE(WriteFileAtomically(Utf8FromPath(dir) + "\\tracks\\spa.dat", kNew).Ok());
    EXPECT_FALSE(IsSameFile(native, Utf8FromPath(dir) + "/tracks/spa.dat"));
    EXPECT_FALSE(IsSameFile(native, Utf8FromPath(dir) + "/tracks/missing.dat"));
    EXPECT_EQ(WideEntries(dir / "tracks"), (std::vector<std::wstring>{L"monaco.dat", L"spa.dat"}));
}

TEST(WindowsPaths, CompanionFilesAndGameFilesFollowWindowsPaths) {
    struct Case {
        const char* track;
        const char* companion;
    };
    for (const Case& c : {Case{"C:\\GP3\\Circuits\\F1CT01.DAT", "C:\\GP3\\Circuits\\F1CT01.inf"},
                          Case{"C:/GP3/circuits/f1ct01.dat", "C:/GP3/circuits/f1ct01.inf"},
                          Case{"\\\\server\\share\\x.dat", "\\\\server\\share\\x.inf"},
                          Case{"D:ab", ""},  // a name of two characters on a drive has no companion
                          Case{"C:\\GP3\\ab", ""}})
        EXPECT_EQ(CompanionInfoPath(c.track), c.companion) << c.track;

    // The editor's default game directory, and one on a network share.
    GamePath jam = ResolveGamePath("C:\\GP3\\", "gamejams\\track1\\sky.jam");
    ASSERT_TRUE(jam.ok);
    EXPECT_EQ(jam.path.lexically_normal(), fs::path(L"C:\\GP3\\gamejams\\track1\\sky.jam"));
    GamePath shared = ResolveGamePath("\\\\server\\share\\GP3", "gamejams/sky.jam");
    ASSERT_TRUE(shared.ok);
    EXPECT_EQ(shared.path.lexically_normal(), fs::path(L"\\\\server\\share\\GP3\\gamejams\\sky.jam"));
    for (const char* outside : {"C:\\Windows\\win.ini", "\\\\server\\share\\x.jam", "..\\x.jam",
                                "a\\...\\x.jam", "D:x.jam", "/x.jam"})
        EXPECT_FALSE(ResolveGamePath("C:\\GP3\\", outside).ok) << outside;
}

TEST(WindowsPaths, TheDefaultGameDirectoryIsReadThroughDriveC) {
    // Under Wine drive C is the prefix's own; on a Windows machine the game
    // folder may hold the game, so nothing is written there when it exists.
    const fs::path game(L"C:\\GP3");
    if (fs::exists(game)) GTEST_SKIP() << "C:\\GP3\\ exists here";
    fs::create_directories(game / L"gamejams");
    ASSERT_TRUE(fixtures::WriteBytesToFile("C:/GP3/gamejams/sky.jam", kOld));
    GamePath jam = ResolveGamePath("C:\\GP3\\", "GAMEJAMS\\Sky.jam");
    ASSERT_TRUE(jam.ok);
    EXPECT_EQ(ReadWholeFile(jam.path), kOld);
    std::error_code ec;
    fs::remove_all(game, ec);
}

TEST_F(WindowsFiles, TheReadOnlyAttributeRefusesASaveUnlessForcedAndStays) {
    const std::string path = Path("track.dat");
    ASSERT_TRUE(fixtures::WriteBytesToFile(path, kOld));
    ASSERT_TRUE(
        SetFileAttributesW((dir / "track.dat").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_TRUE(IsReadOnlyFile(path));
    WriteReport refused = WriteFileAtomically(path, kNew);
    EXPECT_EQ(refused.result, WriteResult::ReadOnly);
    EXPECT_EQ(refused.message, "Not saved: \"" + path + "\" is read-only.");
    EXPECT_EQ(ReadWholeFile(path), kOld);

    ASSERT_TRUE(WriteFileAtomically(path, kNew, WriteOptions{true}).Ok());
    EXPECT_EQ(ReadWholeFile(path), kNew);
    const DWORD attributes = GetFileAttributesW((dir / "track.dat").c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_ARCHIVE, 0u);
    EXPECT_EQ(WideEntries(dir), std::vector<std::wstring>{L"track.dat"});
}

TEST_F(WindowsFiles, AHiddenFileStaysHidden) {
    const std::string path = Path("track.dat");
    ASSERT_TRUE(fixtures::WriteBytesToFile(path, kOld));
    ASSERT_TRUE(SetFileAttributesW((dir / "track.dat").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_NE(GetFileAttributesW((dir / "track.dat").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(ReadWholeFile(path), kNew);
}

TEST_F(WindowsFiles, AFileHeldOpenWithoutSharingIsLeftWholeWithAClearMessage) {
    const std::string path = Path("track.dat");
    ASSERT_TRUE(fixtures::WriteBytesToFile(path, kOld));
    HANDLE held = CreateFileW((dir / "track.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    WriteReport report = WriteFileAtomically(path, kNew);
    // A hard-linked file is written in place; that path meets the lock too.
    fs::create_directories(dir / "linked");
    ASSERT_TRUE(fixtures::WriteBytesToFile(Path("linked\\a.dat"), kOld));
    fs::create_hard_link(dir / "linked" / "a.dat", dir / "linked" / "b.dat");
    HANDLE heldLinked = CreateFileW((dir / "linked" / "a.dat").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(heldLinked, INVALID_HANDLE_VALUE);
    WriteReport linked = WriteFileAtomically(Path("linked\\b.dat"), kNew);
    CloseHandle(held);
    CloseHandle(heldLinked);

    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.message,
              "Not saved: \"" + path + "\" is in use by another program; the file on disk is unchanged.");
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(WideEntries(dir),
              (std::vector<std::wstring>{L"linked", L"track.dat"}));  // no temporary file left
    EXPECT_FALSE(linked.Ok());
    EXPECT_EQ(linked.message, "Not saved: \"" + Path("linked\\b.dat") +
                                  "\" is in use by another program; the file on disk is unchanged.");
    EXPECT_EQ(ReadWholeFile(Path("linked\\a.dat")), kOld);

    // Once let go, it saves.
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(ReadWholeFile(path), kNew);
}

TEST_F(WindowsFiles, HardLinksAreCountedAndStayJoined) {
    ASSERT_TRUE(fixtures::WriteBytesToFile(Path("track.dat"), kOld));
    fs::create_hard_link(dir / "track.dat", dir / "backup.dat");
    ASSERT_TRUE(WriteFileAtomically(Path("track.dat"), kNew).Ok());
    EXPECT_EQ(ReadWholeFile(Path("backup.dat")), kNew);
    EXPECT_EQ(LinkCount(dir / "track.dat"), 2u);
    EXPECT_EQ(WideEntries(dir), (std::vector<std::wstring>{L"backup.dat", L"track.dat"}));
}

TEST_F(WindowsFiles, TheTemporaryFileIsBesideTheTargetAndGoesWhenTheWriteFails) {
    ASSERT_TRUE(fixtures::WriteBytesToFile(Path("track.dat"), kOld));
    testing_hooks::g_failWriteAfterBytes = 3;
    WriteReport failed = WriteFileAtomically(Path("track.dat"), kNew);
    testing_hooks::g_failWriteAfterBytes = -1;
    EXPECT_EQ(failed.result, WriteResult::WriteFailed);
    EXPECT_EQ(ReadWholeFile(Path("track.dat")), kOld);
    EXPECT_EQ(WideEntries(dir), std::vector<std::wstring>{L"track.dat"});
}

TEST_F(WindowsFiles, PathsLongerThanMaxPathSaveAndRead) {
    // Nested folders past the old 260-character limit. quill.exe declares
    // itself long-path aware; a Windows without long paths enabled refuses
    // such a folder to everyone, and there is nothing to test.
    fs::path deep = dir;
    while (deep.native().size() < 300) deep /= std::wstring(40, L'd');
    std::error_code ec;
    fs::create_directories(deep, ec);
    if (ec) GTEST_SKIP() << "this system does not allow paths longer than MAX_PATH: " << ec.message();
    const std::string path = Utf8FromPath(deep / L"track.dat");
    ASSERT_GT(path.size(), size_t(MAX_PATH));
    ASSERT_TRUE(WriteFileAtomically(path, kOld).Ok());
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(ReadWholeFile(path), kNew);
    EXPECT_EQ(ReadInputFile(path, 100).status, ReadStatus::Ok);
    // Removed here from the inside out: the C runtime lists no folder that deep.
    fs::remove(deep / L"track.dat");
    for (; deep != dir; deep = deep.parent_path()) fs::remove(deep);
}

}  // namespace
}  // namespace quill
