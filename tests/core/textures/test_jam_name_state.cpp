/*
 * Checks how JamNameState maps list rows to jam slots and carries an edit of a slot's name. Load
 * reads the slot, SetText takes the new text, Refusal tells whether a slot can hold it, and
 * MakeEdit builds the edit that ApplyEdit writes as one undoable step. A refused edit, or one
 * whose slot is gone, writes nothing and leaves nothing to undo. Names are UTF-8 in the editor and
 * single Windows-1252 bytes in the slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/document/quillandrix_doc.h"
#include "core/textures/jam_name_state.h"
#include "core/textures/jam_slots.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using fixtures::TestDocument;

// Zeroes the whole slot first, so the copied name, which must fit in kJamNameSize, ends at a zero
// byte and leaves no old tail.
void SetJamName(CQuillandrixDoc& doc, int slot, const std::string& name) {
    std::memset(doc.m_jamFiles[slot], 0, kJamNameSize);
    std::memcpy(doc.m_jamFiles[slot], name.data(), name.size());
}

TEST(JamNameState, OnlyRowsOfTheTracksOwnSlotsNameASlot) {
    TestDocument t;
    t.doc->m_jamCount = 3;
    struct Case {
        int row;
        std::optional<int> slot;
    };
    // Rows 5 to 4 + m_jamCount name slots from 0 up: with 3 jams, rows 5 and 7 give slots 0 and 2,
    // while rows below 5 and row 8 give none.
    for (const Case& c : {Case{-1, std::nullopt}, Case{0, std::nullopt}, Case{4, std::nullopt}, Case{5, 0},
                          Case{7, 2}, Case{8, std::nullopt}})
        EXPECT_EQ(JamNameState::SlotOfRow(*t.doc, c.row), c.slot) << "row " << c.row;
    t.doc->m_jamCount = 400;  // a count past the slots never names one past them
    // Even with 400 jams, rows stop at 154, which is slot 149: there are 150 slots.
    EXPECT_EQ(JamNameState::SlotOfRow(*t.doc, 154), 149);
    EXPECT_EQ(JamNameState::SlotOfRow(*t.doc, 155), std::nullopt);
    JamNameState state;
    t.doc->m_jamCount = 3;
    // Load refuses a slot equal to the count and one below zero.
    EXPECT_FALSE(state.Load(*t.doc, 3));
    EXPECT_FALSE(state.Load(*t.doc, -1));
}

TEST(JamNameState, RenameIsOneStepThatUndoes) {
    TestDocument t;
    t.doc->m_jamCount = 2;
    SetJamName(*t.doc, 0, "gp3jams\\a\\first.jam");
    SetJamName(*t.doc, 1, "gp3jams\\a\\a_rather_long_old_name.jam");
    WriteJamHardwarePath(*t.doc, 1, "gp3jamsH\\a\\a_rather_long_old_name.jam");
    t.doc->OnTrackDataReplaced();  // filled by hand
    // A loaded count of 1 lets the test see that renaming resets it to 0.
    t.doc->m_jamsLoaded = 1;
    JamNameState state;
    ASSERT_TRUE(state.Load(*t.doc, 1));
    EXPECT_EQ(state.Text(), "gp3jams\\a\\a_rather_long_old_name.jam");
    state.SetText("gp3jams\\b\\caf\xC3\xA9.jam");  // UTF-8 e acute: one byte in the file
    EXPECT_EQ(state.Refusal(), std::nullopt);
    ASSERT_TRUE(ApplyEdit(*t.doc, state.MakeEdit()).ok);
    // The two UTF-8 bytes C3 A9 are stored as the single byte E9.
    EXPECT_EQ(JamRelativePath(*t.doc, 1), "gp3jams\\b\\caf\xE9.jam");
    // The tail of the old name is gone: the whole text part is cleared.
    for (int i = 18; i < kJamNameTextSize; ++i) ASSERT_EQ(t.doc->m_jamFiles[1][i], 0) << i;
    EXPECT_EQ(JamRelativePath(*t.doc, 0), "gp3jams\\a\\first.jam");
    EXPECT_EQ(t.doc->m_jamsLoaded, 0);
    EXPECT_TRUE(t.doc->IsModified());
    EXPECT_EQ(t.doc->UndoName(), "Rename Jamfile");
    // One edit sends exactly one update.
    EXPECT_EQ(t.updates, 1);

    // Undo reports where the edit was: item 6 is the row of slot 1, as rows are slot + 5.
    const EditFocus focus = t.doc->Undo();
    EXPECT_EQ(focus.category, 5);
    EXPECT_EQ(focus.item, 6);
    EXPECT_EQ(JamRelativePath(*t.doc, 1), "gp3jams\\a\\a_rather_long_old_name.jam");
    // Undoing the only edit leaves the document unmodified.
    EXPECT_FALSE(t.doc->IsModified());
}

TEST(JamNameState, RefusesWhatASlotCannotHold) {
    TestDocument t;
    t.doc->m_jamCount = 2;
    SetJamName(*t.doc, 0, "gp3jams\\a\\keep.jam");
    WriteJamHardwarePath(*t.doc, 0, "gp3jamsH\\a\\keep.jam");
    SetJamName(*t.doc, 1, "gp3jams\\a\\next.jam");
    t.doc->OnTrackDataReplaced();  // filled by hand
    // kMaxJamNameLength is 199, as the refusal text says; a name of exactly that many characters
    // is taken.
    const std::string longest(kMaxJamNameLength, 'x');
    struct Case {
        std::string text;
        const char* refusal;  // null: taken
    };
    const Case cases[] = {
        {longest, nullptr},
        {longest + "x", "A jam file name holds at most 199 characters; this one has 200."},
        {std::string(150, 'x') + "\xC3\xA9" + std::string(49, 'x'),
         "A jam file name holds at most 199 characters; this one has 200."},
        {"gp3jams\\\xC5\x91.jam",  // o double acute: not in Windows-1252
         "The jam file name contains characters that a track file cannot store (it holds Western European "
         "characters only, code page Windows-1252)."},
        {std::string("a\0b", 3),
         "The jam file name contains characters that a track file cannot store (it holds Western European "
         "characters only, code page Windows-1252)."},
    };
    // Length counts characters, not bytes: 150 + é + 49 is 200 characters in 201 UTF-8 bytes and
    // is refused like 200 plain ones. An embedded zero byte gets the code-page message.
    for (const Case& c : cases) {
        JamNameState state;
        ASSERT_TRUE(state.Load(*t.doc, 0));
        state.SetText(c.text);
        const Outcome outcome = ApplyEdit(*t.doc, state.MakeEdit());
        if (!c.refusal) {
            EXPECT_TRUE(outcome.ok);
            EXPECT_EQ(JamRelativePath(*t.doc, 0), longest);
            // Undo puts the slot back, so the next case starts again from keep.jam.
            t.doc->Undo();
            continue;
        }
        EXPECT_EQ(state.Refusal(), std::string(c.refusal));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{c.refusal});
        // Nothing written: neither the slot, nor its hardware path, nor the next slot.
        EXPECT_EQ(JamRelativePath(*t.doc, 0), "gp3jams\\a\\keep.jam");
        EXPECT_EQ(JamHardwarePath(*t.doc, 0), "gp3jamsH\\a\\keep.jam");
        EXPECT_EQ(JamRelativePath(*t.doc, 1), "gp3jams\\a\\next.jam");
        // A refused edit leaves nothing to undo.
        EXPECT_FALSE(t.doc->CanUndo());
    }
}

TEST(JamNameState, ASlotThatWentMeanwhileIsNotWritten) {
    TestDocument t;
    t.doc->m_jamCount = 2;
    JamNameState state;
    ASSERT_TRUE(state.Load(*t.doc, 1));
    state.SetText("gp3jams\\x.jam");
    // The slot goes between Load and ApplyEdit, and the edit checks the count again when it is
    // applied.
    t.doc->m_jamCount = 1;
    t.doc->OnTrackDataReplaced();  // changed by hand
    const Outcome outcome = ApplyEdit(*t.doc, state.MakeEdit());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"The jam file no longer exists."});
    // Slot 1, now past the count, stays empty.
    EXPECT_EQ(JamRelativePath(*t.doc, 1), "");
}

}  // namespace
}  // namespace quill
