// Building the main window: actions from the table, menus, toolbars, the
// status bar and the splitters.
#include "ui/app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "core/document/quillandrix_doc.h"
#include "ui/app/app_icons.h"
#include "ui/app/circuit_views.h"
#include "ui/app/command_ids.h"
#include "ui/app/frame_actions.h"
#include "ui/app/navigator_defaults.h"
#include "ui/app/right_frame.h"
#include "ui/app/work_guard.h"
#include "ui/document/document_dialogs.h"
#include "ui/panes/data_form.h"
#include "ui/panes/left_form.h"
#include "ui/panes/navigator_hooks.h"
#include "ui/problems/problems_dock.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/navigator_list.h"
#include "ui/shared/user_prompts.h"
#include "ui/view/track_view.h"

namespace {

// Put in front of the document's title in every window title; see UpdateTitle.
const QString kTitlePrefix = QStringLiteral("Zentrovale GP3 Quillandrix - ");

}  // namespace

// The order of the steps below matters. Actions must exist before the menus and toolbars, which
// fetch them by number with at(). The client area must exist before the connections that use
// m_leftForm and m_trackView, and the toolbars before insertToolBarBreak.
CMainFrame::CMainFrame(quill::DocumentEditor& editor, quill::SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent),
      m_editor(editor),
      m_doc(editor.Document()),
      m_settings(settings),
      m_recentFiles(settings) {
    setObjectName(QStringLiteral("MainFrame"));
    // The frame owns these default prompts; m_prompts may later point at others given through
    // SetPrompts.
    m_ownPrompts = std::make_unique<quill::QtUserPrompts>(this);
    m_prompts = m_ownPrompts.get();
    m_recentFiles.Load();

    CreateActions();
    CreateMenus();
    m_mainToolBar = CreateToolBar("MainToolbar", QStringLiteral("Main"), quill::MainToolbarLayout());
    m_viewSwitchesToolBar = CreateToolBar("ViewSwitchesToolbar", QStringLiteral("View Switches"),
                                          quill::ViewSwitchesToolbarLayout());
    m_zoomToolBar = CreateToolBar("ZoomToolbar", QStringLiteral("Zoom"), quill::ZoomToolbarLayout());
    // Two rows, the main toolbar above the view switches and the zoom: so
    // every button shows at the smallest window size, none behind "»".
    insertToolBarBreak(m_viewSwitchesToolBar);
    CreateStatusBar();
    CreateClientArea();
    m_guard = new CWorkGuard(*this, m_editor, m_settings);
    quill::InstallCircuitViews(*this);
    setMinimumSize(640, 480);
    setAcceptDrops(true);
    RestoreBarState();
    RebuildRecentFileMenu();

    // Registers a callback with the document that refreshes the title and the action states; the
    // returned id is what the destructor hands to RemoveView.
    m_viewId = m_doc.AddView([this] {
        UpdateTitle();
        UpdateActionStates();
    });
    // Cut, Copy and Paste depend on the focused list, so any focus change in the application
    // refreshes the states.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActionStates(); });
    connect(m_leftForm, &CLeftForm::selectionPublished, this, [this] {
        UpdateActionStates();
        m_trackView->ShowSelection();
    });
    // A bar can be hidden without a command, so its visibility signal keeps the Toolbar check in
    // step.
    for (QToolBar* bar : {m_mainToolBar, m_viewSwitchesToolBar, m_zoomToolBar})
        connect(bar, &QToolBar::visibilityChanged, this, [this] { UpdateActionStates(); });
    UpdateTitle();
    UpdateActionStates();
}

CMainFrame::~CMainFrame() {
    // Hiding the window while it goes moves the focus; the frame must not
    // hear of that any more.
    disconnect(qApp, nullptr, this, nullptr);
    // The dock's visibility handler calls UpdateActionStates, which must not run on a frame that
    // is being destroyed.
    disconnect(m_problemsDock, nullptr, this, nullptr);
    m_doc.RemoveView(m_viewId);
}

quill::LaunchContext CMainFrame::Context() {
    return quill::LaunchContext{this, *m_prompts, m_editor};
}

void CMainFrame::SetPrompts(quill::UserPrompts* prompts) {
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

QAction* CMainFrame::Action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions() {
    for (const quill::ActionSpec& spec : quill::FrameActionTable()) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("action%1").arg(spec.id));
        // The command text is the status-bar prompt, a newline, the tooltip.
        const QStringList parts = QString::fromLatin1(spec.commandText ? spec.commandText : "").split('\n');
        const QString tooltip = parts.size() > 1 ? parts[1] : QString();
        // Toolbar-only rows show their tooltip as their text, so Zoom In's action is named "Zoom
        // In". A row like Track Config, with menu text but no command text, gets an empty status
        // tip and keeps Qt's default tooltip.
        action->setText(spec.menuText ? QString::fromLatin1(spec.menuText) : tooltip);
        action->setStatusTip(parts[0]);
        if (!tooltip.isEmpty()) action->setToolTip(tooltip);
        if (spec.shortcuts) {
            QList<QKeySequence> keys;
            for (const QString& key : QString::fromLatin1(spec.shortcuts).split(';'))
                keys << QKeySequence(key);
            action->setShortcuts(keys);
        }
        if (spec.icon) action->setIcon(quill::AppIcon(spec.icon));
        action->setCheckable(spec.viewSwitch || spec.id == quill::cmd::kViewToolbar ||
                             spec.id == quill::cmd::kViewStatusBar || spec.id == quill::cmd::kViewProblems);
        // spec is a row of the static table, so capturing it by reference stays valid for the
        // whole life of the action.
        connect(action, &QAction::triggered, this, [this, &spec] { OnAction(spec); });
        addAction(action);  // shortcuts work whether or not a menu shows the command
        // A duplicate command number would overwrite both map entries, leaving the earlier action
        // on the window but never updated.
        m_actions[spec.id] = action;
        m_specs[spec.id] = &spec;
    }
}

void CMainFrame::CreateMenus() {
    for (const quill::MenuLayout& layout : quill::FrameMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(layout.title));
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActionStates(); });
        for (int id : layout.items) {
            if (id == quill::kSeparator) {
                menu->addSeparator();
            } else if (id == quill::kRecentFilesSlot) {
                // The menu holding the slot and the disabled placeholder are kept in members; the
                // slot's place in kFileMenu fixes where the placeholder sits.
                m_fileMenu = menu;
                m_recentAnchor = menu->addAction(QStringLiteral("Recent File"));
                m_recentAnchor->setObjectName(QStringLiteral("recentFilePlaceholder"));
                m_recentAnchor->setEnabled(false);
            } else {
                // Throws std::out_of_range for a number that has no row in the table.
                menu->addAction(m_actions.at(id));
            }
        }
    }
}

QToolBar* CMainFrame::CreateToolBar(const char* objectName, const QString& title,
                                    std::span<const int> layout) {
    auto* bar = new QToolBar(title, this);
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(true);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : layout) {
        if (id == quill::kSeparator)
            bar->addSeparator();
        else
            bar->addAction(m_actions.at(id));
    }
    // All three bars start in the top area; the constructor's toolbar break then starts a second
    // row with the view switches bar.
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void CMainFrame::CreateStatusBar() {
    m_messagePane = new QLabel(QStringLiteral("Ready"), this);
    m_messagePane->setObjectName(QStringLiteral("MessagePane"));
    statusBar()->addWidget(m_messagePane, 1);
#ifdef Q_OS_WIN
    // Only Windows lets a program read the lock keys' state.
    const char* names[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        m_lockIndicators[i] = new QLabel(QString::fromLatin1(names[i]), this);
        statusBar()->addPermanentWidget(m_lockIndicators[i]);
    }
    UpdateLockIndicators();
    qApp->installEventFilter(this);
#endif
}

void CMainFrame::CreateClientArea() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("MainSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_leftForm = new CLeftForm(&m_editor, m_splitter);
    m_rightFrame = new CRightFrame(&m_doc, m_splitter);
    m_trackView = m_rightFrame->GetTrackView();
    m_dataForm = m_rightFrame->GetDataForm();
    m_leftForm->SetDataForm(m_dataForm);
    // Assigned before the installers add to it; assigning afterwards would discard what they
    // installed.
    m_leftForm->Hooks() = DefaultNavigatorHooks();
    quill::InstallObjectEditors(m_leftForm->Hooks());
    // The lambda reads m_prompts when it is called, so a later SetPrompts also reaches the
    // navigator's dialogs.
    InstallNavigatorDialogs(m_leftForm->Hooks(), [this]() -> quill::UserPrompts& { return *m_prompts; });
    m_splitter->addWidget(m_leftForm);
    m_splitter->addWidget(m_rightFrame);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    setCentralWidget(m_splitter);
    // Done here with the size of a window that is not yet shown; showEvent repeats it once at the
    // real size.
    SetInitialSplit();
    ConnectMap();
    CreateProblemsDock();
}

// Below the map and the navigator, hidden until a track has an error or a
// warning; a chosen row goes to the navigator, which the other panes follow.
void CMainFrame::CreateProblemsDock() {
    m_problemsDock = new CProblemsDock(m_doc, this);
    m_problemsDock->hide();
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsDock);
    connect(m_problemsDock, &CProblemsDock::placeChosen, m_leftForm, &CLeftForm::ShowEditFocus);
    connect(m_problemsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // A few rows high the first time it shows, so the map keeps most of the window.
        if (visible && !m_problemsDockSized) {
            m_problemsDockSized = true;
            // Nine text lines high: with a font height of 15 pixels, the dock asks for 135.
            resizeDocks({m_problemsDock}, {m_problemsDock->fontMetrics().height() * 9}, Qt::Vertical);
        }
        UpdateActionStates();
    });
}

void CMainFrame::ConnectMap() {
    connect(m_trackView, &CTrackView::itemPicked, this,
            [this](int kind, int row, Qt::KeyboardModifiers keys) {
                m_leftForm->SelectFromMap(kind, row, CLeftForm::PickFor(keys));
            });
    // A double-click on the map opens the item's editor, as one on its row does.
    connect(m_trackView, &CTrackView::itemActivated, this, [this](int kind, int row) {
        // The selection is made first, so that the double-click handler finds the picked item
        // selected.
        m_leftForm->SelectFromMap(kind, row, CLeftForm::MapPick::Only);
        m_leftForm->OnItemDoubleClicked();
    });
    // Over the map the message pane tells what is under the cursor.
    connect(m_trackView, &CTrackView::positionChanged, this, [this](const QString& text) {
        m_messagePane->setText(text.isEmpty() ? QStringLiteral("Ready") : text);
    });
}

void CMainFrame::SetInitialSplit() {
    // The navigator gets a quarter of the frame's width, the right-hand frame
    // the rest; the map 85 % of the height.
    const int w = std::max(width(), minimumWidth());
    const int h = std::max(height(), minimumHeight());
    m_splitter->setSizes({w / 4, w * 3 / 4});
    m_rightFrame->SetInitialSplit(h);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only the first show made by the program redoes the split.
    if (!m_initialSplitDone && !event->spontaneous()) {
        m_initialSplitDone = true;
        SetInitialSplit();
    }
}

void CMainFrame::UpdateTitle() {
    // "[*]" shows unsaved changes the platform's way.
    setWindowTitle(kTitlePrefix + QString::fromStdString(m_doc.GetTitle()) + QStringLiteral("[*]"));
    setWindowModified(m_doc.IsModified());
}

// The Edit menu names the step: "Undo Delete Sector", "Redo Track Sector 12".
void CMainFrame::UpdateUndoTexts() {
    struct Item {
        int id;
        const char* verb;
        const char* keys;
        std::string step;
    };
    // An empty step name leaves the plain verb, "Undo" or "Redo".
    const Item items[] = {{quill::cmd::kEditUndo, "Undo", "Ctrl+Z", m_doc.UndoName()},
                          {quill::cmd::kEditRedo, "Redo", "Ctrl+Y", m_doc.RedoName()}};
    for (const Item& item : items) {
        QString named = QString::fromLatin1(item.verb);
        if (!item.step.empty()) named += QLatin1Char(' ') + ScreenText(item.step);
        QAction* action = Action(item.id);
        // Ampersands in the name are doubled so that they show literally, then one is prepended to
        // mark the verb's first letter. For example, "Undo A&B" becomes "&Undo A&&B\tCtrl+Z".
        action->setText(
            QString(named).replace(QLatin1Char('&'), QStringLiteral("&&")).prepend(QLatin1Char('&')) +
            QLatin1Char('\t') + QString::fromLatin1(item.keys));
        action->setToolTip(named);
    }
}

void CMainFrame::UpdateActionStates() {
    for (const auto& [id, spec] : m_specs) {
        QAction* action = m_actions.at(id);
        action->setEnabled(spec->rule && spec->rule(*this, *spec));
        if (spec->viewSwitch) action->setChecked(m_doc.Switch(*spec->viewSwitch) != 0);
    }
    UpdateUndoTexts();
    // The null checks let this run before the main toolbar or the problems dock exists. isHidden
    // reflects only an explicit hide, so the checks stay correct while the frame itself is not yet
    // shown.
    if (m_mainToolBar) Action(quill::cmd::kViewToolbar)->setChecked(!m_mainToolBar->isHidden());
    Action(quill::cmd::kViewStatusBar)->setChecked(!statusBar()->isHidden());
    if (m_problemsDock) Action(quill::cmd::kViewProblems)->setChecked(!m_problemsDock->isHidden());
}
