/*
 * Builds the hooks the navigator calls, so that the navigator reaches every dialog only through
 * them. DefaultNavigatorHooks fills in the jam rename, the two command editors, a warning box and
 * the item editors of the sector, bumps, CC-sector and camera categories. It then calls
 * InstallNavigatorDialogs, which sets the prompts source, the Insert Item dialog and the scenery
 * editor. InstallNavigatorDialogs can be called again on an existing hooks object to swap in other
 * prompts. The command editors are wrapped by EditCommand, which compares the command before and
 * after its editor runs to report a change.
 */
#include "ui/app/navigator_defaults.h"

#include <QMessageBox>
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/commands/command_ref.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "ui/commands/command_editing.h"
#include "ui/commands/scenery_editor_dialog.h"
#include "ui/document/insert_item_dialog.h"
#include "ui/editors/bumps_dialog.h"
#include "ui/editors/camera_dialog.h"
#include "ui/editors/cc_sector_dialog.h"
#include "ui/editors/track_sector_dialog.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/user_prompts.h"
#include "ui/textures/jam_name_dialog.h"

namespace {

// Runs one of the command editors; true when the command's bytes changed.
template <void (*Open)(const quill::LaunchContext&, const quill::CommandRef&)>
bool EditCommand(const quill::LaunchContext& context, bool pitLane, int sector, int command) {
    // pitLane picks the pit sector list; otherwise the track list is used.
    const quill::CommandRef ref{pitLane ? quill::SectorList::Pit : quill::SectorList::Track, sector, command};
    const quill::TrackCommand* before = quill::FindCommand(context.Document(), ref);
    // When no command is found, no editor opens and no change is reported.
    if (!before) return false;
    // A copy is kept, and the command is looked up again after the editor runs, so the comparison
    // never reads through the earlier pointer.
    const quill::TrackCommand saved = *before;
    Open(context, ref);
    const quill::TrackCommand* after = quill::FindCommand(context.Document(), ref);
    // A change means the command still exists and either its code or any argument differs. A
    // command that is gone afterwards counts as unchanged.
    return after && (after->code != saved.code ||
                     !std::equal(std::begin(saved.args), std::end(saved.args), std::begin(after->args)));
}

// Gives EditCommand a plain function with the template's signature, which opens the command
// through OpenCommand.
void OpenCommandWithItsEditors(const quill::LaunchContext& context, const quill::CommandRef& ref) {
    quill::OpenCommand(context, ref);
}

}  // namespace

NavigatorHooks DefaultNavigatorHooks() {
    NavigatorHooks hooks;
    // Prompts of their own for a navigator outside a frame; the frame puts in
    // its own prompts (see CMainFrame).
    InstallNavigatorDialogs(
        hooks, [prompts = std::make_shared<quill::QtUserPrompts>(nullptr)]() -> quill::UserPrompts& {
            return *prompts;
        });
    hooks.renameJamFile = &quill::CJamNameDialog::Rename;
    hooks.commandEditor = &EditCommand<&OpenCommandWithItsEditors>;
    hooks.newCommandEditor = &EditCommand<&quill::OpenGenericEditor>;
    hooks.showMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QString(), text, QMessageBox::Ok);
    };
    // The track and pit categories share the sector dialog. Each lambda captures the list it
    // edits.
    for (int category : {quill::kCategoryTrackSector, quill::kCategoryPitSector}) {
        const auto list =
            category == quill::kCategoryTrackSector ? quill::SectorList::Track : quill::SectorList::Pit;
        hooks.itemEditors[category] = [list](const quill::LaunchContext& context,
                                             const std::vector<int>& rows) {
            return CTrackSectorDialog::Edit(context, list, rows);
        };
    }
    hooks.itemEditors[quill::kCategoryBumps] = &CBumpsDialog::Edit;
    hooks.itemEditors[quill::kCategoryCcSector] = &CCcSectorDialog::Edit;
    hooks.itemEditors[quill::kCategoryCamera] = &CCameraDialog::Edit;
    return hooks;
}

// The prompts function is kept, and it is also captured by the Insert Item hook, which calls it at
// each use and so uses whatever prompts it returns at that moment. This call overwrites any
// earlier scenery editor entry.
void InstallNavigatorDialogs(NavigatorHooks& hooks, std::function<quill::UserPrompts&()> prompts) {
    hooks.prompts = prompts;
    hooks.askInsertItem = [prompts](QWidget* parent) { return CInsertItemDialog::Ask(prompts(), parent); };
    // The scenery editor only shows its sketch: it never changes the track.
    hooks.itemEditors[quill::kCategoryScenery] = [](const quill::LaunchContext& context,
                                                    const std::vector<int>&) {
        CSceneryEditorDialog::Run(context.prompts, context.parent);
        return false;
    };
}
