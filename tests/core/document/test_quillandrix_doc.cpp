/*
 * Exercises CQuillandrixDoc against an in-memory settings store. A new document reads its view
 * switches and GP3 folder from the store, and closing the document writes the switches back as bit
 * fields. The next document made from the same store reads them again. Also covers how
 * NormaliseInfo rebuilds the info table and how view callbacks are added and removed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

namespace quill {
namespace {

struct DocFixture : ::testing::Test {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc;
    // Replaces any earlier document, so calling Make again reads whatever the previous document
    // stored in the settings.
    void Make() {
        doc = std::make_unique<CQuillandrixDoc>(settings);
        doc->OnNewDocument();
    }
};

TEST_F(DocFixture, FreshStartIsAnEmptyTrackWithDefaultSwitches) {
    Make();
    EXPECT_EQ(doc->m_trackSectorCount, 0);
    EXPECT_EQ(doc->m_pitSectorCount, 0);
    EXPECT_EQ(doc->m_cameraCount, 0);
    EXPECT_EQ(doc->m_jamCount, 16);
    EXPECT_EQ(doc->m_clipboardKind, -1);
    EXPECT_EQ(doc->m_gp3Directory, "C:\\GP3\\");
    EXPECT_FALSE(doc->IsModified());
    // But1 = 1, But2 = 140 (bits 2, 3, 7), But3 = 0
    EXPECT_EQ(doc->m_showTrackSectors, 1);
    EXPECT_EQ(doc->m_showPitSectors, 0);
    EXPECT_EQ(doc->m_showSceneryArms, 1);
    EXPECT_EQ(doc->m_noticeToggleCommands, 1);
    EXPECT_EQ(doc->m_hiResScenery, 1);
    EXPECT_EQ(doc->m_loResScenery, 0);
    EXPECT_EQ(doc->m_showBackgroundPicture, 0);
}

TEST_F(DocFixture, AllBitsSwitchOnEverySwitchAndOnlyLowEightBitsCount) {
    settings.SetInt("Settings", "But1", 0x1FF);
    settings.SetInt("Settings", "But2", 255);
    // Only the low eight bits count, so 0x100 reads as 0 and the background picture stays off,
    // while 0x1FF switches on all of But1.
    settings.SetInt("Settings", "But3", 0x100);
    settings.SetText("Settings", "Gp3Loc", "/games/gp3/");
    Make();
    for (int CQuillandrixDoc::*field :
         {&CQuillandrixDoc::m_showTrackSectors, &CQuillandrixDoc::m_showSectorNumbers,
          &CQuillandrixDoc::m_showScenery, &CQuillandrixDoc::m_hiResScenery,
          &CQuillandrixDoc::m_loResScenery})
        EXPECT_EQ((*doc).*field, 1);
    EXPECT_EQ(doc->m_showBackgroundPicture, 0);
    EXPECT_EQ(doc->m_gp3Directory, "/games/gp3/");
}

TEST_F(DocFixture, ClosingStoresSwitchesThatTheNextStartReadsBack) {
    Make();
    doc->m_showTrackSectors = 0;
    doc->m_showKerbs = 1;
    doc->m_loResScenery = 1;
    doc->m_hiResScenery = 0;
    doc->m_showBackgroundPicture = 1;
    doc->OnCloseDocument();
    // Kerbs is bit 6 of But1 and track sectors is off, giving 0x40. But2 keeps the default bits 2
    // and 3, drops bit 7 for hi-res and adds bit 6 for lo-res: 4 + 8 + 64 = 0x4C. The background
    // picture sets But3 to 1.
    EXPECT_EQ(settings.GetInt("Settings", "But1", -1), 0x40);
    EXPECT_EQ(settings.GetInt("Settings", "But2", -1), 0x4C);
    EXPECT_EQ(settings.GetInt("Settings", "But3", -1), 1);
    Make();
    EXPECT_EQ(doc->m_showKerbs, 1);
    EXPECT_EQ(doc->m_loResScenery, 1);
    EXPECT_EQ(doc->m_hiResScenery, 0);
}

// Each switch, flipped by name alone on a read-only document, is its own
// member and its own bit of the stored values.
TEST_F(DocFixture, EachSwitchByNameIsItsMemberAndItsStoredBit) {
    struct Row {
        ViewSwitch which;
        int CQuillandrixDoc::*member;
        const char* value;
        int bit;
    };
    const Row rows[] = {
        {ViewSwitch::TrackSectors, &CQuillandrixDoc::m_showTrackSectors, "But1", 0},
        {ViewSwitch::CrossSections, &CQuillandrixDoc::m_showCrossSections, "But1", 1},
        {ViewSwitch::PitSectors, &CQuillandrixDoc::m_showPitSectors, "But1", 2},
        {ViewSwitch::CcSectors, &CQuillandrixDoc::m_showCcSectors, "But1", 3},
        {ViewSwitch::CcSectors2, &CQuillandrixDoc::m_showCcSectors2, "But1", 4},
        {ViewSwitch::Fences, &CQuillandrixDoc::m_showFences, "But1", 5},
        {ViewSwitch::Kerbs, &CQuillandrixDoc::m_showKerbs, "But1", 6},
        {ViewSwitch::SectorNumbers, &CQuillandrixDoc::m_showSectorNumbers, "But1", 7},
        {ViewSwitch::Scenery, &CQuillandrixDoc::m_showScenery, "But2", 0},
        {ViewSwitch::Scenery2, &CQuillandrixDoc::m_showScenery2, "But2", 1},
        {ViewSwitch::SceneryArms, &CQuillandrixDoc::m_showSceneryArms, "But2", 2},
        {ViewSwitch::NoticeToggleCommands, &CQuillandrixDoc::m_noticeToggleCommands, "But2", 3},
        {ViewSwitch::Cameras, &CQuillandrixDoc::m_showCameras, "But2", 4},
        {ViewSwitch::Bumps, &CQuillandrixDoc::m_showBumps, "But2", 5},
        {ViewSwitch::LoResScenery, &CQuillandrixDoc::m_loResScenery, "But2", 6},
        {ViewSwitch::HiResScenery, &CQuillandrixDoc::m_hiResScenery, "But2", 7},
        {ViewSwitch::BackgroundPicture, &CQuillandrixDoc::m_showBackgroundPicture, "But3", 0},
    };
    // The table must cover every switch, so adding a ViewSwitch fails to compile until a row is
    // added here.
    static_assert(std::size(rows) == kViewSwitchCount);
    Make();
    const CQuillandrixDoc& shown = *doc;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bit);
        // All switches are cleared first so the stored values hold only the one switch under test.
        for (int i = 0; i < kViewSwitchCount; ++i) shown.Switch(ViewSwitch(i)) = 0;
        shown.Switch(row.which) = 1;
        // Switch must return a reference to the member itself, which the address comparison
        // checks.
        EXPECT_EQ(&shown.Switch(row.which), &((*doc).*row.member));
        shown.StoreViewSwitches();
        // Only the value named in the row holds 1 << bit; the other two must be 0.
        for (const char* value : {"But1", "But2", "But3"})
            EXPECT_EQ(settings.GetInt("Settings", value, -1),
                      std::string(value) == row.value ? 1 << row.bit : 0)
                << value;
    }
}

TEST_F(DocFixture, NormaliseInfoKeepsCanonicalKeysInOrderAndLastValueWins) {
    Make();
    auto set = [&](int i, const char* key, const char* value) {
        std::strcpy(doc->m_info[i].key, key);
        std::strcpy(doc->m_info[i].value, value);
    };
    set(0, "Laps", "12");
    set(1, "Extra", "dropped");
    set(2, "Name", "First");
    set(3, "name", "case matters");
    set(4, "Name", "Second");
    doc->m_infoCount = 5;
    doc->NormaliseInfo();
    // Exactly the 15 canonical keys come out, in kInfoKeys order. "Extra" is dropped, lowercase
    // "name" is not taken as "Name", and a key missing from the input gets an empty value.
    ASSERT_EQ(doc->m_infoCount, 15);
    for (int i = 0; i < 15; ++i) EXPECT_STREQ(doc->m_info[i].key, kInfoKeys[i]);
    // With "Name" given twice, the later entry, "Second", wins.
    EXPECT_STREQ(doc->m_info[kInfoName].value, "Second");
    EXPECT_STREQ(doc->m_info[kInfoLaps].value, "12");
    EXPECT_STREQ(doc->m_info[kInfoCountry].value, "");
    EXPECT_STREQ(doc->m_info[kInfoLapRecord].key, "LapRecord");
    EXPECT_EQ(doc->InfoValue(kInfoName), "Second");
}

TEST_F(DocFixture, ViewsAreToldOfUpdatesUntilRemoved) {
    Make();
    int calls = 0;
    int id = doc->AddView([&] { ++calls; });
    doc->UpdateAllViews();
    doc->RemoveView(id);
    doc->UpdateAllViews();
    // After RemoveView the callback is not called, so only the first update counted.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quill
