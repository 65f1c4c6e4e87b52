/*
 * Checks GenericCommandEditorState, the editor for codes with no editor of their own. Load copies
 * a referenced command's code and arguments into the state. SpinCode, SpinArgument, ReadCode and
 * ReadArguments change only the state, with range checks for each field's width. StoreInto writes
 * the state into a command, and MakeEdit passed to ApplyEdit writes it into the document as one
 * undoable step. The fixture fills argument index i with 1000 + i, so every slot that was stored
 * back unchanged can be recognised.
 */
#include <gtest/gtest.h>

#include "core/commands/command_selection.h"
#include "core/commands/generic_command_editor_state.h"
#include "core/document/edit_path.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using State = GenericCommandEditorState;

struct GenericEditor : ::testing::Test, fixtures::TestDocument {
    // Makes track sector 0 hold exactly one command with the given code, and fills argument index
    // i with 1000 + i.
    TrackCommand& Command(uint8_t code) {
        doc->m_trackSectorCount = 1;
        doc->m_trackSectors[0].commandCount = 1;
        TrackCommand& c = doc->m_trackSectors[0].commands[0];
        c.code = code;
        for (int i = 0; i < kMaxCommandArgs; ++i) c.args[i] = uint16_t(1000 + i);
        return c;
    }
    State Loaded(uint8_t code) {
        Command(code);
        State state;
        EXPECT_TRUE(state.Load(*doc, {SectorList::Track, 0, 0}));
        return state;
    }
    // Rows are numbered from 1, so row n goes to array index n - 1, the order ReadArguments takes.
    static std::array<std::string, State::kRows> Texts(const State& s) {
        std::array<std::string, State::kRows> texts;
        for (int n = 1; n <= State::kRows; ++n) texts[size_t(n - 1)] = s.ArgumentText(n);
        return texts;
    }
};

TEST_F(GenericEditor, RowsNamesAndTextsComeFromTheCataloguesEntryForTheCode) {
    State s = Loaded(0x85);
    // CodeText is decimal and HexText is lowercase hex without a prefix: 0x85 gives "133" and
    // "85".
    EXPECT_EQ(s.CodeText(), "133");
    EXPECT_EQ(s.HexText(), "85");
    EXPECT_EQ(s.Name(), "Track Width Change");
    EXPECT_EQ(s.VisibleRows(), 3);
    EXPECT_EQ(s.Description(3), "New Width");
    EXPECT_EQ(s.Description(4), " ");  // unnamed positions of a named code
    // Row 14 shows argument index 13 (1000 + 13), even though 0x85 makes only three rows visible.
    EXPECT_EQ(s.ArgumentText(14), "1013");

    struct Case {
        int code, rows;
    };
    // Codes past 0xEE have no catalogue entry and show no rows.
    for (Case c : {Case{0xAD, 3}, Case{0xEE, 14}, Case{0xF0, 0}, Case{0xFE, 0}}) {
        s = Loaded(uint8_t(c.code));
        EXPECT_EQ(s.VisibleRows(), c.rows) << c.code;
    }
    EXPECT_EQ(s.Name(), "");  // 0xFE: unnamed

    // 0xC5 shows 7 or 8 rows, as the open file's header says.
    doc->m_trackHeader.flags &= uint16_t(~kFlagFarView8Args);
    s = Loaded(0xC5);
    EXPECT_EQ(s.VisibleRows(), 7);
    EXPECT_EQ(s.HexText(), "c5");
    doc->m_trackHeader.flags |= kFlagFarView8Args;
    s = Loaded(0xC5);
    EXPECT_EQ(s.VisibleRows(), 8);
    EXPECT_EQ(s.Description(8), "Pperiferal Angle");
}

TEST_F(GenericEditor, TheCodeSpinCyclesThroughTheNamedCodes) {
    struct Case {
        int from, delta, to;
    };
    // Spinning stays among the named codes 0x80..0xEE and wraps at both ends. From an unnamed code
    // such as 0xF5, either direction lands on 0x80.
    const Case cases[] = {{0x85, 1, 0x86},  {0x85, -1, 0x84}, {0xEE, 1, 0x80},
                          {0x80, -1, 0xEE}, {0xF5, 1, 0x80},  {0xF5, -1, 0x80}};
    for (const Case& c : cases) {
        State s = Loaded(uint8_t(c.from));
        s.SpinCode(c.delta);
        EXPECT_EQ(s.Code(), c.to) << c.from << " " << c.delta;
    }
    // The rows follow the code.
    State s = Loaded(0xED);
    s.SpinCode(1);
    EXPECT_EQ(s.VisibleRows(), 14);
    EXPECT_EQ(s.Name(), "Ribbon structure");
}

TEST_F(GenericEditor, ArgumentSpinsWrapAtTheirWidth) {
    TrackCommand& c = Command(0xEE);
    c.args[0] = 255;
    c.args[1] = 65535;
    c.args[2] = 0;
    State s;
    ASSERT_TRUE(s.Load(*doc, {SectorList::Track, 0, 0}));
    // For 0xEE, argument 1 is one byte wide, so 255 + 1 wraps to 0. Arguments 2 and 3 are two
    // bytes wide, so 65535 + 1 gives 0 and 0 - 1 gives 65535.
    s.SpinArgument(1, 1);
    s.SpinArgument(2, 1);
    s.SpinArgument(3, -1);
    EXPECT_EQ(s.Argument(1), 0);
    EXPECT_EQ(s.Argument(2), 0);
    EXPECT_EQ(s.Argument(3), 65535);
}

TEST_F(GenericEditor, TheCodeFieldTakesOnlyCodesTheFileCanHold) {
    struct Case {
        const char* text;
        std::optional<int> code;
        const char* message;
    };
    const char* range = "Please enter an integer between 128 and 254.";
    // ReadCode returns a refusal message, or nothing on success. After a refusal, Code() stays at
    // 0x85.
    const Case cases[] = {
        {"238", 0xEE, ""},
        {"254", 0xFE, ""},   // unnamed, but a code the reader keeps
        {"255", {}, range},  // would end the item list in the file
        {"127", {}, range},  // no command code
        {"70000", {}, range},
        {"1a", {}, "Please enter an integer."},
        {"", {}, "Please enter an integer."},
    };
    for (const Case& c : cases) {
        State s = Loaded(0x85);
        const std::optional<std::string> refusal = s.ReadCode(c.text);
        EXPECT_EQ(s.Code(), c.code.value_or(0x85)) << c.text;
        EXPECT_EQ(refusal.value_or(""), c.message) << c.text;
    }
}

TEST_F(GenericEditor, ArgumentFieldsAreReadAllAtOnceAndNoneIsCutToItsSlot) {
    State s = Loaded(0xBC);
    auto texts = Texts(s);
    texts[0] = "300";  // the file holds argument 1 as one byte
    // Argument 1 of 0xBC is one byte wide, so 300 is refused rather than cut to a byte.
    EXPECT_EQ(s.ReadArguments(texts)->message, "Please enter an integer between 0 and 255.");
    texts[0] = "255";
    texts[1] = "65535";
    texts[4] = "70000";
    // Every field is checked before any is taken. The refusal in field 5 keeps the valid texts
    // typed into fields 1 and 2 from being taken as well.
    const std::optional<FieldRefusal> refusal = s.ReadArguments(texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, 5);
    EXPECT_EQ(refusal->message, "Please enter an integer between 0 and 65535.");
    EXPECT_EQ(s.Argument(1), 1000);  // nothing taken over
    EXPECT_EQ(s.Argument(5), 1004);

    texts[4] = "-1";
    EXPECT_EQ(s.ReadArguments(texts)->message, "Please enter an integer between 0 and 65535.");
    texts[4] = "seven";
    EXPECT_EQ(s.ReadArguments(texts)->message, "Please enter an integer.");

    texts[4] = "7";
    // A null result means every field passed, and all the values are copied into the state
    // together.
    EXPECT_FALSE(s.ReadArguments(texts));
    EXPECT_EQ(s.Argument(1), 255);
    EXPECT_EQ(s.Argument(2), 65535);
    EXPECT_EQ(s.Argument(5), 7);
}

TEST_F(GenericEditor, StoresTheCodeAndFourteenArgumentsAndLeavesTheRest) {
    State s = Loaded(0x85);
    s.SpinCode(1);
    s.SpinArgument(14, 1);
    TrackCommand target;
    for (int i = 0; i < kMaxCommandArgs; ++i) target.args[i] = uint16_t(7);
    // StoreInto writes the code and the first fourteen argument slots, including those past the
    // new code's count. Slots 14 onward keep the target's own values.
    s.StoreInto(target);
    EXPECT_EQ(target.code, 0x86);
    EXPECT_EQ(target.args[0], 1000);
    EXPECT_EQ(target.args[12], 1012);  // past the new count of 1: stored back as loaded
    // Slot 13 holds 1013 spun up once.
    EXPECT_EQ(target.args[13], 1014);
    for (int i = 14; i < kMaxCommandArgs; ++i) EXPECT_EQ(target.args[i], 7);
}

TEST_F(GenericEditor, OkIsOneStepThatUndoPutsBack) {
    doc->m_trackSectorCount = 1;
    // Two commands, so ref can point at the second (index 1) and the undo focus can be checked
    // against it.
    fixtures::SetCommandCodes(doc->m_trackSectors[0], {0x81, 0x85});
    doc->OnTrackDataReplaced();
    const CommandRef ref{SectorList::Track, 0, 1};
    const TrackCommand saved = doc->m_trackSectors[0].commands[1];
    State s;
    ASSERT_TRUE(s.Load(*doc, ref));
    s.SpinCode(-1);
    s.SpinArgument(2, 5);
    ASSERT_TRUE(ApplyEdit(*doc, s.MakeEdit()).ok);
    const TrackCommand& c = doc->m_trackSectors[0].commands[1];
    EXPECT_EQ(c.code, 0x84);
    // Argument 2 went from 1 to 6 with the spin of 5.
    EXPECT_EQ(c.args[1], 6);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->UndoName(), "Track command editor");
    const EditFocus focus = doc->Undo();
    // Undo reports category 0, sector 0 and command 1, the position of the edited command.
    EXPECT_EQ(std::tie(focus.category, focus.item, focus.command), std::tuple(0, 0, 1));
    EXPECT_EQ(c.code, saved.code);
    EXPECT_TRUE(std::equal(std::begin(saved.args), std::end(saved.args), std::begin(c.args)));

    // "Select command" stores the new code only, as a step of its own.
    ASSERT_TRUE(ApplyEdit(*doc, MakeCodeChangeEdit(ref, 0xEE)).ok);
    EXPECT_EQ(c.code, 0xEE);
    // Only the code changed: argument 2 is back at 1 after the undo and is not touched by the code
    // change.
    EXPECT_EQ(c.args[1], 1);
    EXPECT_EQ(doc->UndoName(), "Select command");

    // A command gone by the time of the store: refused, nothing changed.
    doc->m_trackSectors[0].commandCount = 1;
    doc->OnTrackDataReplaced();
    const Outcome gone = ApplyEdit(*doc, s.MakeEdit());
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.messages, std::vector<std::string>{kCommandGoneMessage});
    EXPECT_FALSE(doc->CanUndo());
}

TEST_F(GenericEditor, ACommandThatIsGoneDoesNotLoad) {
    Command(0x85);
    State s;
    // Each reference points past what the document holds: command 1, the pit list and track sector
    // 1.
    EXPECT_FALSE(s.Load(*doc, {SectorList::Track, 0, 1}));
    EXPECT_FALSE(s.Load(*doc, {SectorList::Pit, 0, 0}));
    EXPECT_FALSE(s.Load(*doc, {SectorList::Track, 1, 0}));
}

}  // namespace
}  // namespace quill
