/*
 * Checks the command selection list built from the track command catalogue, and how a chosen row
 * turns back into a code. CommandChoiceLines yields one line for each named code from 0x80 to
 * 0xEE. CommandSelectionState finds the current code's row. ChosenCode turns a selected row or a
 * mark row into a code.
 */
#include <gtest/gtest.h>

#include "core/commands/command_catalogue.h"
#include "core/commands/command_selection.h"

namespace quill {
namespace {

const CommandCatalogue& Catalogue() {
    // Built once with the far-view 8-argument flag and shared by every test in this file.
    static const CommandCatalogue& catalogue = TrackCommandCatalogue(kFlagFarView8Args);
    return catalogue;
}

TEST(CommandSelection, OneLinePerNamedCodeInOrderWithItsIcon) {
    const std::vector<CommandChoiceLine> lines = CommandChoiceLines(Catalogue());
    // 111 lines equals 0xEE - 0x80 + 1, so line i carries code 0x80 + i with no gaps.
    ASSERT_EQ(lines.size(), 111u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].code, 0x80 + i);
    EXPECT_EQ(lines[0x05].text, "0x85 Track Width Change");
    EXPECT_EQ(lines[0x05].icon, 7);
    EXPECT_EQ(lines[0x2D].text, "0xad Track Banking");
    EXPECT_EQ(lines[0x2D].icon, 23);
    EXPECT_EQ(lines.back().code, 0xEE);
    EXPECT_EQ(lines.back().text, "0xee " + Catalogue().Name(0xEE));
}

TEST(CommandSelection, PreselectsTheCurrentCodesLine) {
    EXPECT_EQ(CommandSelectionState(Catalogue(), 0x80).PreselectedRow(), 0);
    EXPECT_EQ(CommandSelectionState(Catalogue(), 0xEE).PreselectedRow(), 110);
    // 0xF0 lies past 0xEE, the last listed code, so there is no row to preselect.
    EXPECT_EQ(CommandSelectionState(Catalogue(), 0xF0).PreselectedRow(), -1);  // no line of its own
}

TEST(CommandSelection, OkTakesTheSelectedLineElseTheMarkElseNothing) {
    const CommandSelectionState state(Catalogue(), 0x85);
    struct Case {
        int selected, mark;
        std::optional<uint8_t> code;
    };
    // Rows index the 111 lines: row 0x6E (110) is code 0xEE and row 0x3C (60) is code 0xBC. Rows
    // 111 and 200 are past the end.
    const Case cases[] = {
        {0x6E, 3, 0xEE},          // the selection wins over the mark
        {-1, 0x3C, 0xBC},         // no selection: the mark
        {-1, -1, std::nullopt},   // neither: as Cancel, never 0x7F
        {111, -1, std::nullopt},  // past the lines
        {-1, 200, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " " + std::to_string(c.mark));
        EXPECT_EQ(state.ChosenCode(c.selected, c.mark), c.code);
    }
}

}  // namespace
}  // namespace quill
