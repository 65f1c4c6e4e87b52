// Which editor a command gets from its code, how an editor ends, and the
// editing cycle around them: run the code's editor; after "Change command"
// let the user pick another code and run the editor of the (possibly new)
// code again, for as long as editors end with "Change command".
#pragma once

#include <cstdint>
#include <optional>

#include "core/commands/command_ref.h"

namespace quill {

enum class CommandEditorKind {
    Generic,          // "Track command editor": the code and arguments 1 to 14 of any command
    Banking,          // 0xAD "Banking"
    KerbDefinition,   // 0xCA "Kerb Editor"
    DefaultTexture,   // 0xC8 "Default texture"
    TextureMapping,   // 0xE8, 0xE9 "Map jip/jam into track surface"
    RibbonSwitch,     // 0xEA..0xED "Switch Ribbons"
    RibbonStructure,  // 0xEE "Ribbon Editor"
};
inline constexpr int kCommandEditorKindCount = 7;

CommandEditorKind EditorForCode(uint8_t code);

// The editing cycle of one command, without any window: the caller asks what
// comes next, runs it, and reports how it ended.
class CommandEditingCycle {
public:
    enum class Step { RunEditor, SelectCommand, Done };

    explicit CommandEditingCycle(uint8_t code) : m_code(code) {}

    Step Next() const { return m_step; }
    // The command's code as last reported; the editor to run is the one it calls for.
    uint8_t Code() const { return m_code; }
    CommandEditorKind Editor() const { return EditorForCode(m_code); }

    // The editor has ended; codeNow is the command's code after it (an
    // editor may have stored another code). A command that no longer exists
    // ends the cycle: pass nullopt.
    void EditorEnded(CommandEditorResult result, std::optional<uint8_t> codeNow);
    // "Select command" has ended with the code now stored in the command
    // (the chosen one, or the old one after Cancel); nullopt when the command
    // is gone. Either way the editor of that code runs next.
    void SelectionEnded(std::optional<uint8_t> codeNow);

private:
    uint8_t m_code;
    Step m_step = Step::RunEditor;
};

}  // namespace quill
