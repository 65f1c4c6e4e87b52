/*
 * Four editor states (banking, kerb, ribbon switch and ribbon editor) each load a command through
 * a CommandRef, take a change and build a PendingEdit with MakeEdit. ApplyEdit then writes that
 * edit into the document as one undo step named after the editor. That step marks the document
 * modified and updates the views once. A command that has gone since loading is refused with
 * kCommandGoneMessage and nothing is written. An edit that changes nothing makes no step and no
 * update.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/commands/banking_editor_state.h"
#include "core/commands/command_edit.h"
#include "core/commands/kerb_editor_state.h"
#include "core/commands/ribbon_editor_state.h"
#include "core/commands/ribbon_switch_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// Sector 1 of each list gets five codes, so command index n holds the command its editor opens: 1
// for banking, 2 for kerbs, 3 and 4 for the ribbons. The hand-filled data is announced with
// OnTrackDataReplaced, then the modified flag and update count are reset, so each test counts only
// its own edits.
struct CommandEdit : ::testing::Test, fixtures::TestDocument {
    CommandEdit() {
        doc->m_trackSectorCount = 2;
        doc->m_pitSectorCount = 2;
        fixtures::SetCommandCodes(doc->m_trackSectors[1], {0x85, 0xAD, 0xCA, 0xEA, 0xEE});
        fixtures::SetCommandCodes(doc->m_pitSectors[1], {0x85, 0xAD, 0xCA, 0xEA, 0xEE});
        doc->OnTrackDataReplaced();
        doc->SetModifiedFlag(false);
        updates = 0;
    }
    // On the heap: the sectors take more than a Windows thread's 1 MB stack.
    std::vector<TrackSector> TrackSectors() const {
        // Copies all kMaxTrackSectors slots, not just the counted ones, so SameSectors can compare
        // the whole array.
        return {doc->m_trackSectors, doc->m_trackSectors + kMaxTrackSectors};
    }
    bool SameSectors(const std::vector<TrackSector>& a) const {
        // Compares the array byte for byte, slots past the count included. The vector must
        // therefore come from TrackSectors and hold every slot.
        return std::memcmp(a.data(), doc->m_trackSectors, sizeof doc->m_trackSectors) == 0;
    }
};

TEST_F(CommandEdit, EachEditorStoresAsOneNamedUndoableStepOnItsCommand) {
    struct Case {
        SectorList list;
        int command;
        const char* name;
    };
    const Case cases[] = {{SectorList::Track, 1, "Banking"},
                          {SectorList::Pit, 2, "Kerb Editor"},
                          {SectorList::Track, 3, "Switch Ribbons"},
                          {SectorList::Pit, 4, "Ribbon Editor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRef ref{c.list, 1, c.command};
        PendingEdit edit;
        if (c.command == 1) {
            BankingEditorState s;
            ASSERT_TRUE(s.Load(*doc, ref));
            ASSERT_FALSE(s.ReadFields({"1", "2", "-3"}));
            edit = s.MakeEdit();
        } else if (c.command == 2) {
            KerbEditorState s;
            ASSERT_TRUE(s.Load(*doc, ref));
            ASSERT_FALSE(s.ReadFields({"1", "2", "3", "4", "5", "-3"}));
            edit = s.MakeEdit();
        } else if (c.command == 3) {
            RibbonSwitchState s;
            ASSERT_TRUE(s.Load(*doc, ref));
            s.Toggle(15);
            edit = s.MakeEdit();
        } else {
            RibbonEditorState s;
            ASSERT_TRUE(s.Load(*doc, ref));
            s.Step(RibbonEditorState::XField(1), 7);
            edit = s.MakeEdit();
        }
        EXPECT_EQ(edit.name, c.name);
        // The focus names the list as category 0 for the track and 1 for the pit, then the sector
        // as the item and the command index.
        EXPECT_EQ(edit.focus.category, c.list == SectorList::Pit ? 1 : 0);
        EXPECT_EQ(edit.focus.item, 1);
        EXPECT_EQ(edit.focus.command, c.command);

        const std::vector<TrackSector> trackBefore = TrackSectors();
        const TrackCommand before = *FindCommand(*doc, ref);
        // Reset just before applying, so the modified flag and the single update are this edit's
        // alone.
        doc->SetModifiedFlag(false);
        updates = 0;
        EXPECT_TRUE(ApplyEdit(*doc, edit).ok);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(doc->UndoName(), c.name);
        EXPECT_NE(std::memcmp(&before, FindCommand(*doc, ref), sizeof before), 0);
        doc->Undo();
        EXPECT_EQ(std::memcmp(&before, FindCommand(*doc, ref), sizeof before), 0);
        // After Undo the command's bytes match again, and the whole track array does too. So a pit
        // edit wrote nothing into the track list, and undo restored everything a track edit
        // touched.
        EXPECT_TRUE(SameSectors(trackBefore));
    }
}

TEST_F(CommandEdit, ACommandGoneSinceOpeningIsNotWritten) {
    BankingEditorState state;
    ASSERT_TRUE(state.Load(*doc, {SectorList::Track, 1, 4}));
    ASSERT_FALSE(state.ReadFields({"1", "2", "3"}));
    // The state was loaded at command 4. Dropping the count to 4 puts that index past the end, so
    // ApplyEdit has to check the reference again rather than trust the load.
    doc->m_trackSectors[1].commandCount = 4;  // the command went
    doc->OnTrackDataReplaced();
    // The slot's memory is still there past the count. Keeping a copy shows the refused edit did
    // not write into it either.
    const TrackCommand slot = doc->m_trackSectors[1].commands[4];
    const Outcome outcome = ApplyEdit(*doc, state.MakeEdit());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{kCommandGoneMessage});
    EXPECT_EQ(std::memcmp(&slot, &doc->m_trackSectors[1].commands[4], sizeof slot), 0);
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->IsModified());
}

// Without any change the loaded values are stored as they were. ApplyEdit reports success but adds
// no undo step and sends no update.
TEST_F(CommandEdit, StoringTheLoadedValuesChangesNothingAndMakesNoStep) {
    RibbonEditorState state;
    ASSERT_TRUE(state.Load(*doc, {SectorList::Pit, 1, 4}));
    EXPECT_TRUE(ApplyEdit(*doc, state.MakeEdit()).ok);
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace quill
