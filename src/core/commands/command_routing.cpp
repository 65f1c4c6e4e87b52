/*
 * Maps a command code to its editor and drives the editor/selection loop as a small state machine:
 * RunEditor and SelectCommand alternate until an editor ends without Change command or the command
 * disappears, which sets Done.
 */
#include "core/commands/command_routing.h"

namespace quill {

CommandEditorKind EditorForCode(uint8_t code) {
    switch (code) {
        case 0xAD:
            return CommandEditorKind::Banking;
        case 0xCA:
            return CommandEditorKind::KerbDefinition;
        case 0xC8:
            return CommandEditorKind::DefaultTexture;
        case 0xE8:
        case 0xE9:
            return CommandEditorKind::TextureMapping;
        case 0xEA:
        case 0xEB:
        case 0xEC:
        case 0xED:
            return CommandEditorKind::RibbonSwitch;
        case 0xEE:
            return CommandEditorKind::RibbonStructure;
        // Every code without its own editor, including 0xEF..0xFF, gets the generic one.
        default:
            return CommandEditorKind::Generic;
    }
}

void CommandEditingCycle::EditorEnded(CommandEditorResult result, std::optional<uint8_t> codeNow) {
    // A report arriving in the wrong step is ignored, so a stray call cannot skip or repeat a
    // step.
    if (m_step != Step::RunEditor) return;
    if (!codeNow || result != CommandEditorResult::ChangeCommand) {
        m_step = Step::Done;
        return;
    }
    // m_code follows the command's stored code, so Editor() afterwards reflects what the editor
    // wrote.
    m_code = *codeNow;
    m_step = Step::SelectCommand;
}

void CommandEditingCycle::SelectionEnded(std::optional<uint8_t> codeNow) {
    if (m_step != Step::SelectCommand) return;
    if (!codeNow) {
        m_step = Step::Done;
        return;
    }
    m_code = *codeNow;
    m_step = Step::RunEditor;
}

}  // namespace quill
