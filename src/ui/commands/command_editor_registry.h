// Which dialog runs for each kind of command editor. The routing from a
// code to its kind is the core's (EditorForCode); this registry holds the
// dialog that runs for each kind. A kind without a dialog of its own is
// edited in the generic "Track command editor".
//
// To add an editor: write its launcher (below) and register it in
// RegisterCommandEditors() in command_editor_registry.cpp.
#pragma once

#include <array>
#include <functional>

#include "core/commands/command_ref.h"
#include "core/commands/command_routing.h"

class QWidget;

namespace quill {

struct LaunchContext;

// Runs one command editor modally on the command `ref` names (through
// context.prompts.RunDialog, so tests can drive it). On opening it checks that the
// command still exists (FindCommand) and ends with Cancel when it does not.
// On OK and on "Change command" it stores its values as one step, before
// returning: ApplyEditAndShow with its state's edit (MakeCommandEdit,
// core/commands/command_edit.h).
using CommandEditorLauncher =
    std::function<CommandEditorResult(const LaunchContext& context, const CommandRef& ref)>;

class CommandEditorRegistry {
public:
    void Register(CommandEditorKind kind, CommandEditorLauncher launcher);
    bool Has(CommandEditorKind kind) const;
    // The kind's own launcher, else the generic editor's (empty when that
    // is not registered either).
    const CommandEditorLauncher& LauncherFor(CommandEditorKind kind) const;

private:
    std::array<CommandEditorLauncher, kCommandEditorKindCount> m_launchers;
};

// Puts every editor the program has into the registry.
void RegisterCommandEditors(CommandEditorRegistry& registry);

// The program's registry, filled by RegisterCommandEditors on first use.
const CommandEditorRegistry& CommandEditors();

}  // namespace quill
