/*
 * Decides signedness from a command code and a 1-based argument number by asking which editor
 * handles the code, then checking the number against that editor's signed fields; ArgumentValue
 * applies the answer to a raw word.
 */
#include "core/commands/argument_sign.h"

#include "core/commands/banking_editor_state.h"
#include "core/commands/command_routing.h"
#include "core/commands/kerb_editor_state.h"
#include "core/commands/ribbon_editor_state.h"

namespace quill {

namespace {

// Arguments first..first+count-1 of a SignedWordCommandState editor.
template <class State>
bool InSignedWords(int n) {
    // The + 1 turns the state's 0-based argument index into the 1-based n used here.
    const int first = State::kFirstArgument + 1;
    return n >= first && n < first + State::kFieldCount;
}

}  // namespace

bool ArgumentIsSigned(uint8_t code, int n) {
    switch (EditorForCode(code)) {
        case CommandEditorKind::Banking:
            // Only the third argument: kA3 is 2, so only n == 3 is signed.
            return n == BankingEditorState::kA3 + 1;
        case CommandEditorKind::KerbDefinition:
            return InSignedWords<KerbEditorState>(n);
        case CommandEditorKind::RibbonStructure:
            return InSignedWords<RibbonEditorState>(n);
        default:
            return false;
    }
}

int ArgumentValue(uint8_t code, int n, uint16_t word) {
    return ArgumentIsSigned(code, n) ? static_cast<int16_t>(word) : word;
}

}  // namespace quill
