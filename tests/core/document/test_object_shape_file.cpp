/*
 * Tests the shape file helpers on a single ObjectShape held by the fixture. ShapeWordListing turns
 * the shape's bytes into offset, hex and decimal rows. ExportObjectShape writes the bytes to a
 * file, and ImportObjectShape reads them back into the shape. Each test gets its own freshly
 * cleared directory, and a write-failure hook lets a test make an export fail part way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/document/file_io.h"
#include "core/document/object_shape_file.h"

namespace quill::testing_hooks {
// Set to 2 or 0 by the last test to make the next export fail, and put back to -1 straight after.
extern long long g_failWriteAfterBytes;
}

namespace quill {
namespace {

namespace fs = std::filesystem;

struct ShapeFiles : ::testing::Test {
    fs::path dir;
    std::unique_ptr<ObjectShape> shape = std::make_unique<ObjectShape>();

    void SetUp() override {
        dir = fs::path(QUILL_BINARY_DIR) / "test_object_shape_file" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Known values that no import should touch; the round-trip test checks both afterwards.
        shape->fileOffset = 4444;
        shape->originalIndex = 3;
    }
    void Fill(std::vector<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), shape->data);
        shape->byteLength = uint16_t(bytes.size());
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::vector<uint8_t> Bytes() const { return {shape->data, shape->data + shape->byteLength}; }
    // Counts directory entries so a test can see that a failed export left no extra file.
    size_t FilesInDir() const {
        return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

TEST_F(ShapeFiles, WordListingShowsWholeWordsOnly) {
    Fill({0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80, 0x7F});
    std::vector<ShapeWordRow> rows = ShapeWordListing(*shape);
    ASSERT_EQ(rows.size(), 3u);  // the odd last byte shows in no row
    // Words are little-endian. Bytes 34 12 read as 0x1234 = 4660, FF FF as -1 and 00 80 as -32768
    // in signed decimal, at byte offsets 0, 2 and 4.
    const char* expected[3][3] = {{"0", "1234", "4660"}, {"2", "FFFF", "-1"}, {"4", "8000", "-32768"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].offset, expected[i][0]);
        EXPECT_EQ(rows[i].hex, expected[i][1]);
        EXPECT_EQ(rows[i].dec, expected[i][2]);
    }
    Fill({0x01});
    EXPECT_TRUE(ShapeWordListing(*shape).empty());
}

TEST_F(ShapeFiles, ExportAndImportKeepTheBytesOddLengthIncluded) {
    std::vector<uint8_t> bytes;
    // 301 bytes gives an odd length, which the word listing would drop but export and import must
    // keep.
    for (int i = 0; i < 301; ++i) bytes.push_back(uint8_t(i * 7));
    Fill(bytes);
    ASSERT_TRUE(ExportObjectShape(*shape, Path("a.g3o")).ok);
    EXPECT_EQ(fs::file_size(Path("a.g3o")), 301u);

    Fill({9, 9});
    Outcome in = ImportObjectShape(*shape, Path("a.g3o"));
    ASSERT_TRUE(in.ok);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(shape->fileOffset, 4444u);
    EXPECT_EQ(shape->originalIndex, 3);

    // An empty file imports as a zero-length shape rather than a failure.
    std::ofstream(Path("empty.g3o"), std::ios::binary).close();
    ASSERT_TRUE(ImportObjectShape(*shape, Path("empty.g3o")).ok);
    EXPECT_EQ(shape->byteLength, 0);
    EXPECT_TRUE(ShapeWordListing(*shape).empty());
}

TEST_F(ShapeFiles, ImportRefusesMissingAndOversizedFilesLeavingTheShape) {
    Fill({1, 2, 3});
    Outcome missing = ImportObjectShape(*shape, Path("absent.g3o"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages, std::vector<std::string>{"Failed to open a file"});

    {
        std::ofstream out(Path("big.g3o"), std::ios::binary);
        out << std::string(size_t(kMaxShapeBytes) + 1, 'x');
    }
    Outcome big = ImportObjectShape(*shape, Path("big.g3o"));
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(
        big.messages,
        std::vector<std::string>{
            "The shape file holds 16385 bytes; a shape holds at most 16384. The shape was not changed."});
    // The oversized import was refused before touching the shape, so the three bytes from Fill
    // remain.
    EXPECT_EQ(Bytes(), (std::vector<uint8_t>{1, 2, 3}));

    std::vector<uint8_t> full(size_t(kMaxShapeBytes), 0xAB);
    // Exactly kMaxShapeBytes is accepted, so the limit is inclusive.
    ASSERT_TRUE(ImportObjectShapeBytes(*shape, full).ok);
    EXPECT_EQ(shape->byteLength, kMaxShapeBytes);
}

TEST_F(ShapeFiles, AFailedExportLeavesNoFileBehindAndTheOldOneIntact) {
    Fill({1, 2, 3, 4});
    EXPECT_FALSE(ExportObjectShape(*shape, (dir / "no such folder" / "a.g3o").string()).ok);
    EXPECT_EQ(ExportObjectShape(*shape, (dir / "no such folder" / "a.g3o").string()).messages,
              std::vector<std::string>{"Failed to open a file"});

    ASSERT_TRUE(ExportObjectShape(*shape, Path("old.g3o")).ok);
    Fill({5, 6, 7, 8, 9, 10});
    // The hook covers only this export and is put back straight after it, so the later checks and
    // exports run without it.
    testing_hooks::g_failWriteAfterBytes = 2;
    Outcome out = ExportObjectShape(*shape, Path("old.g3o"));
    testing_hooks::g_failWriteAfterBytes = -1;
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(*ReadWholeFile(Path("old.g3o")), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left

    // Failing from the first byte on a new name must not leave a file of that name either.
    testing_hooks::g_failWriteAfterBytes = 0;
    EXPECT_FALSE(ExportObjectShape(*shape, Path("new.g3o")).ok);
    testing_hooks::g_failWriteAfterBytes = -1;
    EXPECT_FALSE(fs::exists(Path("new.g3o")));
    EXPECT_EQ(FilesInDir(), 1u);
}

}  // namespace
}  // namespace quill
