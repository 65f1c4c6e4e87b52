/*
 * CommandRemovalState offers one line per removable code: 111 lines, so row r stands for code 0x80
 * + r in this catalogue. It also keeps the selected rows and two list boxes. Apply removes the
 * chosen codes at once. MakeEdit instead gives a PendingEdit, and ApplyEdit runs it as one "Remove
 * Commands" undo step. From(doc) also counts each code per list, while Problem and Report put into
 * words why OK is refused and what was removed.
 */
#include <gtest/gtest.h>

#include "core/commands/command_catalogue.h"
#include "core/commands/command_removal_state.h"
#include "core/document/edit_path.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using fixtures::CommandCodes;
using fixtures::SetCommandCodes;

struct CommandRemovalStateTest : ::testing::Test, fixtures::TestDocument {};

TEST_F(CommandRemovalStateTest, OffersTheNamedCodesOnlyAndStartsWithNothingChosen) {
    const CommandRemovalState state(doc->Commands());
    ASSERT_EQ(state.Lines().size(), 111u);
    EXPECT_EQ(state.Lines().front().code, 0x80);
    EXPECT_EQ(state.Lines().back().code, 0xEE);  // 0xEF and above are never offered
    EXPECT_TRUE(state.ChosenCodes().empty());
    EXPECT_FALSE(state.FromTrack());
    EXPECT_FALSE(state.FromPit());
}

TEST_F(CommandRemovalStateTest, RemovesTheSelectedRowsCodesFromTheCheckedLists) {
    doc->m_trackSectorCount = 1;
    doc->m_pitSectorCount = 1;
    // 0xF0 has no line: a command of it stays whatever is chosen.
    SetCommandCodes(doc->m_trackSectors[0], {0x8E, 0x8E, 0x8F, 0xF0, 0x8E, 0xEE});
    SetCommandCodes(doc->m_pitSectors[0], {0x8E, 0xEE});

    CommandRemovalState state(doc->Commands());
    // Rows -1 and 111 fall outside the 111 lines and are ignored. The chosen codes come back
    // ascending whatever order the rows were given in.
    const int rows[] = {0x6E, 0x0E, -1, 111};  // 0xEE, 0x8E and two rows that are no lines
    state.SetSelectedRows(rows);
    EXPECT_EQ(state.ChosenCodes(), (std::vector<uint8_t>{0x8E, 0xEE}));

    EXPECT_EQ(state.Apply(*doc), 0);  // neither box checked
    state.SetFromTrack(true);
    // Four go from the track: three 0x8E and the 0xEE. 0xF0 stays, and the pit is untouched while
    // its box is off.
    EXPECT_EQ(state.Apply(*doc), 4);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), (std::vector<int>{0x8F, 0xF0}));
    EXPECT_EQ(CommandCodes(doc->m_pitSectors[0]), (std::vector<int>{0x8E, 0xEE}));
    state.SetFromTrack(false);
    state.SetFromPit(true);
    EXPECT_EQ(state.Apply(*doc), 2);
    EXPECT_EQ(CommandCodes(doc->m_pitSectors[0]), std::vector<int>{});
    EXPECT_EQ(updates, 0);  // the edit path updates the views, once
}

TEST_F(CommandRemovalStateTest, OkIsOneStepAndRemovingNothingNone) {
    doc->m_trackSectorCount = 2;
    doc->m_pitSectorCount = 1;
    SetCommandCodes(doc->m_trackSectors[0], {0x8E, 0x8F, 0x8E});
    SetCommandCodes(doc->m_trackSectors[1], {0x8E});
    SetCommandCodes(doc->m_pitSectors[0], {0x8E});
    doc->OnTrackDataReplaced();
    updates = 0;
    CommandRemovalState state(doc->Commands());
    const int kerb[] = {0x0E};
    state.SetSelectedRows(kerb);
    // With no box checked, the edit changes nothing, so no undo step is made and the document
    // stays unmodified.
    ApplyEdit(*doc, state.MakeEdit());  // no list chosen
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->IsModified());

    state.SetFromTrack(true);
    state.SetFromPit(true);
    ASSERT_TRUE(ApplyEdit(*doc, state.MakeEdit()).ok);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), std::vector<int>{0x8F});
    EXPECT_EQ(doc->UndoName(), "Remove Commands");
    doc->Undo();
    EXPECT_FALSE(doc->CanUndo());  // one step for the whole removal
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), (std::vector<int>{0x8E, 0x8F, 0x8E}));
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), std::vector<int>{0x8E});
    EXPECT_EQ(CommandCodes(doc->m_pitSectors[0]), std::vector<int>{0x8E});
}

TEST_F(CommandRemovalStateTest, CountsEachCodeAndReportsWhatWent) {
    doc->m_trackSectorCount = 2;
    doc->m_pitSectorCount = 1;
    SetCommandCodes(doc->m_trackSectors[0], {0x8E, 0x8F, 0x8E});
    SetCommandCodes(doc->m_trackSectors[1], {0x8E, 0xEE});
    SetCommandCodes(doc->m_pitSectors[0], {0x8E});
    doc->OnTrackDataReplaced();  // filled by hand
    CommandRemovalState state = CommandRemovalState::From(*doc);
    // Counts are asked by row: row 0x0E is 0x8E. Sector 0 holds two and sector 1 one, which makes
    // 3 in the track.
    EXPECT_EQ(state.TrackCount(0x0E), 3);
    EXPECT_EQ(state.PitCount(0x0E), 1);
    EXPECT_EQ(state.TrackCount(0x0F), 1);
    EXPECT_EQ(state.PitCount(0x6E), 0);
    EXPECT_EQ(state.TrackCount(111), 0);  // no line

    // Neither box: OK is refused with a word.
    const int rows[] = {0x0E, 0x6E, 0x10};  // 0x8E, 0xEE and 0x90, which no list holds
    state.SetSelectedRows(rows);
    // With codes chosen but neither box checked, Problem names both boxes. Checking either box
    // clears it.
    EXPECT_NE(state.Problem().find("\"From Track\", \"From Pitlane\""), std::string::npos);
    state.SetFromPit(true);
    EXPECT_EQ(state.Problem(), "");

    state.SetFromTrack(true);
    Outcome outcome = ApplyEdit(*doc, state.MakeEdit());
    // 0x8E went four times (three track, one pit) and 0xEE once, for 5 in all. The codes are
    // written in lowercase hex with their names, and 0x90, which nothing held, is not listed.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"Removed 5 commands from the track and the pit lane:\n"
                                       "0x8e Left Kerbs Begin/Length: 4\n"
                                       "0xee Ribbon structure: 1"});
    // Again: nothing left to remove, and no step for it.
    doc->SetModifiedFlag(false);
    state.SetFromPit(false);
    outcome = ApplyEdit(*doc, state.MakeEdit());
    // With only the track checked and the track now empty of those codes, the report names the
    // track as the list that held none.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"No command was removed: the track holds no command of "
                                       "the selected codes."});
    EXPECT_FALSE(doc->IsModified());
    state.SetSelectedRows({});
    // With nothing selected, Report gives a different reason from the one for codes that no list
    // holds.
    EXPECT_EQ(state.Report({}), "No command was removed: no command was selected in the list.");
}

}  // namespace
}  // namespace quill
