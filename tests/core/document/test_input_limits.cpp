// Every input has a largest size; a larger file is refused before it is
// read, with a message that says so. Sparse files: a terabyte costs no disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/document/file_io.h"
#include "core/document/gp2_import.h"
#include "core/document/input_limits.h"
#include "core/document/magic_data.h"
#include "core/document/object_shape_file.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/sparse_file.h"
#include "fixtures/test_document.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

// 2 to the 40th power bytes, that is 1099511627776. As a sparse file it takes no disk room.
constexpr uintmax_t kTerabyte = uintmax_t(1) << 40;

// Each test gets its own folder under the system temporary folder, with a random number in its
// name so that runs do not share files.
struct InputLimits : ::testing::Test {
    fs::path dir;
    fixtures::TestDocument document;

    void SetUp() override {
        std::random_device random;
        dir = fs::temp_directory_path() / ("quill_input_limits_" + std::to_string(random()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }
    // A file of size bytes that takes no room on disk.
    std::string Sparse(const std::string& name, uintmax_t size) const {
        const fs::path path = dir / name;
        // The file is created empty first, and then ResizeSparse extends it to the asked size.
        fixtures::WriteBytesToFile(Utf8FromPath(path), {});
        EXPECT_TRUE(fixtures::ResizeSparse(path, size)) << Utf8FromPath(path);
        return Utf8FromPath(path);
    }
};

// Builds the message the readers give. For example, TooLarge(11, "a jam file", 10) gives "The file
// holds 11 bytes; a jam file holds at most 10. It was not read."
std::string TooLarge(uintmax_t size, const char* what, uintmax_t limit) {
    return "The file holds " + std::to_string(size) + " bytes; " + what + " holds at most " +
           std::to_string(limit) + ". It was not read.";
}

// One reader under test: its largest accepted size, a call that reads a path for the document, and
// the message expected for a given file size.
struct Input {
    const char* name;
    uintmax_t limit;
    std::function<Outcome(CQuillandrixDoc&, const std::string&)> read;
    std::function<std::string(uintmax_t)> message;
};

TEST_F(InputLimits, EveryInputLargerThanItCanBeIsRefusedAtOnce) {
    const std::vector<Input> inputs = {
        {"track", kMaxTrackFileBytes,
         [](CQuillandrixDoc& doc, const std::string& path) { return doc.OnOpenDocument(path); },
         [](uintmax_t size) { return TooLarge(size, "a track file", kMaxTrackFileBytes); }},
        {"GP2 file", kMaxGp2FileBytes,
         [](CQuillandrixDoc& doc, const std::string& path) { return ImportGp2File(doc, path); },
         [](uintmax_t size) { return TooLarge(size, "a GP2 track file", kMaxGp2FileBytes); }},
        {"magic data", kMaxMagicTextBytes,
         [](CQuillandrixDoc& doc, const std::string& path) {
             // Magic data is imported into a copy taken from the document, not into the document
             // itself.
             MagicDataCopy copy = MagicDataCopy::From(doc);
             return ImportMagicFile(path, copy);
         },
         [](uintmax_t size) { return TooLarge(size, "a magic data file", kMaxMagicTextBytes); }},
        {"shape", uintmax_t(kMaxShapeBytes),
         [](CQuillandrixDoc& doc, const std::string& path) {
             return ImportObjectShape(doc.m_objectShapes[0], path);
         },
         [](uintmax_t size) {
             // The shape reader's message has its own wording, with the limit written out as
             // 16384.
             return "The shape file holds " + std::to_string(size) +
                    " bytes; a shape holds at most 16384. The shape was not changed.";
         }},
    };
    for (const Input& input : inputs) {
        // Each reader is tried one byte over its limit and at a terabyte. Both must be refused the
        // same way.
        for (uintmax_t size : {input.limit + 1, kTerabyte}) {
            const std::string path = Sparse("input", size);
            const auto start = std::chrono::steady_clock::now();
            Outcome outcome = input.read(*document.doc, path);
            // A terabyte could not be read within 500 ms, so a refusal this fast shows the size
            // was checked before reading.
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_FALSE(outcome.ok) << input.name << ", " << size;
            EXPECT_EQ(outcome.messages, std::vector<std::string>{input.message(size)}) << input.name;
            // Refused by its size, not after reading it.
            EXPECT_LT(took, std::chrono::milliseconds(500)) << input.name << ", " << size;
        }
    }
    // None of the refused reads left track sectors in the document.
    EXPECT_EQ(document.doc->m_trackSectorCount, 0);
}

TEST_F(InputLimits, ReadingRefusesByTheSizeAndSaysWhy) {
    // A limit of 0 checks that even a one-byte file is refused.
    for (uintmax_t limit : {uintmax_t(0), uintmax_t(10), kMaxJamFileBytes}) {
        FileRead read = ReadInputFile(Sparse("jam", limit + 1), limit);
        EXPECT_EQ(read.status, ReadStatus::TooLarge);
        EXPECT_EQ(read.size, limit + 1);
        // A refused file hands back no bytes, only its status and size.
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_EQ(ReadFailureMessage(read, "a jam file", limit), TooLarge(limit + 1, "a jam file", limit));
        // A file exactly at the limit is read in full, so the limit is inclusive.
        FileRead fits = ReadInputFile(Sparse("jam", limit), limit);
        EXPECT_EQ(fits.status, ReadStatus::Ok);
        EXPECT_EQ(fits.bytes.size(), limit);
    }
    // A missing path and a folder both give CannotOpen, not TooLarge.
    EXPECT_EQ(ReadInputFile(dir / "missing", 10).status, ReadStatus::CannotOpen);
    EXPECT_EQ(ReadInputFile(dir, 10).status, ReadStatus::CannotOpen);  // a folder
    // Reading a file of this program's own is bounded too.
    EXPECT_FALSE(ReadWholeFile(Sparse("huge", kTerabyte)).has_value());
}

// The companion file shares the track's stem with the ".inf" extension. Its refusal is reported as
// the first message while the track still opens.
TEST_F(InputLimits, ATooLargeCompanionFileIsLeftOutAndTheTrackOpens) {
    const std::string track = Utf8FromPath(dir / "circuit.dat");
    ASSERT_TRUE(fixtures::WriteBytesToFile(track, fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec())));
    Sparse("circuit.inf", kTerabyte);
    Outcome outcome = document.doc->OnOpenDocument(track);
    EXPECT_TRUE(outcome.ok);
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages[0],
              TooLarge(kTerabyte, "a companion information file", kMaxCompanionFileBytes));
}

TEST_F(InputLimits, TheLargestTrackTheEditorHoldsIsNotRefused) {
    const std::string source = Utf8FromPath(dir / "source.dat");
    ASSERT_TRUE(fixtures::WriteBytesToFile(source, fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec())));
    CQuillandrixDoc& doc = *document.doc;
    ASSERT_TRUE(doc.OnOpenDocument(source).ok);
    fixtures::MakeLargest(doc);
    // MakeLargest must fill command argument lists up to kMaxCommandArgs, or the saved file would
    // not be the largest case.
    ASSERT_EQ(doc.Commands().ArgumentCount(doc.m_trackSectors[0].commands[0].code), kMaxCommandArgs);
    const std::string saved = Utf8FromPath(dir / "largest.dat");
    ASSERT_TRUE(doc.OnSaveDocument(saved).ok);
    const uintmax_t size = fs::file_size(saved);
    // The largest save fits within kFullTrackContent and stays under kMaxTrackFileBytes, so the
    // reader's limit never refuses a track the editor can hold.
    EXPECT_LE(size, input_limits::kFullTrackContent);
    EXPECT_LT(size, kMaxTrackFileBytes);
    EXPECT_TRUE(doc.OnOpenDocument(saved).ok);
}

// Whatever the document holds, the save never writes a file the reader
// refuses: the target stays as it was, and so does the document.
TEST_F(InputLimits, ASaveLargerThanTheReaderTakesIsRefusedAndChangesNothing) {
    const std::string saved = Utf8FromPath(dir / "track.dat");
    const std::vector<uint8_t> old = fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec());
    ASSERT_TRUE(fixtures::WriteBytesToFile(saved, old));
    CQuillandrixDoc& doc = *document.doc;
    ASSERT_TRUE(doc.OnOpenDocument(saved).ok);
    // The save drops the last three strings (the previous save's) and keeps the others.
    doc.m_historyCount = 5;
    // This one history string is already kMaxTrackFileBytes long, so the file the save would write
    // exceeds the limit.
    doc.m_history[1] = std::string(kMaxTrackFileBytes, 'h');
    const int historyCount = doc.m_historyCount;

    const Outcome outcome = doc.OnSaveDocument(saved);
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find("Not saved: the track would take"), std::string::npos)
        << outcome.messages[0];
    // The file on disk keeps its old bytes.
    EXPECT_EQ(ReadWholeFile(saved), old);
    // The history is not trimmed either: the refused save leaves the document's count and strings
    // as they were.
    EXPECT_EQ(doc.m_historyCount, historyCount);
    EXPECT_EQ(doc.m_history[1].size(), kMaxTrackFileBytes);
}

}  // namespace
}  // namespace quill
