// Opening a command for editing: the editor its code calls for, and after
// "Change command" the "Select command" dialog and the editor of the
// (possibly new) code, for as long as editors end with "Change command".
#pragma once

#include "core/commands/command_ref.h"
#include "core/commands/command_routing.h"
#include "ui/commands/command_editor_registry.h"

class QWidget;

namespace quill {

class CQuillandrixDoc;
class UserPrompts;

// The editing cycle on the referenced command. Every store is its own undo
// step: each editor's OK or "Change command", and each confirmed new code.
void OpenCommand(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, const CommandRef& ref,
                 const CommandEditorRegistry& editors = CommandEditors());

// The generic editor alone, whatever the code, without the cycle: for a
// command just inserted. "Change command" stores and closes like OK.
void OpenGenericEditor(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, const CommandRef& ref);

// The launcher of the "Track command editor".
CommandEditorResult RunGenericCommandEditor(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent,
                                            const CommandRef& ref);

}  // namespace quill
