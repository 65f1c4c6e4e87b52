// Damaged jam files: loading reports them by name, skips what it cannot read
// and never reads or writes outside a buffer.
#include <gtest/gtest.h>

#include "core/textures/jam_loader.h"
#include "fixtures/editor_shorthands.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

using fixtures::JamSpec;
using testing::GameDirTest;
using testing::OneTexture;

// Each test starts from the fixed files, written with OneTexture(1), and one track jam name in
// slot 0, whose hardware twin the messages call gp3jamsH\\t\\a.jam. The counts of 5 of each form,
// expected below whenever the track's own file adds nothing, come from the fixed files alone.
class JamMalformed : public GameDirTest {
protected:
    void SetUp() override {
        GameDirTest::SetUp();
        WriteFixedFiles(OneTexture(1));
        AddJamName("gp3jams\\t\\a.jam");
    }
    // Each call replaces the lists rather than adding to them: the loops below reload after every
    // rewrite and the counts stay the same.
    Outcome Load() { return LoadAllJams(*m_doc); }
    int Software() const { return m_doc->m_textures.SoftwareCount(); }
    int Hardware() const { return m_doc->m_textures.HardwareCount(); }
};

// Many 1x1 textures with ids 0, 1, 2, ...
JamSpec ManyTextures(int count) {
    JamSpec spec;
    // One atlas row is enough, as every texture is one pixel high.
    spec.atlasHeight = 1;
    spec.textures.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        spec.textures[size_t(i)].id = uint16_t(i);
        spec.textures[size_t(i)].width = 1;
        spec.textures[size_t(i)].height = 1;
    }
    return spec;
}

TEST_F(JamMalformed, SoftwareFileEndingInsideItsEntriesIsSkipped) {
    // Each size cuts the two-entry file before its entries end, from an empty file up to 4 + 32 +
    // 31 bytes, and every cut must give the same message.
    for (size_t size : {0u, 3u, 4u + 32u + 31u}) {
        JamSpec spec = OneTexture(2);
        // A copy of the first entry gives the file a second one, so its entries reach past every
        // cut below.
        spec.textures.push_back(spec.textures[0]);
        std::vector<uint8_t> bytes = fixtures::BuildSoftwareJam(spec);
        bytes.resize(size);
        Write("gp3jams\\t\\a.jam", bytes);
        Outcome outcome = Load();
        // A damaged file is reported and skipped; the load as a whole still succeeds.
        EXPECT_TRUE(outcome.ok);
        // The software message comes first; the hardware file is never written, so its absence is
        // reported as well.
        const std::vector<std::string> expected = {
            "Jamfile [0]: gp3jams\\t\\a.jam is damaged: it ends before its texture entries do",
            "Jamfile [0]: gp3jamsH\\t\\a.jam not found"};
        EXPECT_EQ(outcome.messages, expected) << size;
        // Nothing of the cut file is listed: all 5 are the fixed files' textures.
        EXPECT_EQ(Software(), 5) << size;
    }
}

// Each form at the other's path is refused without a message, and the counts of 5 show that
// neither adds a texture.
TEST_F(JamMalformed, HardwareFileAtTheSoftwarePathIsSkippedSilently) {
    Write("gp3jams\\t\\a.jam", fixtures::BuildHardwareJam(OneTexture(2)));
    Write("gp3jamsH\\t\\a.jam", fixtures::BuildSoftwareJam(OneTexture(2)));  // no signature: skipped too
    Outcome outcome = Load();
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(Software(), 5);
    EXPECT_EQ(Hardware(), 5);
}

TEST_F(JamMalformed, RemapTablesLongerThan256AreListedWithAMessage) {
    // Texture 0 of the spec has id 2 and declares 300 remap entries; the second texture, id 3,
    // follows it in the file.
    JamSpec spec = OneTexture(2);
    spec.textures[0].declaredRemapLength = 300;
    spec.textures.push_back(OneTexture(3).textures[0]);
    std::vector<uint8_t> bytes = fixtures::BuildSoftwareJam(spec);
    Write("gp3jams\\t\\a.jam", bytes);
    Outcome outcome = Load();
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(
        outcome.messages[0],
        "Jamfile [0]: gp3jams\\t\\a.jam: texture 2 declares remap tables of 300 entries; only the first 256 "
        "are used");
    // Both are still listed: 5 fixed plus 2. Index 6 is id 3, and its remap offset of 300 shows
    // the offset moves past all 300 declared entries, not only the 256 used.
    EXPECT_EQ(Software(), 7);
    EXPECT_EQ(m_doc->m_textures.SoftwareLoaded(6).remapOffset, 300u);
}

TEST_F(JamMalformed, TablesStopAt1500Textures) {
    // 1501 entries also reach past the loader's first read of a file.
    JamSpec spec = ManyTextures(1501);
    // Both forms get the same 1501 entries, so each loader reaches the cap and reports it once.
    WriteBothForms("gp3jams\\t\\a.jam", spec);
    Outcome outcome = Load();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{
                                    "Jamfile [0]: gp3jams\\t\\a.jam: there is no room for more than 1500 "
                                    "software textures; the rest are not listed",
                                    "Jamfile [0]: gp3jamsH\\t\\a.jam: there is no room for more than 1500 "
                                    "hardware textures; the rest are not listed"}));
    // The cap counts the 5 fixed textures too: 5 + 1495 from the file make 1500, so ids 0 to 1494
    // are listed and the last 6 entries are dropped.
    EXPECT_EQ(Software(), 1500);
    EXPECT_EQ(Hardware(), 1500);
    // The fixed files came first; the last listed is texture 1494 of file 0.
    EXPECT_EQ(m_doc->m_textures.SoftwareLoaded(1499).id, 1494);
    EXPECT_EQ(m_doc->m_textures.HardwareLoaded(1499).id, 1494);
}

TEST_F(JamMalformed, ManyEntriesBeyondTheFirstReadAllLoad) {
    // 1000 entries stay under the cap: 5 + 1000 = 1005 of each form, and the last, at index 1004,
    // is id 999.
    WriteBothForms("gp3jams\\t\\a.jam", ManyTextures(1000));
    EXPECT_TRUE(Load().messages.empty());
    EXPECT_EQ(Software(), 1005);
    EXPECT_EQ(Hardware(), 1005);
    EXPECT_EQ(m_doc->m_textures.Hardware(1004).id, 999);
}

TEST_F(JamMalformed, HardwareStreamEndingInsideItsEntries) {
    JamSpec spec = OneTexture(2);
    spec.textures.push_back(OneTexture(3).textures[0]);
    Write("gp3jams\\t\\a.jam", fixtures::BuildSoftwareJam(spec));
    // One whole entry and half of the second, then the stream ends.
    std::vector<uint8_t> stream;
    // Each triple is control byte 129, which copies one 16-bit value: 24 values, 48 bytes. The
    // first 16 make a whole entry whose value 9, here 7, is its id; the other 8 are half of the
    // second.
    for (int i = 0; i < 24; ++i) stream.insert(stream.end(), {129, uint8_t(i == 9 ? 7 : 0), 0});
    // With N = 2 and R = 4 the expected length is 2 x 32 + 4 x 512 = 2112 bytes, against the 48
    // the stream gives.
    Write("gp3jamsH\\t\\a.jam", fixtures::HardwareJamFromStream(2, 4, stream));
    Outcome outcome = Load();
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{"Size mismatch!  size: 2112   decoded: 48",
                                        "Jamfile [0]: gp3jamsH\\t\\a.jam is damaged: only 1 of its 2 texture "
                                        "entries could be read"}));
    // Only the whole entry is listed: 5 fixed plus 1, with id 7.
    EXPECT_EQ(Hardware(), 6);
    EXPECT_EQ(m_doc->m_textures.HardwareLoaded(5).id, 7);
}

// The entries are whole but the pixel rows are not as long as N and R say:
// loading warns and lists the textures all the same.
TEST_F(JamMalformed, HardwarePixelRowsOfAnotherLengthWarnOnLoading) {
    Write("gp3jams\\t\\a.jam", fixtures::BuildSoftwareJam(OneTexture(2)));
    auto stream = [](int runs, int valuesPerRun) {
        std::vector<uint8_t> bytes = {144};  // one entry: 16 values copied, id 2 in value 9
        for (int i = 0; i < 16; ++i) bytes.insert(bytes.end(), {uint8_t(i == 9 ? 2 : 0), 0});
        // Control byte valuesPerRun repeats the value 0x001F that many times, so a case decodes to
        // 32 bytes of entry plus 2 x runs x valuesPerRun bytes.
        for (int i = 0; i < runs; ++i) bytes.insert(bytes.end(), {uint8_t(valuesPerRun), 0x1F, 0});
        return bytes;
    };
    struct Case {
        int runs, valuesPerRun;
        const char* message;  // null: no warning
    };
    // N = 1, R = 4: 32 + 4 x 512 = 2080 bytes.
    const Case cases[] = {
        {8, 128, nullptr},
        {7, 128, "Size mismatch!  size: 2080   decoded: 1824"},
        {11, 100, "Size mismatch!  size: 2080   decoded: 2232"},  // the last run overshoots
        {0, 0, "Size mismatch!  size: 2080   decoded: 32"},
    };
    // Worked: 8 runs of 128 values give 2048 bytes, 2080 with the entry; 7 runs give 1792 + 32 =
    // 1824; with runs of 100 only the 11th passes 2048 and stops at 2200 + 32 = 2232.
    for (const Case& c : cases) {
        Write("gp3jamsH\\t\\a.jam", fixtures::HardwareJamFromStream(1, 4, stream(c.runs, c.valuesPerRun)));
        Outcome outcome = Load();
        EXPECT_EQ(outcome.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.runs << " runs of " << c.valuesPerRun;
        // Whatever the length of the pixel rows, the one entry is listed with id 2.
        ASSERT_EQ(Hardware(), 6);
        EXPECT_EQ(m_doc->m_textures.HardwareLoaded(5).id, 2);
    }
}

TEST_F(JamMalformed, HardwareNegativeSizesAreRefused) {
    Write("gp3jams\\t\\a.jam", fixtures::BuildSoftwareJam(OneTexture(2)));
    // A negative N, or a negative R down to the int16_t minimum, is refused with one message and
    // no size-mismatch warning.
    for (auto [n, r] : {std::pair<int16_t, int16_t>{-1, 4}, {1, -32768}}) {
        Write("gp3jamsH\\t\\a.jam", fixtures::HardwareJamFromStream(n, r, {128, 1, 0, 128, 1, 0}));
        Outcome outcome = Load();
        EXPECT_EQ(outcome.messages,
                  std::vector<std::string>{
                      "Jamfile [0]: gp3jamsH\\t\\a.jam is damaged: it declares a negative size"});
        // Nothing from the refused file is listed.
        EXPECT_EQ(Hardware(), 5);
    }
}

TEST_F(JamMalformed, HardwareStreamOfZeroRunsEndsWithTheFile) {
    // Nothing but E = 0: the stream produces nothing and must still end.
    Write("gp3jams\\t\\a.jam", fixtures::BuildSoftwareJam(OneTexture(2)));
    std::vector<uint8_t> stream;
    // Each E = 0 control byte consumes one value and writes nothing: 20000 of them, 60000 bytes,
    // produce no pixels, and the loop must still reach the end of the file.
    for (int i = 0; i < 20000; ++i) stream.insert(stream.end(), {0, 1, 2});
    // N = 1 and R = 1 expect 32 + 512 = 544 bytes.
    Write("gp3jamsH\\t\\a.jam", fixtures::HardwareJamFromStream(1, 1, stream));
    Outcome outcome = Load();
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0], "Size mismatch!  size: 544   decoded: 0");
    // No entry is decoded, so only the fixed files' 5 remain.
    EXPECT_EQ(Hardware(), 5);
}

}  // namespace
}  // namespace quill
