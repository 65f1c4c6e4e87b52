// A save killed at any moment must leave the target as the complete old file
// or the complete new one; what the killed save left beside it carries a
// name no user file has, and the next successful save touches none of it
// (it could be another save's file). A child process saves; the test kills it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/document/file_io.h"
#include "core/document/object_shape_file.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

enum class Found { Old, New, Other };

using Save = std::function<void()>;
using Classify = std::function<Found(const std::vector<uint8_t>&)>;

// Starts a child that saves `saves` times; returns once the first save has
// begun. A file size limit makes the kernel kill the child (SIGXFSZ) when a
// write would pass it: a death at an exact byte of the temporary file.
pid_t StartSaving(const Save& save, rlim_t fileSizeLimit, int saves = 10000) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (fileSizeLimit != RLIM_INFINITY) {
            const rlimit size{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        const char go = 1;
        if (write(ready[1], &go, 1) != 1) _exit(3);
        for (int i = 0; i < saves; ++i) save();  // bounded, should the kill never come
        _exit(0);
    }
    close(ready[1]);
    char go = 0;
    if (pid > 0 && read(ready[0], &go, 1) != 1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(ready[0]);
        return -1;
    }
    close(ready[0]);
    return pid;
}

// ".<target name>.quill-save-" and 16 hex digits.
bool IsLeftoverName(const std::string& name, const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".quill-save-";
    if (name.size() != prefix.size() + 16 || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                       [](char c) { return std::isxdigit(uint8_t(c)) && !std::isupper(uint8_t(c)); });
}

std::vector<std::string> OtherFiles(const fs::path& dir, const fs::path& target) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != target.filename()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct CrashRun {
    std::chrono::microseconds oneSave{0};
    int old = 0, fresh = 0;
    int leftovers = 0;  // temporary files the dead children left
    int restored = 0;   // torn files the next open put back
};

// What runs before the target is looked at after a kill: the next open's
// settling of a save in place, which counts as restored when it put the
// old file back. Empty for saves through a new file, which need none.
using Recover = std::function<bool()>;

// Kills saving children at delays spread over 0 to 1.5 x the time of one
// save, then at exact bytes through the file size limit. After each death
// the target must be the old or the new file; it is put back to the old one
// for the next round. Temporary files the dead children left stay in place.
CrashRun KillSavesRepeatedly(const Save& save, const Classify& classify, const fs::path& target,
                             const std::vector<uint8_t>& oldBytes, const std::vector<rlim_t>& cutPoints,
                             const Recover& recover = {}) {
    CrashRun run;
    constexpr int kTimedKills = 24;
    // One whole save in a child, timed as the kills will see it: copying the
    // parent's pages on first touch makes it slower than a save in the parent.
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = StartSaving(save, RLIM_INFINITY, 1);
    EXPECT_GT(timed, 0);
    if (timed <= 0) return run;
    waitpid(timed, nullptr, 0);
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    run.oneSave = oneSave;
    auto checkTarget = [&](const std::string& round) {
        if (recover && recover()) ++run.restored;
        const std::optional<std::vector<uint8_t>> now = ReadWholeFile(target.string());
        ASSERT_TRUE(now.has_value()) << round << ": the target is gone";
        const Found found = classify(*now);
        ASSERT_NE(found, Found::Other) << round << ": the target is neither the old nor the new file ("
                                       << now->size() << " bytes, old " << oldBytes.size() << ")";
        if (found == Found::New) {
            ++run.fresh;
            ASSERT_TRUE(fixtures::WriteBytesToFile(target.string(), oldBytes));
        } else {
            ++run.old;
        }
    };
    if (!fixtures::WriteBytesToFile(target.string(), oldBytes)) {
        ADD_FAILURE() << "cannot put the old file back";
        return run;
    }
    for (int i = 0; i < kTimedKills; ++i) {
        const auto delay = oneSave * 3 * i / (2 * (kTimedKills - 1));
        const pid_t pid = StartSaving(save, RLIM_INFINITY);
        EXPECT_GT(pid, 0);
        if (pid <= 0) return run;
        // Sleep, not spin: a spinning parent takes the core the child needs.
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        checkTarget("kill after " + std::to_string(delay.count()) + " us");
    }
    for (rlim_t cut : cutPoints) {
        const size_t leftoversBefore = OtherFiles(target.parent_path(), target).size();
        const pid_t pid = StartSaving(save, cut);
        EXPECT_GT(pid, 0);
        if (pid <= 0) return run;
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "cut at byte " << cut;
        checkTarget("cut at byte " + std::to_string(cut));
        if (recover) continue;  // settling removed what the save left
        EXPECT_EQ(OtherFiles(target.parent_path(), target).size(), leftoversBefore + 1)
            << "a save cut at byte " << cut << " should leave its temporary file";
        for (const std::string& name : OtherFiles(target.parent_path(), target))
            EXPECT_TRUE(IsLeftoverName(name, target)) << name;
    }
    run.leftovers = int(OtherFiles(target.parent_path(), target).size());
    return run;
}

struct CrashSafeSave : ::testing::Test {
    fs::path dir;
    fs::path target;
    MemorySettingsStore settings;

    void SetUp() override {
        dir = fs::path(QUILL_BINARY_DIR) / "test_crash_safe_save" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "work");
        target = dir / "work" / "circuit.dat";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The largest document: the maximal track with every shape at full size.
std::unique_ptr<CQuillandrixDoc> LargestDocument(SettingsStore& settings, const fs::path& dir) {
    const std::string source = (dir / "source.dat").string();
    if (!fixtures::WriteBytesToFile(source, fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec())))
        return {};
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    if (!doc->OnOpenDocument(source).ok) return {};
    for (int k = 0; k < doc->m_objectShapeCount; ++k) {
        ObjectShape& shape = doc->m_objectShapes[k];
        shape.byteLength = kMaxShapeBytes;
        for (int i = 0; i < kMaxShapeBytes; ++i) shape.data[i] = uint8_t(i * 13 + k);
    }
    return doc;
}

TEST_F(CrashSafeSave, KilledTrackSaveLeavesOldOrNewFileAndNamedLeftovers) {
    std::unique_ptr<CQuillandrixDoc> doc = LargestDocument(settings, dir);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->OnSaveDocument(target.string()).ok);
    const std::vector<uint8_t> oldBytes = *ReadWholeFile(target.string());

    // The new content is as long as the old, so only whole-file checks can
    // tell a mix of the two apart.
    doc->m_trackSectors[250].curvature = int16_t(doc->m_trackSectors[250].curvature + 1);
    doc->m_objectShapes[99].data[kMaxShapeBytes - 1] ^= 0xFF;

    // Every save of the changed document writes the same bytes but for the
    // random history key and what it scrambles: the reference is rebuilt
    // with the key the candidate carries.
    auto reference = std::make_unique<CQuillandrixDoc>(settings);
    static_cast<TrackData&>(*reference) = *doc;
    reference->m_lastAuthor = doc->m_lastAuthor;
    const HistoryKey anyKey = {0x01, 0x08, 0x00, 0x40};
    const std::vector<uint8_t> newBytes = BuildTrackFile(*reference, anyKey);
    ASSERT_EQ(newBytes.size(), oldBytes.size());
    size_t historyText = 2;
    for (int i = 0; i < reference->m_historyCount; ++i)
        historyText += reference->m_history[size_t(i)].size() + 1;
    const size_t keyAt = newBytes.size() - 12 - historyText - 4;
    ASSERT_TRUE(std::equal(anyKey.begin(), anyKey.end(), newBytes.begin() + std::ptrdiff_t(keyAt)));

    const Classify classify = [&](const std::vector<uint8_t>& bytes) {
        if (bytes == oldBytes) return Found::Old;
        if (bytes.size() != newBytes.size()) return Found::Other;
        HistoryKey key;
        std::copy_n(bytes.begin() + std::ptrdiff_t(keyAt), 4, key.begin());
        return bytes == BuildTrackFile(*reference, key) ? Found::New : Found::Other;
    };
    const Save save = [&] { doc->OnSaveDocument(target.string()); };
    const CrashRun run =
        KillSavesRepeatedly(save, classify, target, oldBytes,
                            {0, 1, 4095, rlim_t(oldBytes.size() / 2), rlim_t(oldBytes.size() - 1)});
    RecordProperty("one_save_us", std::to_string(run.oneSave.count()));
    RecordProperty("old", run.old);
    RecordProperty("new", run.fresh);
    RecordProperty("leftover_files", run.leftovers);

    const std::vector<std::string> leftovers = OtherFiles(target.parent_path(), target);
    ASSERT_TRUE(doc->OnSaveDocument(target.string()).ok);
    EXPECT_EQ(OtherFiles(target.parent_path(), target), leftovers);
    EXPECT_EQ(classify(*ReadWholeFile(target.string())), Found::New);
}

TEST_F(CrashSafeSave, KilledShapeExportLeavesOldOrNewFileAndNamedLeftovers) {
    auto shape = std::make_unique<ObjectShape>();
    shape->byteLength = kMaxShapeBytes;
    for (int i = 0; i < kMaxShapeBytes; ++i) shape->data[i] = uint8_t(i * 5);
    const std::vector<uint8_t> oldBytes(shape->data, shape->data + kMaxShapeBytes);
    ASSERT_TRUE(fixtures::WriteBytesToFile(target.string(), oldBytes));

    for (int i = 0; i < kMaxShapeBytes; ++i) shape->data[i] = uint8_t(i * 5 + 1);
    const std::vector<uint8_t> newBytes(shape->data, shape->data + kMaxShapeBytes);

    const Classify classify = [&](const std::vector<uint8_t>& bytes) {
        return bytes == oldBytes ? Found::Old : bytes == newBytes ? Found::New : Found::Other;
    };
    const Save save = [&] { ExportObjectShape(*shape, target.string()); };
    const CrashRun run =
        KillSavesRepeatedly(save, classify, target, oldBytes, {0, 1, 8191, kMaxShapeBytes - 1});
    RecordProperty("one_save_us", std::to_string(run.oneSave.count()));
    RecordProperty("old", run.old);
    RecordProperty("new", run.fresh);
    RecordProperty("leftover_files", run.leftovers);

    const std::vector<std::string> leftovers = OtherFiles(target.parent_path(), target);
    ASSERT_TRUE(ExportObjectShape(*shape, target.string()).ok);
    EXPECT_EQ(OtherFiles(target.parent_path(), target), leftovers);
    EXPECT_EQ(*ReadWholeFile(target.string()), newBytes);
}

// A file with a second name is written in place (a new file would split the
// names). Killed at any moment, the save leaves the old or the new file, or
// a torn one that the next open puts back to the old; both names see it.
TEST_F(CrashSafeSave, KilledInPlaceSaveOfAHardLinkedFileLeavesOldOrNewFile) {
    const std::string source = (dir / "source.dat").string();
    ASSERT_TRUE(fixtures::WriteBytesToFile(source, fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec())));
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(source).ok);
    ASSERT_TRUE(doc->OnSaveDocument(target.string()).ok);
    const fs::path second = dir / "work" / "second-name.dat";
    fs::create_hard_link(target, second);
    const std::vector<uint8_t> oldBytes = *ReadWholeFile(target.string());

    for (int s = 0; s < doc->m_trackSectorCount; ++s) doc->m_trackSectors[s].height = int16_t(s * 3 + 1);
    auto reference = std::make_unique<CQuillandrixDoc>(settings);
    static_cast<TrackData&>(*reference) = *doc;
    reference->m_lastAuthor = doc->m_lastAuthor;
    const std::vector<uint8_t> newBytes = BuildTrackFile(*reference, HistoryKey{0x01, 0x08, 0x00, 0x40});
    ASSERT_EQ(newBytes.size(), oldBytes.size());
    size_t historyText = 2;
    for (int i = 0; i < reference->m_historyCount; ++i)
        historyText += reference->m_history[size_t(i)].size() + 1;
    const size_t historyKeyAt = newBytes.size() - 12 - historyText - 4;
    const Classify classify = [&](const std::vector<uint8_t>& bytes) {
        if (bytes == oldBytes) return Found::Old;
        if (bytes.size() != newBytes.size()) return Found::Other;
        HistoryKey key;
        std::copy_n(bytes.begin() + std::ptrdiff_t(historyKeyAt), 4, key.begin());
        return bytes == BuildTrackFile(*reference, key) ? Found::New : Found::Other;
    };
    const Save save = [&] { doc->OnSaveDocument(target.string()); };
    const Recover recover = [&] {
        const bool restored = !RestoreInterruptedSave(target.string()).empty();
        EXPECT_EQ(fs::hard_link_count(target), 2u);
        return restored;
    };
    const CrashRun run = KillSavesRepeatedly(save, classify, target, oldBytes,
                                             {0, 4095, rlim_t(oldBytes.size() / 2)}, recover);
    RecordProperty("one_save_us", std::to_string(run.oneSave.count()));
    RecordProperty("old", run.old);
    RecordProperty("new", run.fresh);
    RecordProperty("restored", run.restored);
    EXPECT_EQ(OtherFiles(target.parent_path(), target), std::vector<std::string>{"second-name.dat"});

    ASSERT_TRUE(doc->OnSaveDocument(target.string()).ok);
    EXPECT_EQ(classify(*ReadWholeFile(second.string())), Found::New);
    EXPECT_EQ(OtherFiles(target.parent_path(), target), std::vector<std::string>{"second-name.dat"});
}

#else

TEST(CrashSafeSave, NeedsPosixProcesses) {
    GTEST_SKIP() << "fork and SIGKILL are POSIX only";
}

#endif

}  // namespace
}  // namespace quill
