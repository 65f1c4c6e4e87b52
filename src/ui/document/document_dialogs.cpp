/*
 * Runs the document dialogs. Each Run function loads a state from the document, shows the dialog
 * modally through the prompts and, on OK, wraps a copy of the dialog's state in a PendingEdit
 * whose function applies it to the track data, then hands that edit to ApplyEditAndShow. The
 * EditFocus sent with each edit names the navigator category and index the step concerns; the info
 * and config dialogs pass an empty focus. The object editors also check the index first and skip
 * storing when the confirmed state changes nothing in the document.
 */
#include "ui/document/document_dialogs.h"

#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "ui/document/cc_line_config_dialog.h"
#include "ui/document/info_dialog.h"
#include "ui/document/magic_data_dialog.h"
#include "ui/document/object_setup_dialog.h"
#include "ui/document/object_shaping_dialog.h"
#include "ui/document/track_config_dialog.h"
#include "ui/panes/navigator_hooks.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// The dialog's state, copied into the step: it is what OK confirmed.
template <class State>
bool Store(const LaunchContext& context, std::string name, EditFocus focus, const State& state) {
    // Capturing by value keeps the edit independent of the dialog, which is destroyed when the Run
    // function returns.
    PendingEdit edit{std::move(name), focus, [state](TrackData& d) { return state.Apply(d); }};
    return ApplyEditAndShow(context.editor, context.prompts, edit).ok;
}

}  // namespace

void RunGp3InfoDialog(const LaunchContext& context) {
    CInfoDialog dialog(InfoDialogState::From(context.Document()), context.prompts, context.parent);
    if (context.prompts.RunDialog(dialog)) Store(context, "GP3 Info", {}, dialog.State());
}

void RunTrackConfigDialog(const LaunchContext& context) {
    CTrackConfigDialog dialog(TrackConfigState::From(context.Document()), context.prompts, context.parent);
    if (context.prompts.RunDialog(dialog)) Store(context, "Track Config", {}, dialog.State());
}

void RunCcLineConfigDialog(const LaunchContext& context) {
    CCcLineConfigDialog dialog(CcLineConfigState::From(context.Document()), context.prompts, context.parent);
    if (context.prompts.RunDialog(dialog)) Store(context, "CC Line Config", {}, dialog.State());
}

void RunMagicDataDialog(const LaunchContext& context) {
    const CQuillandrixDoc& doc = context.Document();
    UserPrompts& prompts = context.prompts;
    const MagicDialogState state = MagicDialogState::From(doc);
    CMagicDataDialog dialog(state, QString::fromStdString(doc.m_gp3Directory), prompts, context.parent);
    // Without magic data the dialog offers the import first; No closes it.
    if (state.NeedsImportQuestion()) {
        // On Yes the dialog opens even if Import read nothing or the file chooser was cancelled,
        // because its result is not checked here.
        if (!prompts.AskYesNo(QString::fromLatin1(MagicDialogState::ImportQuestion()))) return;
        dialog.Import();
    }
    // The focus is the bumps category with both indices -1; the object editors put their row in
    // the second slot instead.
    if (prompts.RunDialog(dialog)) Store(context, "Magic data", {kCategoryBumps, -1, -1}, dialog.State());
}

bool RunObjectSetupDialog(const LaunchContext& context, int setup) {
    const CQuillandrixDoc& doc = context.Document();
    // An index outside 0 to m_objectSetupCount - 1 returns false without opening a dialog; with 5
    // setups, index 5 is refused.
    if (setup < 0 || setup >= doc.m_objectSetupCount) return false;
    CObjectSetupDialog dialog(ObjectSetupState::From(doc, setup), context.prompts, context.parent);
    // Both Cancel and an OK that changed nothing return false, so Store is not called and no step
    // is made.
    if (!context.prompts.RunDialog(dialog) || !dialog.State().Changes(doc)) return false;
    // The step is named with the index, for example "Object Setting 3".
    return Store(context, "Object Setting " + std::to_string(setup), {kCategoryObjectSetting, setup, -1},
                 dialog.State());
}

bool RunObjectShapingDialog(const LaunchContext& context, int shape) {
    const CQuillandrixDoc& doc = context.Document();
    // The same bounds check as the setups, against m_objectShapeCount.
    if (shape < 0 || shape >= doc.m_objectShapeCount) return false;
    CObjectShapingDialog dialog(ObjectShapeState::From(doc, shape), context.prompts, context.parent);
    if (!context.prompts.RunDialog(dialog) || !dialog.State().Changes(doc)) return false;
    return Store(context, "Object Shaping " + std::to_string(shape), {kCategoryObjectShaping, shape, -1},
                 dialog.State());
}

// Registers the double-click editors under their categories. Each gets the marked rows, edits only
// the first, and returns false when none is marked.
void InstallObjectEditors(NavigatorHooks& hooks) {
    hooks.itemEditors[kCategoryObjectSetting] = [](const LaunchContext& context,
                                                   const std::vector<int>& rows) {
        return !rows.empty() && RunObjectSetupDialog(context, rows.front());
    };
    hooks.itemEditors[kCategoryObjectShaping] = [](const LaunchContext& context,
                                                   const std::vector<int>& rows) {
        return !rows.empty() && RunObjectShapingDialog(context, rows.front());
    };
}

}  // namespace quill
