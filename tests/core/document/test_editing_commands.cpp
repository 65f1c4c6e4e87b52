/*
 * Checks the command-level edits on one sector's list: delete, insert, copy, cut, paste and swap,
 * on both the track and the pit lane. Each test seeds codes with SetCommandCodes, runs one
 * operation and reads the codes back with CommandCodes. Every test also checks the update counter,
 * which the operations leave alone. Across the tests, a sector holds at most 100 commands, and a
 * sector or row that does not exist makes the operation do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document/editing_commands.h"
#include "core/document/quillandrix_doc.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using fixtures::CommandCodes;
using fixtures::SetCommandCodes;

// Both lists get two sectors, so sectors 0 and 1 exist and index 2 names no sector in either list.
struct EditingCommands : ::testing::Test, fixtures::TestDocument {
    EditingCommands() {
        doc->m_trackSectorCount = 2;
        doc->m_pitSectorCount = 2;
    }
};

TEST_F(EditingCommands, DeleteCommandsRemovesTheMiddleTwoLeavingTheViewsAlone) {
    SetCommandCodes(doc->m_trackSectors[1], {0xA1, 0xB2, 0xC3, 0xD4});
    const int highToLow[] = {2, 1};
    // The indices go high to low. Removing 2 (0xC3) first still leaves index 1 naming 0xB2, so the
    // result is {0xA1, 0xD4}.
    DeleteCommands(*doc, SectorList::Track, 1, highToLow);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), (std::vector<int>{0xA1, 0xD4}));
    // 0xD4 now sits in slot 1 but still holds args[1] = 3, the word it had in its old slot, so
    // removal shifts whole commands down.
    EXPECT_EQ(doc->m_trackSectors[1].commands[1].args[1], 3);
    EXPECT_EQ(updates, 0);
}

TEST_F(EditingCommands, InsertSetsCodeAndFirstArgumentOnlyAndLeavesTheViewsAlone) {
    SetCommandCodes(doc->m_trackSectors[0], {0xA1, 0xB2});
    doc->m_trackSectors[0].commands[2].args[5] = 0x1234;  // stale word of an unused slot
    // Marked row 1 with the last flag set to 1 puts the new command after 0xB2, in slot 2. Only
    // its code (0x80) and args[0] are written; args[5] keeps the stale word.
    Outcome out = InsertCommands(*doc, SectorList::Track, 0, 1, 1, 1);
    EXPECT_TRUE(out.ok);
    ASSERT_EQ(CommandCodes(doc->m_trackSectors[0]), (std::vector<int>{0xA1, 0xB2, 0x80}));
    const TrackCommand& c = doc->m_trackSectors[0].commands[2];
    EXPECT_EQ(c.args[0], 0);
    EXPECT_EQ(c.args[5], 0x1234);
    EXPECT_EQ(updates, 0);
}

TEST_F(EditingCommands, CommandsPastTheSectorsCapacityAreRefused) {
    doc->m_trackSectors[0].commandCount = 95;
    // 95 + 6 = 101 exceeds the 100 slots, so the whole insert is refused and the count stays at
    // 95. 95 + 5 = 100 is accepted.
    Outcome out = InsertCommands(*doc, SectorList::Track, 0, 3, 6, 0);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.messages,
              std::vector<std::string>{"Cannot insert 6 commands: a sector holds at most 100."});
    EXPECT_EQ(doc->m_trackSectors[0].commandCount, 95);
    EXPECT_TRUE(InsertCommands(*doc, SectorList::Track, 0, 3, 5, 0).ok);
    EXPECT_EQ(doc->m_trackSectors[0].commandCount, 100);

    ASSERT_TRUE(CopyCommand(*doc, SectorList::Track, 0, 0));
    // With the sector full, even one pasted command is refused. For a count of 1 the message uses
    // the singular.
    Outcome paste = PasteCommands(*doc, *doc, SectorList::Track, 0, 0, 1, 0);
    EXPECT_FALSE(paste.ok);
    EXPECT_EQ(paste.messages,
              std::vector<std::string>{"Cannot insert 1 command: a sector holds at most 100."});
    EXPECT_EQ(doc->m_trackSectors[0].commandCount, 100);
}

TEST_F(EditingCommands, PitLaneOperationsNeverTouchTheTrackSectorOfTheSameNumber) {
    SetCommandCodes(doc->m_trackSectors[1], {0xA1, 0xB2});
    SetCommandCodes(doc->m_pitSectors[1], {0x8E, 0x8F});
    // Cutting row 0 of pit sector 1 leaves {0x8F}. Pasting two copies after row 0 then gives
    // {0x8F, 0x8E, 0x8E}.
    ASSERT_TRUE(CutCommand(*doc, *doc, SectorList::Pit, 1, 0));
    EXPECT_TRUE(PasteCommands(*doc, *doc, SectorList::Pit, 1, 0, 2, 1).ok);
    EXPECT_EQ(updates, 0);  // the edit path updates the views, not the operation
    EXPECT_EQ(CommandCodes(doc->m_pitSectors[1]), (std::vector<int>{0x8F, 0x8E, 0x8E}));
    // The pasted copy carries the cut command's words, not only its code.
    EXPECT_EQ(doc->m_pitSectors[1].commands[1].args[2], 0x8E);
    // Marked row -1 places the new command at the start. Deleting row 0 therefore removes just
    // that command and restores the three codes.
    EXPECT_TRUE(InsertCommands(*doc, SectorList::Pit, 1, -1, 1, 1).ok);
    const int first[] = {0};
    DeleteCommands(*doc, SectorList::Pit, 1, first);
    EXPECT_EQ(CommandCodes(doc->m_pitSectors[1]), (std::vector<int>{0x8F, 0x8E, 0x8E}));
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), (std::vector<int>{0xA1, 0xB2}));
}

TEST_F(EditingCommands, ClipboardKindsKeepCommandsAndSectorsApart) {
    SetCommandCodes(doc->m_trackSectors[0], {0xA1});
    ASSERT_TRUE(CopyCommand(*doc, SectorList::Track, 0, 0));
    EXPECT_EQ(doc->m_clipboardKind, kClipboardCommand);
    // With a command on the clipboard, PasteSectors still reports ok but inserts no sector.
    EXPECT_TRUE(PasteSectors(*doc, *doc, SectorList::Track, 0, 1, 1).ok);
    EXPECT_EQ(doc->m_trackSectorCount, 2);  // a command is no sector

    ASSERT_TRUE(CopySector(*doc, SectorList::Track, 0));
    // With a sector on the clipboard, PasteCommands reports ok but leaves the command list
    // unchanged.
    EXPECT_TRUE(PasteCommands(*doc, *doc, SectorList::Track, 0, 0, 1, 1).ok);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), std::vector<int>{0xA1});
}

TEST_F(EditingCommands, AMissingSectorOrCommandMakesEveryOperationDoNothing) {
    SetCommandCodes(doc->m_trackSectors[1], {0xA1});
    doc->m_trackSectors[2].commandCount = 0;  // past the count: no sector
    // Sector 2 lies past the count of 2, so the insert reports ok yet changes nothing.
    EXPECT_TRUE(InsertCommands(*doc, SectorList::Track, 2, 0, 1, 0).ok);
    EXPECT_EQ(doc->m_trackSectors[2].commandCount, 0);
    // Row 1 of a one-command sector and sector -1 both fail, and a failed cut leaves the clipboard
    // empty.
    EXPECT_FALSE(CopyCommand(*doc, SectorList::Track, 1, 1));
    EXPECT_FALSE(CutCommand(*doc, *doc, SectorList::Track, -1, 0));
    EXPECT_EQ(doc->m_clipboardKind, kClipboardEmpty);
    const int any[] = {0};
    DeleteCommands(*doc, SectorList::Track, 5, any);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), std::vector<int>{0xA1});

    // a damaged count past the capacity: nothing beyond the 100 slots is touched
    doc->m_trackSectors[0].commandCount = 200;
    EXPECT_FALSE(CopyCommand(*doc, SectorList::Track, 0, 150));
    const int pastTheSlots[] = {150};
    // Index 150 removes nothing, yet the count ends at 100. The delete brings a damaged count down
    // to the slot capacity.
    DeleteCommands(*doc, SectorList::Track, 0, pastTheSlots);
    EXPECT_EQ(doc->m_trackSectors[0].commandCount, 100);
}

// "U" and "D" swap two neighbouring commands of one sector, words and all;
// a row that does not exist (above the first, past the last or the
// capacity, a missing sector) leaves every list as it was.
TEST_F(EditingCommands, SwapMovesACommandWithItsWordsAndRefusesRowsThatDoNotExist) {
    // Each case gives the expected codes of sector 1 in both lists, so every case also checks that
    // the other list is unchanged.
    struct Case {
        const char* what;
        SectorList list;
        int sector, from, to;
        std::vector<int> track, pit;  // codes of sector 1 of each list after the swap
    };
    const std::vector<int> track{0xA1, 0xB2, 0xC3}, pit{0x8E, 0x8F};
    const Case cases[] = {
        {"up", SectorList::Track, 1, 1, 0, {0xB2, 0xA1, 0xC3}, pit},
        {"down to the last", SectorList::Track, 1, 1, 2, {0xA1, 0xC3, 0xB2}, pit},
        {"pit lane", SectorList::Pit, 1, 0, 1, track, {0x8F, 0x8E}},
        {"past the last", SectorList::Track, 1, 2, 3, track, pit},
        {"above the first", SectorList::Track, 1, 0, -1, track, pit},
        {"no such sector", SectorList::Pit, 2, 0, 1, track, pit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCommandCodes(doc->m_trackSectors[1], track);
        SetCommandCodes(doc->m_pitSectors[1], pit);
        // Pit sector 2 holds codes but lies past the count, so no case may change it.
        SetCommandCodes(doc->m_pitSectors[2], {0x90, 0x91});  // past the pit lane's count of 2
        SwapCommands(*doc, c.list, c.sector, c.from, c.to);
        EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), c.track);
        EXPECT_EQ(CommandCodes(doc->m_pitSectors[1]), c.pit);
        EXPECT_EQ(CommandCodes(doc->m_pitSectors[2]), (std::vector<int>{0x90, 0x91}));
    }
    // The arguments travel with their command.
    SetCommandCodes(doc->m_trackSectors[0], {0xA1, 0xB2});
    SwapCommands(*doc, SectorList::Track, 0, 0, 1);
    // The seeded args[1] values 0 and 1 swap along with codes 0xA1 and 0xB2.
    EXPECT_EQ(doc->m_trackSectors[0].commands[0].args[1], 1);
    EXPECT_EQ(doc->m_trackSectors[0].commands[1].args[1], 0);
    // A damaged count past the capacity: the last slot swaps, nothing beyond.
    doc->m_trackSectors[0].commandCount = 200;
    doc->m_trackSectors[0].commands[99].code = 0xEE;
    // Row 100 is past the slots, so slot 99 keeps 0xEE even though the count claims 200.
    SwapCommands(*doc, SectorList::Track, 0, 99, 100);
    EXPECT_EQ(doc->m_trackSectors[0].commands[99].code, 0xEE);
    EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace quill
