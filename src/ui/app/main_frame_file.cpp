// The document's life in the main window: opening (menu, recent list, drop),
// saving, the save-changes question, and what closing writes to the settings.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

#include "core/document/document_editor.h"
#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "ui/app/main_frame.h"
#include "ui/app/work_guard.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"
#include "ui/view/track_view.h"

namespace {

const QString kTrackFilter = QStringLiteral("GP3 Track Files (*.dat)");
const char* const kBarStateSection = "QD_Quillandrix_Toolbar";
// 2: the toolbars first stand in two rows; a state saved with them in one row
// would hide buttons at the smallest window size.
const int kBarStateVersion = 2;
const char* const kZoomBestOnOpen = "ZoomBestOnOpen";  // in "Settings", beside the game directory

QString LocalFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

void CMainFrame::ShowMessages(const std::vector<std::string>& messages) {
    quill::ShowOutcomeMessages(*m_prompts, messages);
}

CMainFrame::OpenResult CMainFrame::OpenDocument(const QString& path) {
    bool readOnly = false;
    if (!m_guard->MayOpen(path, readOnly) || !SaveModified()) return OpenResult::Cancelled;
    // The reader leaves the document as it was when the file cannot be read.
    quill::Outcome outcome = m_editor.Open(path.toStdString());
    ShowMessages(outcome.messages);
    if (!outcome.ok) return OpenResult::Failed;
    m_guard->DocumentReplaced(path, readOnly);
    m_recentFiles.Add(path.toStdString());
    RebuildRecentFileMenu();
    m_doc.UpdateAllViews();
    UpdateTitle();
    if (ZoomBestOnOpen()) m_trackView->ZoomBestWhenShown();
    return OpenResult::Opened;
}

bool CMainFrame::ZoomBestOnOpen() const {
    return m_settings.GetInt("Settings", kZoomBestOnOpen, 1) != 0;
}

void CMainFrame::SetZoomBestOnOpen(bool on) {
    m_settings.SetInt("Settings", kZoomBestOnOpen, on ? 1 : 0);
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    return OpenDocument(path) == OpenResult::Opened;
}

bool CMainFrame::SaveModified() {
    if (!m_doc.IsModified()) return true;
    switch (m_prompts->AskToSave(QString::fromStdString(m_doc.GetTitle()))) {
        case quill::SaveAnswer::Yes:
            return DoSave(QString::fromStdString(m_doc.GetPathName()));
        case quill::SaveAnswer::No:
            return true;
        case quill::SaveAnswer::Cancel:
            return false;
    }
    return false;
}

bool CMainFrame::DoSave(const QString& requested) {
    QString path = requested;
    // A file opened read-only (another editor has it) is saved under a new name.
    if (path.isEmpty() || (m_guard->ReadOnly() && path.toStdString() == m_doc.GetPathName())) {
        const QString current = QString::fromStdString(m_doc.GetPathName());
        path = m_prompts->ChooseFileToSave(
            kTrackFilter, current.isEmpty() ? QString::fromStdString(m_doc.GetTitle()) : current);
        if (path.isEmpty()) return false;
        path = quill::WithDefaultSuffix(path, QStringLiteral("dat"));
    }
    // A read-only file is saved over only when the user says so.
    const bool readOnly = quill::IsReadOnlyFile(path.toStdString());
    if (readOnly &&
        !m_prompts->AskYesNo(
            QStringLiteral("%1 is read-only.\nSave over it anyway?").arg(QDir::toNativeSeparators(path))))
        return false;
    if (!m_guard->MaySaveOver(path)) return false;
    quill::Outcome outcome = m_editor.Save(path.toStdString(), readOnly);
    ShowMessages(outcome.messages);
    if (!outcome.ok) return false;
    m_guard->Saved(path);
    m_recentFiles.Add(path.toStdString());
    RebuildRecentFileMenu();
    UpdateTitle();
    return true;
}

void CMainFrame::OnFileNew() {
    if (!SaveModified()) return;
    // A new track is the sample circuit, untitled: a whole working circuit
    // to change, which Save asks a name for. The view switches stay as set.
    m_doc.StoreViewSwitches();
    m_editor.NewSampleCircuit();
    m_guard->DocumentReplaced(QString(), false);
    m_doc.UpdateAllViews();
    UpdateTitle();
    if (ZoomBestOnOpen()) m_trackView->ZoomBestWhenShown();
}

void CMainFrame::OnFileOpen() {
    const QString current = QString::fromStdString(m_doc.GetPathName());
    const QString path = m_prompts->ChooseFileToOpen(
        kTrackFilter, current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CMainFrame::OnFileSave() {
    DoSave(QString::fromStdString(m_doc.GetPathName()));
}

void CMainFrame::OnFileSaveAs() {
    DoSave(QString());
}

void CMainFrame::OnAppExit() {
    close();
}

void CMainFrame::RebuildRecentFileMenu() {
    if (!m_fileMenu || !m_recentAnchor) return;
    for (QAction* action : m_recentActions) {
        m_fileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    const auto& paths = m_recentFiles.Paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        const QString path = QString::fromStdString(paths[i]);
        auto* action =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), this);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] {
            // A file that can no longer be read leaves the list.
            if (OpenDocument(path) == OpenResult::Failed) {
                m_recentFiles.Remove(path.toStdString());
                RebuildRecentFileMenu();
            }
        });
        m_fileMenu->insertAction(m_recentAnchor, action);
        m_recentActions.push_back(action);
    }
    m_recentAnchor->setVisible(paths.empty());
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFileOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = LocalFileOf(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    OpenDocumentFile(path);
}

void CMainFrame::SaveBarState() {
    m_settings.SetText(kBarStateSection, "State", saveState(kBarStateVersion).toBase64().toStdString());
    m_settings.SetInt(kBarStateSection, "StatusBar", statusBar()->isHidden() ? 0 : 1);
}

void CMainFrame::RestoreBarState() {
    // Users expect the toolbars where they left them. A missing or damaged
    // record leaves them docked at the top in their first order.
    const std::string state = m_settings.GetText(kBarStateSection, "State", "");
    if (!state.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)), kBarStateVersion);
    statusBar()->setVisible(m_settings.GetInt(kBarStateSection, "StatusBar", 1) != 0);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closed) return event->accept();
    if (!SaveModified()) return event->ignore();
    m_guard->ChangesDropped();  // saved, or dropped by the user's choice: the recovery copy goes
    m_closed = true;
    // The document closes first (it stores the view switches), then the
    // window: toolbar state, then the game directory.
    m_editor.Close();
    SaveBarState();
    m_settings.SetText("Settings", "Gp3Loc", m_doc.m_gp3Directory);
    event->accept();
}
