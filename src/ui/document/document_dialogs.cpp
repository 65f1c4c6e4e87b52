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
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// The dialog's state, copied into the step: it is what OK confirmed.
template <class State>
bool Store(CQuillandrixDoc& doc, UserPrompts& prompts, std::string name, EditFocus focus,
           const State& state) {
    PendingEdit edit{std::move(name), focus, [state](TrackData& d) { return state.Apply(d); }};
    return ApplyEditAndShow(doc, prompts, edit).ok;
}

}  // namespace

void RunGp3InfoDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent) {
    CInfoDialog dialog(InfoDialogState::From(doc), prompts, parent);
    if (prompts.RunDialog(dialog)) Store(doc, prompts, "GP3 Info", {}, dialog.State());
}

void RunTrackConfigDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent) {
    CTrackConfigDialog dialog(TrackConfigState::From(doc), prompts, parent);
    if (prompts.RunDialog(dialog)) Store(doc, prompts, "Track Config", {}, dialog.State());
}

void RunCcLineConfigDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent) {
    CCcLineConfigDialog dialog(CcLineConfigState::From(doc), prompts, parent);
    if (prompts.RunDialog(dialog)) Store(doc, prompts, "CC Line Config", {}, dialog.State());
}

void RunMagicDataDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent) {
    const MagicDialogState state = MagicDialogState::From(doc);
    CMagicDataDialog dialog(state, QString::fromStdString(doc.m_gp3Directory), prompts, parent);
    // Without magic data the dialog offers the import first; No closes it.
    if (state.NeedsImportQuestion()) {
        if (!prompts.AskYesNo(QString::fromLatin1(MagicDialogState::ImportQuestion()))) return;
        dialog.Import();
    }
    if (prompts.RunDialog(dialog))
        Store(doc, prompts, "Magic data", {kCategoryBumps, -1, -1}, dialog.State());
}

bool RunObjectSetupDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, int setup) {
    if (setup < 0 || setup >= doc.m_objectSetupCount) return false;
    CObjectSetupDialog dialog(ObjectSetupState::From(doc, setup), prompts, parent);
    if (!prompts.RunDialog(dialog) || !dialog.State().Changes(doc)) return false;
    return Store(doc, prompts, "Object Setting " + std::to_string(setup), {kCategoryObjectSetting, setup, -1},
                 dialog.State());
}

bool RunObjectShapingDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, int shape) {
    if (shape < 0 || shape >= doc.m_objectShapeCount) return false;
    CObjectShapingDialog dialog(ObjectShapeState::From(doc, shape), prompts, parent);
    if (!prompts.RunDialog(dialog) || !dialog.State().Changes(doc)) return false;
    return Store(doc, prompts, "Object Shaping " + std::to_string(shape), {kCategoryObjectShaping, shape, -1},
                 dialog.State());
}

void InstallObjectEditors(NavigatorHooks& hooks, std::function<UserPrompts&()> prompts) {
    hooks.itemEditors[kCategoryObjectSetting] = [prompts](QWidget* parent, CQuillandrixDoc& doc,
                                                          const std::vector<int>& rows) {
        return !rows.empty() && RunObjectSetupDialog(doc, prompts(), parent, rows.front());
    };
    hooks.itemEditors[kCategoryObjectShaping] = [prompts](QWidget* parent, CQuillandrixDoc& doc,
                                                          const std::vector<int>& rows) {
        return !rows.empty() && RunObjectShapingDialog(doc, prompts(), parent, rows.front());
    };
}

}  // namespace quill
