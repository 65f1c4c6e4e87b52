/*
 * Builds the hooks the navigator uses in the running program: the Insert Item dialog, a warning
 * box for messages, and one editor lambda for each item category that has a dialog. Track and pit
 * sectors share one sector dialog and differ only in the sector list they pass. The command
 * editors, the jam rename hook, the prompts hook and the editor slots of the remaining categories
 * are not set here, so they stay empty std::function values.
 */
#include "ui/panes/navigator_hooks.h"

#include <QMessageBox>

#include "core/document/selection_kind.h"
#include "ui/app/user_prompts.h"
#include "ui/commands/scenery_editor_dialog.h"
#include "ui/document/insert_item_dialog.h"
#include "ui/editors/bumps_dialog.h"
#include "ui/editors/camera_dialog.h"
#include "ui/editors/cc_sector_dialog.h"
#include "ui/editors/track_sector_dialog.h"

NavigatorHooks DefaultNavigatorHooks() {
    NavigatorHooks hooks;
    hooks.askInsertItem = &CInsertItemDialog::Ask;
    // The scenery editor only shows its sketch: it never changes the track.
    hooks.itemEditors[quill::kCategoryScenery] = [](QWidget* parent, quill::CQuillandrixDoc&,
                                             const std::vector<int>&) {
        CSceneryEditorDialog dialog(parent);
        dialog.exec();
        // False tells the navigator that nothing changed, whichever button closed the dialog.
        return false;
    };
    hooks.showMessage = [](QWidget* parent, const QString& text) {
        // No title, and OK is the only button.
        QMessageBox::warning(parent, QString(), text, QMessageBox::Ok);
    };
    // The lambda captures which sector list it edits, so one body serves both categories.
    for (int category : {quill::kCategoryTrackSector, quill::kCategoryPitSector}) {
        const auto list =
            category == quill::kCategoryTrackSector ? quill::SectorList::Track : quill::SectorList::Pit;
        hooks.itemEditors[category] = [list](QWidget* parent, quill::CQuillandrixDoc& doc,
                                             const std::vector<int>& rows) {
            // The prompts are local to the call, so they live only while the editor runs.
            quill::QtUserPrompts prompts(parent);
            return CTrackSectorDialog::Edit(parent, doc, list, rows, prompts);
        };
    }
    hooks.itemEditors[quill::kCategoryBumps] = [](QWidget* parent, quill::CQuillandrixDoc& doc,
                                                  const std::vector<int>& rows) {
        quill::QtUserPrompts prompts(parent);
        return CBumpsDialog::Edit(parent, doc, rows, prompts);
    };
    hooks.itemEditors[quill::kCategoryCcSector] = [](QWidget* parent, quill::CQuillandrixDoc& doc,
                                                     const std::vector<int>& rows) {
        quill::QtUserPrompts prompts(parent);
        return CCcSectorDialog::Edit(parent, doc, rows, prompts);
    };
    hooks.itemEditors[quill::kCategoryCamera] = [](QWidget* parent, quill::CQuillandrixDoc& doc,
                                                   const std::vector<int>& rows) {
        quill::QtUserPrompts prompts(parent);
        return CCameraDialog::Edit(parent, doc, rows, prompts);
    };
    // Categories without a lambda keep an empty ItemEditor.
    return hooks;
}
