/*
 * Keeps one launcher per editor kind in an array indexed by the kind's integer value, and fills
 * the program's registry once with every dialog it has. LauncherFor falls back to the Generic
 * slot, so a kind without its own dialog runs the generic editor.
 */
#include "ui/commands/command_editor_registry.h"

#include "ui/commands/banking_dialog.h"
#include "ui/commands/command_editing.h"
#include "ui/commands/kerb_editor_dialog.h"
#include "ui/commands/ribbon_editor_dialog.h"
#include "ui/commands/switch_ribbons_dialog.h"
#include "ui/commands/texture_mapping_dialog.h"

namespace quill {

namespace {

int Index(CommandEditorKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

// Registering a kind again replaces its earlier launcher.
void CommandEditorRegistry::Register(CommandEditorKind kind, CommandEditorLauncher launcher) {
    m_launchers[Index(kind)] = std::move(launcher);
}

bool CommandEditorRegistry::Has(CommandEditorKind kind) const {
    // A default-constructed std::function is empty, so an unregistered slot reports false.
    return static_cast<bool>(m_launchers[Index(kind)]);
}

const CommandEditorLauncher& CommandEditorRegistry::LauncherFor(CommandEditorKind kind) const {
    return Has(kind) ? m_launchers[Index(kind)] : m_launchers[Index(CommandEditorKind::Generic)];
}

void RegisterCommandEditors(CommandEditorRegistry& registry) {
    registry.Register(CommandEditorKind::Generic, &RunGenericCommandEditor);
    registry.Register(CommandEditorKind::Banking, &RunBankingEditor);
    registry.Register(CommandEditorKind::KerbDefinition, &RunKerbEditor);
    registry.Register(CommandEditorKind::RibbonSwitch, &RunSwitchRibbonsEditor);
    registry.Register(CommandEditorKind::RibbonStructure, &RunRibbonEditor);
    registry.Register(CommandEditorKind::TextureMapping, &RunTextureMappingEditor);
    registry.Register(CommandEditorKind::DefaultTexture, &RunDefaultTextureEditor);
}

const CommandEditorRegistry& CommandEditors() {
    // Initialised once, on the first call; later calls return the same filled registry.
    static const CommandEditorRegistry registry = [] {
        CommandEditorRegistry r;
        RegisterCommandEditors(r);
        return r;
    }();
    return registry;
}

}  // namespace quill
