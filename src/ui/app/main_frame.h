// The main window: menus, the three toolbars (main, view switches, zoom),
// the status bar and the client area, the navigator beside a right-hand
// frame that holds the map over the property pane. It opens, saves and
// closes the one document, and routes every command of the action table.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/app/recent_files.h"

class CDataForm;
class CLeftForm;
class CProblemsDock;
class CRightFrame;
class CTrackView;
class CWorkGuard;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

namespace quill {
class CQuillandrixDoc;
class DocumentEditor;
class SettingsStore;
struct LaunchContext;
enum class ViewSwitch : int8_t;
class UserPrompts;
struct ActionSpec;
}  // namespace quill

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame keeps references to the document's editor and the settings;
    // both must outlive it. The recent-file list is read from the settings here.
    CMainFrame(quill::DocumentEditor& editor, quill::SettingsStore& settings, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Where messages, questions and file choosers go; null restores the
    // real dialogs. Tests put in their own.
    void SetPrompts(quill::UserPrompts* prompts);
    quill::UserPrompts& Prompts() const { return *m_prompts; }

    QAction* Action(int id) const;
    const quill::CQuillandrixDoc& Document() const { return m_doc; }
    // The one way to change the document.
    quill::DocumentEditor& Editor() const { return m_editor; }
    // What a dialog the frame opens is launched with.
    quill::LaunchContext Context();
    CTrackView* GetTrackView() const { return m_trackView; }
    CLeftForm* GetLeftForm() const { return m_leftForm; }
    CDataForm* GetDataForm() const { return m_dataForm; }
    CProblemsDock* GetProblemsDock() const { return m_problemsDock; }
    CRightFrame* GetRightFrame() const { return m_rightFrame; }
    const quill::RecentFileList& RecentFiles() const { return m_recentFiles; }
    // Autosave, recovery, the watch on the open file and its lock.
    CWorkGuard* WorkGuard() const { return m_guard; }

    // Opens a track as the document, after offering to save a modified one.
    // Every message of the reader is shown. True when the file was opened.
    bool OpenDocumentFile(const QString& path);
    // Offers to save a modified document: false when the user cancelled (or
    // the save failed), so whatever was about to replace it must not.
    bool SaveModified();
    // Whether an opened file is shown whole ("Zoom Best"); a preference, on
    // unless the user turned it off.
    bool ZoomBestOnOpen() const;
    void SetZoomBestOnOpen(bool on);
    // Saves under path, or asks for one when it is empty. True when saved.
    bool DoSave(const QString& path);
    void ShowMessages(const std::vector<std::string>& messages);

    void UpdateTitle();
    // At start the view switches come from the settings while the picture's
    // path is not remembered: a background switch that is on gets its
    // picture loaded now, or the user hears why not and the switch goes off
    // (the toolbar never shows the picture on while nothing is drawn).
    void LoadSwitchedOnBackground();
    // Greys, enables and checks every action by its rule.
    void UpdateActionStates();

    // Handlers named in the action table.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnImportGp2();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnRedraw();
    void OnPreferences();
    void OnBackgroundPicture();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnViewProblems();
    void OnAppAbout();
    void OnSeeLicence();
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomHome();
    void OnZoomBest();
    void OnNextPane();
    void OnPrevPane();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    QToolBar* CreateToolBar(const char* objectName, const QString& title, std::span<const int> layout);
    void CreateStatusBar();
    void CreateClientArea();
    // Picks on the map go to the navigator, the cursor's place to the status bar.
    void ConnectMap();
    void CreateProblemsDock();
    void SetInitialSplit();
    void RebuildRecentFileMenu();
    void SaveBarState();
    void RestoreBarState();
    void OnAction(const quill::ActionSpec& spec);
    void ToggleViewSwitch(quill::ViewSwitch which);
    void CyclePane(int direction);
    void UpdateLockIndicators();
    void UpdateUndoTexts();
    enum class OpenResult { Opened, Cancelled, Failed };
    OpenResult OpenDocument(const QString& path);

    quill::DocumentEditor& m_editor;
    const quill::CQuillandrixDoc& m_doc;
    quill::SettingsStore& m_settings;
    std::unique_ptr<quill::UserPrompts> m_ownPrompts;
    quill::UserPrompts* m_prompts = nullptr;
    quill::RecentFileList m_recentFiles;

    std::map<int, QAction*> m_actions;
    std::map<int, const quill::ActionSpec*> m_specs;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentAnchor = nullptr;  // the separator before "E&xit"
    std::vector<QAction*> m_recentActions;
    QToolBar* m_mainToolBar = nullptr;
    QToolBar* m_viewSwitchesToolBar = nullptr;
    QToolBar* m_zoomToolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    QLabel* m_lockIndicators[3] = {};

    QSplitter* m_splitter = nullptr;
    CLeftForm* m_leftForm = nullptr;
    CRightFrame* m_rightFrame = nullptr;
    CTrackView* m_trackView = nullptr;
    CDataForm* m_dataForm = nullptr;
    CWorkGuard* m_guard = nullptr;  // a child of the frame
    CProblemsDock* m_problemsDock = nullptr;
    bool m_problemsDockSized = false;
    int m_viewId = 0;
    bool m_initialSplitDone = false;
    bool m_closed = false;
};
