/*
 * Checks the editor states for texture commands. TextureMappingEditorState serves 0xE9 and 0xE8,
 * DefaultTextureEditorState serves 0xC8, and the kTextureLocations table backs their location
 * list. Each state loads a command and takes its title, argument count and descriptions from the
 * code. It checks typed fields with the standard messages and steps arguments with wrap-around. It
 * maps argument 2 to and from a list position and stores back through StoreInto, or through
 * MakeEdit as an undoable step.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/commands/texture_location_codes.h"
#include "core/commands/texture_mapping_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// Track sector 0 holds 0xE9, 0xE8 and 0xC8; pit sector 0 a 0xC8. Every
// argument n holds 100 + n, argument 11 is past what the editors edit.
struct TextureMapping : ::testing::Test, fixtures::TestDocument {
    TextureMapping() {
        doc->m_trackSectorCount = 1;
        doc->m_pitSectorCount = 1;
        fixtures::SetCommandCodes(doc->m_trackSectors[0], {0xE9, 0xE8, 0xC8});
        fixtures::SetCommandCodes(doc->m_pitSectors[0], {0xC8});
        for (TrackSector* s : {&doc->m_trackSectors[0], &doc->m_pitSectors[0]})
            for (int c = 0; c < s->commandCount; ++c)
                for (int n = 1; n <= 11; ++n) s->commands[c].args[n - 1] = uint16_t(100 + n);
        doc->OnTrackDataReplaced();
    }
    // Loads the given command of sector 0 in the given list and expects the load to succeed.
    template <class State>
    State Open(int command, SectorList list = SectorList::Track) {
        State state;
        EXPECT_TRUE(state.Load(*doc, {list, 0, command}));
        return state;
    }
};

TEST_F(TextureMapping, TitlesListsAndRowsFollowTheCode) {
    // Command 0 is 0xE9: ten arguments and a location list.
    auto mapping = Open<TextureMappingEditorState>(0);
    EXPECT_EQ(mapping.Title(), "Texture mapping");
    EXPECT_TRUE(mapping.HasLocationList());
    EXPECT_EQ(mapping.ArgumentCount(), 10);
    EXPECT_EQ(mapping.Description(4), "Texture id");

    // Command 1 is 0xE8, which has no location list.
    auto jip = Open<TextureMappingEditorState>(1);
    EXPECT_EQ(jip.Title(), "Map Jip/Jam onto track surface");
    EXPECT_FALSE(jip.HasLocationList());
    EXPECT_EQ(jip.Description(4), "Jip/Jam id");
    jip.ChooseLocation(0);  // no list: argument 2 is edited through its field alone
    EXPECT_EQ(jip.Argument(2), 102);
    // With no list, LocationPosition gives -1.
    EXPECT_EQ(jip.LocationPosition(), -1);

    auto standard = Open<DefaultTextureEditorState>(0, SectorList::Pit);
    EXPECT_EQ(standard.Title(), "Default texture");
    EXPECT_TRUE(standard.HasLocationList());
    // 0xC8 edits eight arguments, two fewer than 0xE9.
    EXPECT_EQ(standard.ArgumentCount(), 8);
    EXPECT_EQ(standard.Description(2), "Location Code Type C");

    TextureMappingEditorState gone;
    // Track sector 0 holds three commands, so index 3 is past the end.
    EXPECT_FALSE(gone.Load(*doc, {SectorList::Track, 0, 3}));
}

TEST_F(TextureMapping, LocationCodesMatchTheirListEntries) {
    // Each line reads "code: description". Position 28 is past the table and gives an empty line.
    EXPECT_EQ(TextureLocationLine(0), "2: type A right kerbs outside");
    EXPECT_EQ(TextureLocationLine(24), "37: right verge (see sketch; if width > 11)");
    EXPECT_EQ(TextureLocationLine(27), "40: left verge (see sketch; if width > 11)");
    EXPECT_EQ(TextureLocationLine(28), "");
    // Looking up each table code gives back its own position, and each description stays under 50
    // characters.
    for (size_t i = 0; i < kTextureLocations.size(); ++i) {
        EXPECT_EQ(TextureLocationPosition(kTextureLocations[i].code), int(i));
        EXPECT_LT(std::strlen(kTextureLocations[i].description), 50u);
    }

    auto state = Open<TextureMappingEditorState>(0);
    struct Case {
        int argument2, position;
    };
    // Argument 2 selects the list position holding that code, or -1 for codes not in the table,
    // such as 15 and 0.
    for (const Case& c : {Case{15, -1}, Case{2, 0}, Case{37, 24}, Case{39, 26}, Case{40, 27}, Case{0, -1}}) {
        ASSERT_FALSE(
            state.ReadFields({"1", std::to_string(c.argument2), "3", "4", "5", "6", "7", "8", "9", "10"}));
        EXPECT_EQ(state.LocationPosition(), c.position) << c.argument2;
    }
    // Positions 24 and 26 read alike but are codes 37 and 39.
    state.ChooseLocation(24);
    EXPECT_EQ(state.Argument(2), 37);
    state.ChooseLocation(26);
    EXPECT_EQ(state.Argument(2), 39);
    state.ChooseLocation(28);  // past the list: nothing
    EXPECT_EQ(state.Argument(2), 39);
}

TEST_F(TextureMapping, FieldsAreCheckedWithTheStandardMessages) {
    auto state = Open<TextureMappingEditorState>(0);
    const std::vector<std::string> good = {"255", "0", "3", "65535", "5", "6", "7", "8", "9", "10"};
    struct Case {
        int argument;
        const char* text;
        const char* message;
    };
    // For argument 1, both an out-of-range value and a non-number give the 0..255 message. A
    // non-number in argument 3 gets the plain message.
    const Case cases[] = {
        {1, "256", "Please enter an integer between 0 and 255."},
        {1, "one", "Please enter an integer between 0 and 255."},
        {3, "x3", "Please enter an integer."},
        {5, "65536", "Please enter an integer between 0 and 65535."},
        {10, "-1", "Please enter an integer between 0 and 65535."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = good;
        texts[size_t(c.argument - 1)] = c.text;
        const auto refusal = state.ReadFields(texts);
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->field, c.argument);
        EXPECT_EQ(refusal->message, c.message);
        // Argument 1 keeps its loaded 101, because no field is taken while another is refused.
        EXPECT_EQ(state.Argument(1), 101);  // nothing taken over
    }
    ASSERT_FALSE(state.ReadFields(good));
    EXPECT_EQ(state.Argument(1), 255);
    // Steps wrap at each argument's width: 255 + 1 to 0 for argument 1, 0 - 1 to 65535 for
    // argument 2, and 65535 + 1 to 0 for argument 4.
    state.Step(1, 1);
    EXPECT_EQ(state.Argument(1), 0);
    state.Step(2, -1);
    EXPECT_EQ(state.Argument(2), 65535);
    state.Step(4, 1);
    EXPECT_EQ(state.Argument(4), 0);
}

TEST_F(TextureMapping, StoresItsArgumentsAsOneStepThatUndoes) {
    auto state = Open<DefaultTextureEditorState>(0, SectorList::Pit);
    ASSERT_FALSE(state.ReadFields({"7", "37", "3", "4", "5", "6", "7", "8"}));
    // SetTextureId overrides argument 4 after the fields are read.
    state.SetTextureId(4242);
    ASSERT_TRUE(ApplyEdit(*doc, state.MakeEdit()).ok);
    const TrackCommand& c = doc->m_pitSectors[0].commands[0];
    // Arguments 9 to 11 keep 109..111, because 0xC8 edits only eight.
    const uint16_t want[] = {7, 37, 3, 4242, 5, 6, 7, 8, 109, 110, 111};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(c.args[i], want[i]) << i;
    EXPECT_EQ(c.code, 0xC8);
    EXPECT_EQ(doc->UndoName(), "Default texture");
    // One undo puts all eleven back to their loaded 101 + i.
    doc->Undo();
    for (int i = 0; i < 11; ++i) EXPECT_EQ(c.args[i], 101 + i) << i;

    // The dialog of 0xE9 writes arguments 1 to 10, and argument 1's low byte.
    doc->m_trackSectors[0].commands[0].args[0] = 0x1234;
    auto mapping = Open<TextureMappingEditorState>(0);
    // Load keeps only the low byte of argument 1, so 0x1234 shows and is stored as 0x34.
    EXPECT_EQ(mapping.Argument(1), 0x34);
    // Argument 10 steps from 110 to 111, and argument 11 stays at its loaded 111.
    mapping.Step(10, 1);
    TrackCommand copy = doc->m_trackSectors[0].commands[0];
    mapping.StoreInto(copy);
    EXPECT_EQ(copy.args[0], 0x34);
    EXPECT_EQ(copy.args[9], 111);
    EXPECT_EQ(copy.args[10], 111);
}

}  // namespace
}  // namespace quill
