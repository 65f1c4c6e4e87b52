/*
 * Runs command editors on a referenced command and drives the change-command cycle. OpenCommand
 * asks a CommandEditingCycle for each step and runs either the registry's launcher or the select
 * dialog. It then feeds the cycle the result and the command's code, reread from the document.
 * Rereading after every step lets a command that was removed or recoded by a store steer the
 * cycle. RunGenericCommandEditor stores the generic dialog's state whenever it did not end with
 * Cancel.
 */
#include "ui/commands/command_editing.h"

#include "core/commands/generic_command_editor_state.h"
#include "core/document/quillandrix_doc.h"
#include "ui/commands/generic_command_editor_dialog.h"
#include "ui/commands/select_command_dialog.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// Empty when the reference no longer finds a command in the document.
std::optional<uint8_t> CodeOf(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    return command ? std::optional<uint8_t>(command->code) : std::nullopt;
}

}  // namespace

CommandEditorResult RunGenericCommandEditor(const LaunchContext& context, const CommandRef& ref) {
    GenericCommandEditorState state;
    if (!state.Load(context.Document(), ref)) {
        context.prompts.ShowMessage(kCommandGoneMessage);
        return CommandEditorResult::Cancel;
    }
    CGenericCommandEditorDialog dialog(state, context.prompts, context.parent);
    context.prompts.RunDialog(dialog);
    const CommandEditorResult ending = dialog.Ending();
    if (ending != CommandEditorResult::Cancel)
        ApplyEditAndShow(context.editor, context.prompts, state.MakeEdit());
    return ending;
}

void OpenGenericEditor(const LaunchContext& context, const CommandRef& ref) {
    RunGenericCommandEditor(context, ref);
}

void OpenCommand(const LaunchContext& context, const CommandRef& ref, const CommandEditorRegistry& editors) {
    const CQuillandrixDoc& doc = context.Document();
    const std::optional<uint8_t> code = CodeOf(doc, ref);
    if (!code) {
        context.prompts.ShowMessage(kCommandGoneMessage);
        return;
    }
    CommandEditingCycle cycle(*code);
    while (cycle.Next() != CommandEditingCycle::Step::Done) {
        if (cycle.Next() == CommandEditingCycle::Step::RunEditor) {
            const CommandEditorLauncher& launcher = editors.LauncherFor(cycle.Editor());
            const CommandEditorResult result =
                launcher ? launcher(context, ref) : RunGenericCommandEditor(context, ref);
            cycle.EditorEnded(result, CodeOf(doc, ref));
            continue;
        }
        const std::optional<uint8_t> chosen =
            CSelectCommandDialog::Ask(context.prompts, context.parent, doc.Commands(), cycle.Code());
        // Cancelling or picking the same code stores nothing, but the cycle still goes on with the
        // reread code.
        if (chosen && *chosen != cycle.Code())
            ApplyEditAndShow(context.editor, context.prompts, MakeCodeChangeEdit(ref, *chosen));
        cycle.SelectionEnded(CodeOf(doc, ref));
    }
}

}  // namespace quill
