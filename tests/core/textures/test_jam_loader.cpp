/*
 * Runs LoadAllJams against scratch game directories written by GameDirTest and checks the
 * document's TextureCatalogue and the Outcome messages. The five fixed files take file indices -5
 * to -1 in kFixedJamNames order, and track jam names take 0 upward. A file is read in its software
 * form, and names under "gp3jams\" also in a hardware form under "gp3jamsH\". Software(i) and
 * Hardware(i) list the catalogue in id order, while SoftwareLoaded(i) and HardwareLoaded(i) list
 * it in load order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/document/input_limits.h"
#include "core/textures/jam_loader.h"
#include "core/textures/jam_slots.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/sparse_file.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

using fixtures::JamSpec;
using testing::GameDirTest;
using testing::OneTexture;

class JamLoader : public GameDirTest {};

TEST_F(JamLoader, EmptyJamListStillLoadsTheFiveFixedFiles) {
    // Each fixed file gets its own id: file index -5 has id 5, ... -1 has id 1.
    for (int i = 0; i < kFixedJamFiles; ++i) WriteBothForms(kFixedJamNames[i], OneTexture(uint16_t(5 - i)));
    Outcome outcome = LoadAllJams(*m_doc);
    EXPECT_TRUE(outcome.ok);
    // front() is only evaluated for the failure message, when messages is not empty.
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    // A completed load sets m_jamsLoaded to 1.
    EXPECT_EQ(m_doc->m_jamsLoaded, 1);
    const TextureCatalogue& cat = m_doc->m_textures;
    ASSERT_EQ(cat.SoftwareCount(), 5);
    ASSERT_EQ(cat.HardwareCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cat.Software(i).id, i + 1);
        EXPECT_EQ(cat.Software(i).fileIndex, -(i + 1));
        EXPECT_EQ(cat.Hardware(i).fileIndex, -(i + 1));
        // SoftwareLoaded(0) is file -5 because the fixed files load from index -5 up to -1.
        EXPECT_EQ(cat.SoftwareLoaded(i).fileIndex, i - 5);  // loaded -5 first
    }
    // Index -5 maps to the first fixed name; the hardware path below inserts "H" after "gp3jams".
    EXPECT_EQ(JamRelativePath(*m_doc, -5), "gp3jams\\genjam\\clines1.jam");
    EXPECT_EQ(JamHardwarePath(*m_doc, -1), "gp3jamsH\\genjam\\templite.jam");
}

TEST_F(JamLoader, EqualIdsAcrossFilesKeepLoadOrderFixedFilesFirst) {
    // Enough equal ids that an unstable sort would show: five fixed files,
    // then file 0 with id 7 and nineteen more 42s, then file 1.
    WriteFixedFiles(OneTexture(42));
    JamSpec track = OneTexture(7);
    // File 0 holds the 7 first, then nineteen 42s, making 20 textures; with the five fixed files
    // and file 1 the total is 26.
    for (int i = 0; i < 19; ++i) track.textures.push_back(OneTexture(42).textures[0]);
    WriteBothForms("gp3jams\\track\\a.jam", track);
    WriteBothForms("gp3jams\\track\\b.jam", OneTexture(42));
    AddJamName("gp3jams\\track\\a.jam");
    AddJamName("gp3jams\\track\\b.jam");
    ASSERT_TRUE(LoadAllJams(*m_doc).ok);
    const TextureCatalogue& cat = m_doc->m_textures;
    ASSERT_EQ(cat.SoftwareCount(), 26);
    ASSERT_EQ(cat.HardwareCount(), 26);
    // The 7 sorts first and was loaded sixth, at load index 5. Comparing addresses shows both
    // views refer to the same entry.
    EXPECT_EQ(&cat.Software(0), &cat.SoftwareLoaded(5));
    EXPECT_EQ(&cat.Hardware(0), &cat.HardwareLoaded(5));
    for (int i = 1; i < 26; ++i) {
        // Entries before the 7 shift down by one; for example sorted 3 is loaded 2, while sorted 6
        // and above keep their load index.
        int loaded = i <= 5 ? i - 1 : i;  // load order without the 7
        EXPECT_EQ(&cat.Software(i), &cat.SoftwareLoaded(loaded)) << i;
        EXPECT_EQ(&cat.Hardware(i), &cat.HardwareLoaded(loaded)) << i;
    }
    EXPECT_EQ(cat.Software(1).fileIndex, -5);
    EXPECT_EQ(cat.Software(5).fileIndex, -1);
    EXPECT_EQ(cat.Software(6).fileIndex, 0);
    EXPECT_EQ(cat.Software(25).fileIndex, 1);
}

TEST_F(JamLoader, ResetEmptiesTheTextureCache) {
    WriteFixedFiles(OneTexture(1));
    ASSERT_TRUE(LoadAllJams(*m_doc).ok);
    ASSERT_EQ(m_doc->m_textures.SoftwareCount(), 5);
    // DeleteContents empties both catalogues and clears m_jamsLoaded.
    m_doc->DeleteContents();
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 0);
    EXPECT_EQ(m_doc->m_textures.HardwareCount(), 0);
    EXPECT_EQ(m_doc->m_jamsLoaded, 0);
}

TEST_F(JamLoader, PathOutsideGp3jamsGivesSoftwareTexturesOnly) {
    WriteFixedFiles(OneTexture(1));
    // Written in capitals: the hardware pass only takes "gp3jams\" exactly.
    WriteBothForms("GP3JAMS\\x\\caps.jam", OneTexture(2));
    // A software form only, in a folder outside gp3jams.
    Write("mine\\own.jam", fixtures::BuildSoftwareJam(OneTexture(3)));
    AddJamName("GP3JAMS\\x\\caps.jam");
    AddJamName("mine\\own.jam");
    Outcome outcome = LoadAllJams(*m_doc);
    // A hardware form that is never tried is not reported as missing.
    EXPECT_TRUE(outcome.messages.empty());
    // Five fixed textures plus one from each track name give 7 software textures, and only the
    // five fixed files give hardware ones.
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 7);
    EXPECT_EQ(m_doc->m_textures.HardwareCount(), 5);
    EXPECT_EQ(ReadJamSlotResult(*m_doc, 0).hasHardware, 0u);
    EXPECT_EQ(JamHardwarePath(*m_doc, 0), "");
}

TEST_F(JamLoader, WrongGameDirectoryLoadsNothing) {
    m_doc->m_gp3Directory = (m_dir / "nowhere").string() + "/";
    Outcome outcome = LoadAllJams(*m_doc);
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.messages.size(), 1u);
    // The message ends with the configured directory exactly as stored, trailing "/" included.
    EXPECT_EQ(outcome.messages[0],
              "It seems that GP3 directory is not correct.\nPlease check the path and try "
              "again\n\nGame directory: " +
                  m_doc->m_gp3Directory);
    // Nothing is loaded when the directory is wrong.
    EXPECT_EQ(m_doc->m_jamsLoaded, 0);
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 0);
}

TEST_F(JamLoader, MissingFilesAreReportedAndTheOthersLoad) {
    // Only fixed file -5 has its software form, so -4 to -1 are missing in both forms.
    Write(kFixedJamNames[0], fixtures::BuildSoftwareJam(OneTexture(1)));  // no hardware form
    WriteBothForms("gp3jams\\t\\here.jam", OneTexture(2));
    AddJamName("gp3jams\\t\\gone.jam");
    AddJamName("gp3jams\\t\\here.jam");
    Outcome outcome = LoadAllJams(*m_doc);
    // Missing files are reported but do not make the load fail.
    EXPECT_TRUE(outcome.ok);
    const std::vector<std::string> expected = {
        "Jamfile [-4]: gp3jams\\genjam\\seatner.jam not found",
        "Jamfile [-3]: gp3jams\\genjam\\farcrwdb.jam not found",
        "Jamfile [-2]: gp3jams\\genjam\\seatsfar.jam not found",
        "Jamfile [-1]: gp3jams\\genjam\\templite.jam not found",
        "Jamfile [0]: gp3jams\\t\\gone.jam not found",
        // A file whose software form is missing is not named again for its
        // hardware form; the first fixed file has only the hardware form missing.
        "Jamfile [-5]: gp3jamsH\\genjam\\clines1.jam not found",
    };
    // The software pass reports first in file order; the hardware pass then reports only -5, whose
    // software form was found.
    EXPECT_EQ(outcome.messages, expected);
    std::vector<std::string> missing;
    // The catalogue keeps the same messages in the same order as the outcome.
    for (const MissingJamFile& file : m_doc->m_textures.MissingFiles()) missing.push_back(file.message);
    EXPECT_EQ(missing, expected);
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 2);
    // Software holds fixed -5 and here.jam; hardware holds only here.jam.
    EXPECT_EQ(m_doc->m_textures.HardwareCount(), 1);
}

TEST_F(JamLoader, ControlBytesOfAJamNameAreEscapedInMessages) {
    WriteFixedFiles(OneTexture(1));
    // The name carries an escape byte and a bell byte.
    AddJamName("gp3jams\\t\\\x1b[31mred\x07.jam");
    Outcome outcome = LoadAllJams(*m_doc);
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages[0], "Jamfile [0]: gp3jams\\t\\\\u001b[31mred\\u0007.jam not found");
    for (const std::string& message : outcome.messages)
        for (char c : message) EXPECT_GE(uint8_t(c), 0x20) << message;
}

TEST_F(JamLoader, AJamFileLargerThanItsFormAllowsIsRefusedUnread) {
    // More entries than the first read holds send the loader to the whole
    // file, which is a terabyte of zeros behind them: refused by its size.
    fixtures::JamSpec many;
    many.atlasHeight = 4;
    for (int i = 0; i < 1400; ++i) {
        fixtures::JamTexture texture;
        // Distinct ids from 1000 upward in steps of 7; x wraps within uint8_t, and y stays below
        // atlasHeight 4.
        texture.id = uint16_t(i * 7 + 1000);
        texture.x = uint8_t(i * 13);
        texture.y = uint8_t(i % 4);
        texture.width = uint16_t(1 + i % 3);
        texture.height = uint16_t(1 + i % 4);
        many.textures.push_back(texture);
    }
    WriteFixedFiles(OneTexture(1));
    WriteBothForms("gp3jams\\t\\big.jam", many);
    const std::filesystem::path hardware = m_dir / "gp3jamsH" / "t" / "big.jam";
    // The hardware file must exceed 16384 bytes so its entries run past the loader's first read.
    ASSERT_GT(std::filesystem::file_size(hardware), 16384u) << "the entries must run past the first read";
    const uintmax_t huge = uintmax_t(1) << 40;
    // Grows the file to 2^40 bytes as a sparse file, so the disk is not filled.
    ASSERT_TRUE(fixtures::ResizeSparse(hardware, huge));
    AddJamName("gp3jams\\t\\big.jam");
    Outcome outcome = LoadAllJams(*m_doc);
    // The refusal names the hardware path, the file's size and kMaxJamFileBytes.
    const std::string refused = "Jamfile [0]: gp3jamsH\\t\\big.jam: The file holds " + std::to_string(huge) +
                                " bytes; a jam file holds at most " + std::to_string(kMaxJamFileBytes) +
                                ". It was not read.";
    EXPECT_NE(std::find(outcome.messages.begin(), outcome.messages.end(), refused), outcome.messages.end())
        << (outcome.messages.empty() ? "" : outcome.messages.back());
    // Only the hardware form is refused; all 1400 software textures still load next to the five
    // fixed ones.
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 5 + 1400);
}

TEST_F(JamLoader, SlotRecordsWhatLoadingFound) {
    WriteFixedFiles(OneTexture(1));
    JamSpec spec = OneTexture(9);
    spec.atlasHeight = 6;
    // Four remap rows of three bytes each, then the texture is copied so the file holds two
    // textures.
    spec.textures[0].remap = {std::vector<uint8_t>(3, 1), std::vector<uint8_t>(3, 2),
                              std::vector<uint8_t>(3, 3), std::vector<uint8_t>(3, 4)};
    spec.textures.push_back(spec.textures[0]);
    WriteBothForms("gp3jams\\t\\a.jam", spec);
    AddJamName("gp3jams\\t\\a.jam");
    ASSERT_TRUE(LoadAllJams(*m_doc).ok);
    JamSlotResult slot = ReadJamSlotResult(*m_doc, 0);
    EXPECT_EQ(slot.textureCount, 2u);
    EXPECT_EQ(slot.atlasHeight, 6u);
    // A 4-byte first word plus 64 bytes for the two texture entries.
    EXPECT_EQ(slot.headerLength, 4u + 64u);
    EXPECT_EQ(slot.remapTotal, 6u);
    // The atlas follows the header after a further 24 bytes.
    EXPECT_EQ(slot.atlasOffset, 4u + 64u + 24u);
    EXPECT_EQ(slot.hasHardware, 1u);
    // Sorted by id, the five fixed id-1 textures come first, then the two id-9 textures of file 0
    // at 5 and 6 in load order.
    EXPECT_EQ(m_doc->m_textures.Software(6).remapOffset, 3u);    // second texture of file 0
    EXPECT_EQ(JamRelativePath(*m_doc, 0), "gp3jams\\t\\a.jam");  // the name itself is kept
}

TEST_F(JamLoader, RefusesPathsLeavingTheGameDirectory) {
    WriteFixedFiles(OneTexture(1));
    // secret.jam sits in m_root, one level above the game directory m_root/gp3.
    ASSERT_TRUE(fixtures::WriteGameFile(m_root, "secret.jam", fixtures::BuildSoftwareJam(OneTexture(2))));
    // From m_root/gp3, "gp3jams\..\.." climbs back to m_root, where the secret file exists.
    AddJamName("gp3jams\\..\\..\\secret.jam");
    Outcome outcome = LoadAllJams(*m_doc);
    // Said once: the hardware form of a refused path is not tried.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{
                  "Jamfile [0]: gp3jams\\..\\..\\secret.jam is outside the GP3 directory and was not read"});
    // Only the five fixed textures load in each form.
    EXPECT_EQ(m_doc->m_textures.SoftwareCount(), 5);
    EXPECT_EQ(m_doc->m_textures.HardwareCount(), 5);
}

}  // namespace
}  // namespace quill
