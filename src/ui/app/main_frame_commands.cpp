// What the main window's commands do: view switches, zoom, the Edit items,
// the dialogs of the shell and the GP2 import.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include "core/document/document_editor.h"
#include "core/document/gp2_import.h"
#include "core/document/quillandrix_doc.h"
#include "map/background_picture.h"
#include "ui/app/about_dialog.h"
#include "ui/app/autosave.h"
#include "ui/app/command_ids.h"
#include "ui/app/frame_actions.h"
#include "ui/app/main_frame.h"
#include "ui/app/print_setup.h"
#include "ui/app/work_guard.h"
#include "ui/document/preferences_dialog.h"
#include "ui/panes/data_form.h"
#include "ui/panes/left_form.h"
#include "ui/problems/problems_dock.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/user_prompts.h"
#include "ui/view/background_dialog.h"
#include "ui/view/background_loading.h"
#include "ui/view/track_view.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Runs one action-table entry by the first of its three kinds that is set: a view switch, a member
// handler, or a dialog launched with the frame's context. Whatever ran, every action's greyed and
// checked state is then brought up to date, so no handler needs to do that itself.
void CMainFrame::OnAction(const quill::ActionSpec& spec) {
    if (spec.viewSwitch)
        ToggleViewSwitch(*spec.viewSwitch);
    else if (spec.handler)
        (this->*spec.handler)();
    else if (spec.dialog)
        spec.dialog(Context());
    UpdateActionStates();
}

void CMainFrame::ToggleViewSwitch(quill::ViewSwitch which) {
    using quill::ViewSwitch;
    // The switch is flipped in place through the reference the document returns, and any nonzero
    // value counts as on: 0 becomes 1, and 1 (or any other value) becomes 0.
    int& value = m_doc.Switch(which);
    value = value ? 0 : 1;
    // Without high-resolution scenery the low-resolution one comes on, so
    // the scenery does not vanish altogether.
    if (which == ViewSwitch::HiResScenery && !value) m_doc.Switch(ViewSwitch::LoResScenery) = 1;
    // The picture is read when it is turned on, so that a missing file is
    // reported here (and the switch goes off again), never while painting.
    if (which == ViewSwitch::BackgroundPicture && value)
        quill::EnsureBackgroundLoaded(m_trackView->Background(), m_doc, *m_prompts);
    // Both the frame and the whole map are repainted, so the toggled layer shows or vanishes at
    // once.
    update();
    m_trackView->RedrawAll();
}

// Does nothing while the background switch is off. A successful load needs no more work. When the
// load fails, the action states are refreshed and the map is redrawn, so the toolbar's check and
// the map follow the switch as it now stands.
void CMainFrame::LoadSwitchedOnBackground() {
    if (!m_doc.m_showBackgroundPicture) return;
    if (!quill::EnsureBackgroundLoaded(m_trackView->Background(), m_doc, *m_prompts)) {
        UpdateActionStates();
        m_trackView->RedrawAll();
    }
}

// After undo or redo the navigator shows what the step changed.
void CMainFrame::OnEditUndo() {
    // The document is asked first, so Undo with nothing to undo does nothing. The editor's return
    // value is handed on to the navigator.
    if (m_doc.CanUndo()) m_leftForm->ShowEditFocus(m_editor.Undo());
}

void CMainFrame::OnEditRedo() {
    if (m_doc.CanRedo()) m_leftForm->ShowEditFocus(m_editor.Redo());
}

// Cut, Copy and Paste act on the navigator only. Each one is guarded by its own Can check, so a
// shortcut fired while the item is greyed does nothing.
void CMainFrame::OnEditCut() {
    if (m_leftForm->CanCut()) m_leftForm->Cut();
}

void CMainFrame::OnEditCopy() {
    if (m_leftForm->CanCopy()) m_leftForm->Copy();
}

void CMainFrame::OnEditPaste() {
    if (m_leftForm->CanPaste()) m_leftForm->Paste();
}

// Asks the document to refresh every view, not only the map.
void CMainFrame::OnRedraw() {
    m_doc.UpdateAllViews();
}

void CMainFrame::OnZoomIn() {
    m_trackView->OnFrameZoomIn();
}
void CMainFrame::OnZoomOut() {
    m_trackView->OnFrameZoomOut();
}
void CMainFrame::OnZoomHome() {
    m_trackView->OnZoomHome();
}
void CMainFrame::OnZoomBest() {
    m_trackView->OnZoomBest();
}

// setVisible(isHidden()) toggles the bar: it shows a hidden bar and hides a shown one. Only the
// main toolbar is affected, not the view-switch or zoom bars.
void CMainFrame::OnViewToolbar() {
    m_mainToolBar->setVisible(m_mainToolBar->isHidden());
}

void CMainFrame::OnViewStatusBar() {
    statusBar()->setVisible(statusBar()->isHidden());
}

// Toggles the problems dock in the same way as the toolbar and status bar above.
void CMainFrame::OnViewProblems() {
    m_problemsDock->setVisible(m_problemsDock->isHidden());
}

void CMainFrame::OnImportGp2() {
    const QString path =
        m_prompts->ChooseFileToOpen(QStringLiteral("Gp2 TrackFile (*.dat);;All Files (*.*)"), QString());
    // An empty path means the chooser was cancelled. Otherwise the import runs through the editor,
    // and its messages are shown whether it succeeded or not.
    if (path.isEmpty()) return;
    quill::Outcome outcome = quill::ImportGp2File(m_editor, path.toStdString());
    ShowMessages(outcome.messages);
}

void CMainFrame::OnPreferences() {
    PreferencesDialog dialog(QString::fromStdString(m_doc.m_gp3Directory), this);
    // The dialog's file chooser goes through m_prompts, so prompts put in by tests serve it too.
    dialog.SetFileChooser([this](const QString& filter, const QString& start) {
        return m_prompts->ChooseFileToOpen(filter, start);
    });
    dialog.SetZoomBestOnOpen(ZoomBestOnOpen());
    dialog.SetAutosaveSeconds(AutosaveSeconds(m_settings));
    // A cancelled dialog stores nothing. On OK, the directory, the zoom preference and the
    // autosave seconds are all written back.
    if (!m_prompts->RunDialog(dialog)) return;
    m_doc.m_gp3Directory = dialog.Directory().toStdString();
    SetZoomBestOnOpen(dialog.ZoomBestOnOpen());
    SetAutosaveSeconds(m_settings, dialog.AutosaveSeconds());
    // The new autosave interval takes effect at once, but only when the guard has an autosave.
    if (m_guard->Autosave()) m_guard->Autosave()->ApplyInterval();
}

void CMainFrame::OnBackgroundPicture() {
    quill::CBackgroundDialog dialog(quill::BackgroundSettings::From(m_doc), *m_prompts, this);
    if (!m_prompts->RunDialog(dialog)) return;
    // The picture and its place are the editor's, not the track file's: they
    // are kept beside the track, neither undone nor marking it modified.
    dialog.Settings().StoreInto(m_doc);
    // The picture is marked for reload before any load, so new settings are read afresh. While the
    // switch is off, the reading waits until the switch is turned on.
    m_trackView->Background().MarkForReload();
    if (m_doc.m_showBackgroundPicture)
        quill::EnsureBackgroundLoaded(m_trackView->Background(), m_doc, *m_prompts);
    m_trackView->RedrawAll();
}

void CMainFrame::OnAppAbout() {
    AboutDialog dialog(this);
    m_prompts->RunDialog(dialog);
}

void CMainFrame::OnSeeLicence() {
    LicenceDialog dialog(this);
    m_prompts->RunDialog(dialog);
}

void CMainFrame::OnFilePrint() {
    PrintMapDialog(*m_trackView, m_doc, *m_prompts, this);
}

void CMainFrame::OnFilePrintPreview() {
    PrintPreviewDialog(*m_trackView, m_doc, *m_prompts, this);
}

void CMainFrame::OnFilePrintSetup() {
    // The choice of printer and page lasts for the run's prints.
    PrintSetup(this, *m_prompts);
}

void CMainFrame::OnNextPane() {
    CyclePane(1);
}
void CMainFrame::OnPrevPane() {
    CyclePane(-1);
}

// Finds which of the navigator, map and data form holds the focus, then steps by direction modulo
// 3. For example, with the map (1) focused and direction -1, (1 - 1 + 3) % 3 = 0 gives the
// navigator. With no pane focused, the navigator is chosen whatever the direction.
void CMainFrame::CyclePane(int direction) {
    QWidget* panes[3] = {m_leftForm, m_trackView, m_dataForm};
    int current = -1;
    // The loop does not stop at a match, so the last pane that holds the focus wins.
    for (int i = 0; i < 3; ++i)
        if (panes[i]->isAncestorOf(QApplication::focusWidget()) || panes[i] == QApplication::focusWidget())
            current = i;
    const int next = current < 0 ? 0 : (current + direction + 3) % 3;
    panes[next]->setFocus(Qt::OtherFocusReason);
    // When the pane itself did not take the focus, the next widget in its focus chain gets it
    // instead.
    if (QWidget* inner = panes[next]->nextInFocusChain(); !panes[next]->hasFocus() && inner)
        inner->setFocus(Qt::OtherFocusReason);
}

// On Windows only, each status-bar label is enabled when the low (toggle) bit of GetKeyState is
// set for its key, in the order Caps Lock, Num Lock, Scroll Lock. Labels that are null are
// skipped. On other platforms the labels are left as they are.
void CMainFrame::UpdateLockIndicators() {
#ifdef Q_OS_WIN
    const int keys[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    for (int i = 0; i < 3; ++i)
        if (m_lockIndicators[i]) m_lockIndicators[i]->setEnabled((GetKeyState(keys[i]) & 1) != 0);
#endif
}

// Refreshes the lock indicators on each key release and window activation, then hands the event to
// the base class, so this filter never swallows an event.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::WindowActivate)
        UpdateLockIndicators();
    return QMainWindow::eventFilter(watched, event);
}
