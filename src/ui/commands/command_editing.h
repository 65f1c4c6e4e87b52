// Opening a command for editing: the editor its code calls for, and after
// "Change command" the "Select command" dialog and the editor of the
// (possibly new) code, for as long as editors end with "Change command".
#pragma once

#include "core/commands/command_ref.h"
#include "core/commands/command_routing.h"
#include "ui/commands/command_editor_registry.h"

namespace quill {

struct LaunchContext;

// The editing cycle on the referenced command. Every store is its own undo
// step: each editor's OK or "Change command", and each confirmed new code.
void OpenCommand(const LaunchContext& context, const CommandRef& ref,
                 const CommandEditorRegistry& editors = CommandEditors());

// The generic editor alone, whatever the code, without the cycle: for a
// command just inserted. "Change command" stores and closes like OK.
void OpenGenericEditor(const LaunchContext& context, const CommandRef& ref);

// The launcher of the "Track command editor".
CommandEditorResult RunGenericCommandEditor(const LaunchContext& context, const CommandRef& ref);

}  // namespace quill
