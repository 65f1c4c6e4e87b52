/*
 * Writes a sample game directory for four track jam names, one of which climbs out with .. and is
 * refused, then loads all jams and decodes one kerb texture under two remap tables.
 */
#include <gtest/gtest.h>

#include "core/textures/jam_loader.h"
#include "core/textures/texture_decoder.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/sample_game_dir.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

class SampleGameDir : public testing::GameDirTest {};

TEST_F(SampleGameDir, EveryJamNameOfTheTrackLoadsInBothForms) {
    AddJamName("gp3jams\\monaco\\kerbs.jam");
    AddJamName("gp3jams\\monaco\\boards.jam");
    AddJamName("myjams\\extra.jam");          // software only
    AddJamName("gp3jams\\..\\..\\evil.jam");  // skipped
    ASSERT_TRUE(fixtures::WriteSampleGameDirectory(m_dir, *m_doc));
    EXPECT_FALSE(std::filesystem::exists(m_root / "evil.jam"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "gp3jamsH/genjam/templite.jam"));

    Outcome outcome = LoadAllJams(*m_doc);
    ASSERT_TRUE(outcome.ok);
    // Only the refused name is reported, once for both forms.
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 4 * 8);
    EXPECT_EQ(m_doc->m_textures.HardwareCount(), 4 * 7);

    // File 0's kerb (id 51): red and white stripes; palette 1 turns red green.
    const auto& palette = GamePalette();
    const SoftwareTexture* kerb = nullptr;
    for (int i = 0; i < m_doc->m_textures.SoftwareCount(); ++i)
        if (m_doc->m_textures.Software(i).id == 51) kerb = &m_doc->m_textures.Software(i);
    ASSERT_NE(kerb, nullptr);
    EXPECT_EQ(kerb->fileIndex, 0);
    // The third argument picks the remap table: column 0 maps to palette entry 243 under table 0
    // and 252 under table 1, while column 8 gives 255 under both.
    DecodedTexture red = DecodeSoftwareTexture(*m_doc, *kerb, 0);
    DecodedTexture green = DecodeSoftwareTexture(*m_doc, *kerb, 1);
    ASSERT_TRUE(red.outcome.ok && green.outcome.ok);
    EXPECT_EQ(red.image.width, 64);
    EXPECT_EQ(red.image.At(0, 0), palette[243]);
    EXPECT_EQ(red.image.At(8, 0), palette[255]);
    EXPECT_EQ(green.image.At(0, 0), palette[252]);
    EXPECT_EQ(green.image.At(8, 0), palette[255]);
}

}  // namespace
}  // namespace quill
