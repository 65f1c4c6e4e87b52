/*
 * Checks the game palette, the RGB565 conversion and the two texture decoders. The fixture writes
 * one track jam in both forms over the fixed files and loads it, and then each test decodes a
 * listed texture. DecodeSoftwareTexture reads the texture's rectangle of atlas indices and maps
 * each one through the chosen remap table and then the palette; DecodeHardwareTexture expands the
 * run-length pixel rows and converts each RGB565 value. Both read the file when called, so changes
 * made after loading show up, and damage gives a message with a partial picture or none.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/textures/jam_loader.h"
#include "core/textures/jam_slots.h"
#include "core/textures/texture_decoder.h"
#include "fixtures/editor_shorthands.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

using fixtures::JamSpec;
using testing::GameDirTest;
using testing::OneTexture;

TEST(GamePalette, MatchesTheGameTable) {
    const auto& palette = GamePalette();
    EXPECT_EQ(palette[0], (Rgb{0x3F, 0x67, 0x67}));
    EXPECT_EQ(palette[48], (Rgb{0x3C, 0x09, 0x04}));
    EXPECT_EQ(palette[242], (Rgb{0xFC, 0x3B, 0x00}));
    EXPECT_EQ(palette[255], (Rgb{0xFF, 0xFF, 0xFF}));
    // A digest of the whole table as printed (value = RRGGBB, h = h * 31 + value).
    uint32_t digest = 0;
    // Hashes all 256 entries, so a change to any colour changes the digest.
    for (const Rgb& c : palette) digest = digest * 31 + ((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
    EXPECT_EQ(digest, 0x10592F27u);
}

TEST(GamePalette, Rgb565) {
    // Each channel is shifted up without refilling its low bits: 0x8410 has red 16, green 32 and
    // blue 16, which gives 128 for each.
    EXPECT_EQ(FromRgb565(0xF800), (Rgb{248, 0, 0}));
    EXPECT_EQ(FromRgb565(0x07E0), (Rgb{0, 252, 0}));
    EXPECT_EQ(FromRgb565(0x001F), (Rgb{0, 0, 248}));
    EXPECT_EQ(FromRgb565(0x8410), (Rgb{128, 128, 128}));
}

// Track file 0 holds two textures: id 20 (6x3 at column 2, row 1) with remap
// tables, and id 21 (2x2 at column 200, row 0) without.
class TextureDecoder : public GameDirTest {
protected:
    void SetUp() override {
        GameDirTest::SetUp();
        WriteFixedFiles(OneTexture(1));
        // Five atlas rows, each 256 bytes wide, as the index 256 x 4 + 3 below shows.
        m_spec.atlasHeight = 5;
        fixtures::JamTexture a;
        a.id = 20;
        a.x = 2;
        a.y = 1;
        a.width = 6;
        a.height = 3;
        // Table t maps index i (i < 40) to 100 + 10t + i; 40 and up map to themselves.
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 40; ++i) a.remap[t].push_back(uint8_t(100 + 10 * t + i));
        fixtures::JamTexture b;
        b.id = 21;
        b.x = 200;
        b.width = 2;
        b.height = 2;
        m_spec.textures = {a, b};
        // Texture 20 holds x + 10y, from 0 to 27, all under 40, so every pixel goes through the
        // remap tables.
        fixtures::DrawPattern(m_spec, 0, [](int x, int y) { return uint8_t(x + 10 * y); });
        fixtures::DrawPattern(m_spec, 1, fixtures::Chequer(200, 250));
        m_spec.atlas[256 * 4 + 3] = 77;  // a row below texture 20
        WriteBothForms("gp3jams\\t\\a.jam", m_spec);
        AddJamName("gp3jams\\t\\a.jam");
        // If loading fails, the assertion stops the test here.
        ASSERT_TRUE(LoadAllJams(*m_doc).ok);
    }
    const SoftwareTexture& Soft(uint16_t id) {
        for (int i = 0; i < m_doc->m_textures.SoftwareCount(); ++i)
            if (m_doc->m_textures.Software(i).id == id) return m_doc->m_textures.Software(i);
        // Both lookups throw when the id is not listed, which fails the test.
        throw std::runtime_error("no such texture");
    }
    const HardwareTexture& Hard(uint16_t id) {
        for (int i = 0; i < m_doc->m_textures.HardwareCount(); ++i)
            if (m_doc->m_textures.Hardware(i).id == id) return m_doc->m_textures.Hardware(i);
        throw std::runtime_error("no such texture");
    }
    JamSpec m_spec;
};

TEST_F(TextureDecoder, SoftwareGoesThroughTheChosenRemapTableAndThePalette) {
    const auto& palette = GamePalette();
    for (int p = 0; p < 4; ++p) {
        DecodedTexture decoded = DecodeSoftwareTexture(*m_doc, Soft(20), p);
        ASSERT_TRUE(decoded.outcome.ok);
        EXPECT_TRUE(decoded.outcome.messages.empty());
        ASSERT_EQ(decoded.image.width, 6);
        ASSERT_EQ(decoded.image.height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) {
                int index = x + 10 * y;
                // Example: table 2 and pixel (3, 1) give index 13, which maps to 100 + 20 + 13 =
                // 133.
                int mapped = index < 40 ? 100 + 10 * p + index : index;
                EXPECT_EQ(decoded.image.At(x, y), palette[mapped]) << p << " " << x << "," << y;
            }
    }
    // No remap tables: the identity.
    DecodedTexture plain = DecodeSoftwareTexture(*m_doc, Soft(21), 3);
    ASSERT_TRUE(plain.outcome.ok);
    // Even with table 3 chosen, the chequer's 200 and 250 pass through unchanged.
    EXPECT_EQ(plain.image.At(0, 0), palette[200]);
    EXPECT_EQ(plain.image.At(1, 0), palette[250]);
}

TEST_F(TextureDecoder, HardwareGivesTheSamePictureFromRgb565) {
    for (uint16_t id : {20, 21}) {
        DecodedTexture soft = DecodeSoftwareTexture(*m_doc, Soft(id), 0);
        DecodedTexture hard = DecodeHardwareTexture(*m_doc, Hard(id));
        ASSERT_TRUE(hard.outcome.ok);
        EXPECT_TRUE(hard.outcome.messages.empty());
        ASSERT_EQ(hard.image.width, soft.image.width);
        ASSERT_EQ(hard.image.height, soft.image.height);
        // Ids 20 and 21 are spec textures 0 and 1.
        const fixtures::JamTexture& t = m_spec.textures[id - 20];
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                uint8_t index = m_spec.atlas[size_t(t.y + y) * 256 + t.x + x];
                // The hardware picture comes from the raw atlas index through HardwarePixelOf,
                // with no remap table.
                EXPECT_EQ(hard.image.At(x, y), FromRgb565(fixtures::HardwarePixelOf(index)));
            }
    }
}

TEST_F(TextureDecoder, FileGoneSinceLoadingIsReported) {
    // The file is removed after loading; the decoder opens it again, fails and gives no pixels.
    std::filesystem::remove(m_dir / "gp3jams/t/a.jam");
    DecodedTexture decoded = DecodeSoftwareTexture(*m_doc, Soft(20), 0);
    EXPECT_FALSE(decoded.outcome.ok);
    EXPECT_EQ(decoded.outcome.messages, std::vector<std::string>{"Jamfile 0: gp3jams\\t\\a.jam not found"});
    EXPECT_TRUE(decoded.image.pixels.empty());
}

TEST_F(TextureDecoder, SoftwareAtlasCutShortShowsWhatIsThere) {
    std::vector<uint8_t> bytes = fixtures::BuildSoftwareJam(m_spec);
    size_t atlas = ReadJamSlotResult(*m_doc, 0).atlasOffset;
    // Texture 20 covers columns 2 to 7 of atlas rows 1 to 3; after the cut, rows 0 and 1 are whole
    // and row 2 keeps columns 0 to 3.
    bytes.resize(atlas + 256 * 2 + 4);  // rows 0 and 1, and a little of row 2
    Write("gp3jams\\t\\a.jam", bytes);
    DecodedTexture decoded = DecodeSoftwareTexture(*m_doc, Soft(20), 0);
    // A short atlas is a warning, not a failure.
    EXPECT_TRUE(decoded.outcome.ok);
    EXPECT_EQ(
        decoded.outcome.messages,
        std::vector<std::string>{"Jamfile 0: gp3jams\\t\\a.jam ends inside texture 20; the missing pixels "
                                 "are shown black"});
    const auto& palette = GamePalette();
    EXPECT_EQ(decoded.image.At(5, 0), palette[105]);  // row 1 of the atlas
    EXPECT_EQ(decoded.image.At(1, 1), palette[111]);  // row 2, columns 2 and 3 are there
    // Image column 2 is atlas column 4, the first one cut off, so it is black.
    EXPECT_EQ(decoded.image.At(2, 1), Rgb{});
    EXPECT_EQ(decoded.image.At(0, 2), Rgb{});
}

TEST_F(TextureDecoder, TextureReachingOutsideItsAtlasIsRefused) {
    JamSpec bad = m_spec;
    bad.textures[1].width = 57;  // 200 + 57 > 256
    Write("gp3jams\\t\\a.jam", fixtures::BuildSoftwareJam(bad));
    // The loaded record still has width 2, so the copy is widened to match the rewritten file.
    SoftwareTexture record = Soft(21);
    record.width = 57;
    DecodedTexture decoded = DecodeSoftwareTexture(*m_doc, record, 0);
    EXPECT_FALSE(decoded.outcome.ok);
    EXPECT_EQ(decoded.outcome.messages,
              std::vector<std::string>{
                  "Jamfile 0: gp3jams\\t\\a.jam is damaged: texture 21 lies outside its atlas"});

    HardwareTexture hard = Hard(21);
    hard.entry[6] = 9;  // 9 rows from row 0 of a 5-row atlas
    decoded = DecodeHardwareTexture(*m_doc, hard);
    EXPECT_FALSE(decoded.outcome.ok);
    // A refused hardware texture gives no pixels either.
    EXPECT_TRUE(decoded.image.pixels.empty());
}

TEST_F(TextureDecoder, HardwareOffsetIsInBytesEvenWhenOdd) {
    // Pixel rows 34 12 78 56 00 ...: at byte offset 1 the first pixel is 0x7812.
    Write("gp3jamsH\\t\\a.jam",
          fixtures::HardwareJamFromStream(0, 1, {129, 0x34, 0x12, 129, 0x78, 0x56, 126, 0, 0, 128, 0, 0}));
    // Per the test's own comments, entry byte 0 is the byte offset and bytes 4 and 6 are width and
    // height. In the stream, 129 copies one value and 126 and 128 repeat zeros, making 256 values,
    // one 512-byte row.
    HardwareTexture odd;
    odd.fileIndex = 0;
    odd.entry[0] = 1;
    odd.entry[4] = 2;  // 2 x 1
    odd.entry[6] = 1;
    DecodedTexture decoded = DecodeHardwareTexture(*m_doc, odd);
    ASSERT_TRUE(decoded.outcome.ok);
    EXPECT_TRUE(decoded.outcome.messages.empty());
    EXPECT_EQ(decoded.image.At(0, 0), FromRgb565(0x7812));
    // The next two bytes, 56 and 00, make 0x0056.
    EXPECT_EQ(decoded.image.At(1, 0), FromRgb565(0x0056));
}

TEST_F(TextureDecoder, HardwareStreamOfTheWrongLengthWarnsAndUsesWhatItGave) {
    // N = 2 and 5 rows expect 2 x 32 + 5 x 512 = 2624 bytes; with 40 bytes cut off, the stream
    // falls short.
    std::vector<uint8_t> bytes = fixtures::BuildHardwareJam(m_spec);
    bytes.resize(bytes.size() - 40);
    Write("gp3jamsH\\t\\a.jam", bytes);
    DecodedTexture decoded = DecodeHardwareTexture(*m_doc, Hard(20));
    // The warning does not fail the decode, and the picture keeps its size.
    EXPECT_TRUE(decoded.outcome.ok);
    ASSERT_EQ(decoded.outcome.messages.size(), 1u);
    EXPECT_TRUE(decoded.outcome.messages[0].starts_with("Size mismatch!  size: 2624   decoded: "))
        << decoded.outcome.messages[0];
    EXPECT_EQ(decoded.image.width, 6);

    // A last run that overshoots the expected length is the same warning.
    Write("gp3jamsH\\t\\a.jam",
          fixtures::HardwareJamFromStream(0, 1, {128, 0, 0xF8, 127, 0, 0xF8, 2, 0, 0xF8}));
    HardwareTexture corner;
    corner.fileIndex = 0;
    corner.entry[4] = 1;  // 1 x 1 at offset 0
    corner.entry[6] = 1;
    decoded = DecodeHardwareTexture(*m_doc, corner);
    EXPECT_TRUE(decoded.outcome.ok);
    EXPECT_EQ(decoded.outcome.messages, std::vector<std::string>{"Size mismatch!  size: 512   decoded: 514"});
    // 0xF800 has only the red bits set, so the pixel is 248, 0, 0.
    EXPECT_EQ(decoded.image.At(0, 0), (Rgb{248, 0, 0}));
}

}  // namespace
}  // namespace quill
