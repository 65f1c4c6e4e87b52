/*
 * Checks how command codes map to editor kinds, and how CommandEditingCycle moves between running
 * an editor and selecting a new code. The caller drives the cycle with alternating calls. Next
 * reports the step to take. EditorEnded reports how the editor closed and which code it left
 * stored. SelectionEnded reports the code picked in the selection. A std::nullopt code at either
 * point means the command is gone, and the cycle ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/commands/command_routing.h"

namespace quill {
namespace {

using Kind = CommandEditorKind;
using Result = CommandEditorResult;
using Step = CommandEditingCycle::Step;

TEST(CommandRouting, EveryCodeGoesToItsEditor) {
    // Only these ten codes have an editor kind of their own. Every other code in 0..0xFF is
    // expected to route to Kind::Generic.
    const std::map<int, Kind> special = {
        {0xAD, Kind::Banking},         {0xCA, Kind::KerbDefinition}, {0xC8, Kind::DefaultTexture},
        {0xE8, Kind::TextureMapping},  {0xE9, Kind::TextureMapping}, {0xEA, Kind::RibbonSwitch},
        {0xEB, Kind::RibbonSwitch},    {0xEC, Kind::RibbonSwitch},   {0xED, Kind::RibbonSwitch},
        {0xEE, Kind::RibbonStructure},
    };
    // Codes without a name (0xEF and above) and anything below 0x80 too.
    for (int code = 0; code <= 0xFF; ++code) {
        // Tags each expectation with its code, so a mismatch among the 256 iterations can be
        // located.
        SCOPED_TRACE(code);
        const auto it = special.find(code);
        EXPECT_EQ(EditorForCode(uint8_t(code)), it == special.end() ? Kind::Generic : it->second);
    }
}

TEST(CommandEditingCycle, OkAndCancelEndItAtOnce) {
    for (Result r : {Result::Ok, Result::Cancel}) {
        CommandEditingCycle cycle(0x85);
        EXPECT_EQ(cycle.Next(), Step::RunEditor);
        EXPECT_EQ(cycle.Editor(), Kind::Generic);
        // The code passed back is the one the editor left stored. With Ok or Cancel it leads to no
        // selection step.
        cycle.EditorEnded(r, 0x85);
        EXPECT_EQ(cycle.Next(), Step::Done);
    }
}

TEST(CommandEditingCycle, ChangeCommandSelectsAndRunsTheEditorOfTheNewCode) {
    CommandEditingCycle cycle(0x85);
    cycle.EditorEnded(Result::ChangeCommand, 0x85);
    // ASSERT rather than EXPECT, because the rest of the test depends on the cycle being in the
    // selection step.
    ASSERT_EQ(cycle.Next(), Step::SelectCommand);
    EXPECT_EQ(cycle.Code(), 0x85);  // preselected in "Select command"
    cycle.SelectionEnded(0xEE);
    ASSERT_EQ(cycle.Next(), Step::RunEditor);
    EXPECT_EQ(cycle.Editor(), Kind::RibbonStructure);

    // Cancelled selection: the same editor again, for the unchanged code.
    cycle.EditorEnded(Result::ChangeCommand, 0xEE);
    // Passing back the code the selection started from acts as a cancelled selection, so the
    // editor for 0xEE runs again.
    cycle.SelectionEnded(0xEE);
    EXPECT_EQ(cycle.Editor(), Kind::RibbonStructure);

    cycle.EditorEnded(Result::Ok, 0xEE);
    EXPECT_EQ(cycle.Next(), Step::Done);
}

TEST(CommandEditingCycle, TheSelectionStartsFromTheCodeTheEditorStored) {
    // The generic editor stores its code field before "Change command".
    CommandEditingCycle cycle(0x85);
    // 0xAD differs from the constructed 0x85, so Code() shows that the selection starts from the
    // stored code.
    cycle.EditorEnded(Result::ChangeCommand, 0xAD);
    EXPECT_EQ(cycle.Code(), 0xAD);
    cycle.SelectionEnded(0xAD);
    EXPECT_EQ(cycle.Editor(), Kind::Banking);
}

TEST(CommandEditingCycle, ACommandThatIsGoneEndsIt) {
    CommandEditingCycle afterEditor(0x85);
    // std::nullopt as the stored code ends the cycle with no selection step.
    afterEditor.EditorEnded(Result::ChangeCommand, std::nullopt);
    EXPECT_EQ(afterEditor.Next(), Step::Done);

    CommandEditingCycle afterSelection(0x85);
    afterSelection.EditorEnded(Result::ChangeCommand, 0x85);
    afterSelection.SelectionEnded(std::nullopt);
    EXPECT_EQ(afterSelection.Next(), Step::Done);
}

}  // namespace
}  // namespace quill
