/*
 * Creates the profile and 3-D docks, adds their show/hide actions to the View menu and to a
 * toolbar of their own, and wires the views' picks, cursor positions and height tuning to the left
 * form, the status bar and the editor. Both docks start hidden. A view callback registered with
 * the document then decides, once per opened file, whether the profile shows.
 */
#include "ui/app/circuit_views.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/height_tuner.h"
#include "ui/app/app_icons.h"
#include "ui/app/main_frame.h"
#include "ui/panes/left_form.h"
#include "ui/profile/profile_view.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/view3d/road_view.h"
#include "ui/view3d/road_view_pane.h"

namespace quill {

namespace {

// The frame's View menu, found by its title: the menus come from the action table.
QMenu* ViewMenu(CMainFrame& frame) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == QStringLiteral("View"))
            return action->menu();
    return nullptr;
}

}  // namespace

CircuitViews::CircuitViews(CMainFrame& frame) : QObject(&frame), m_frame(frame), m_doc(frame.Document()) {
    setObjectName(QStringLiteral("CircuitViews"));
    m_profileDock = new QDockWidget(QStringLiteral("Profile"), &frame);
    m_profileDock->setObjectName(QStringLiteral("ProfileDock"));
    m_profileDock->setAccessibleName(QStringLiteral("Profile"));
    m_profile = new CProfileView(&frame.Document(), m_profileDock);
    m_profileDock->setWidget(m_profile);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_profileDock);
    // The dock takes the profile's preferred height while it is still shown; it is then hidden
    // until OnDocumentUpdated decides.
    frame.resizeDocks({m_profileDock}, {m_profile->sizeHint().height()}, Qt::Vertical);
    m_profileDock->hide();

    // The 3-D view waits in a dock of its own on the right until asked for.
    m_roadDock = new QDockWidget(QStringLiteral("3-D View"), &frame);
    m_roadDock->setObjectName(QStringLiteral("RoadViewDock"));
    m_roadDock->setAccessibleName(QStringLiteral("3-D View"));
    m_road = new CRoadViewPane(&frame.Document(), m_roadDock);
    m_roadDock->setWidget(m_road);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_roadDock);
    m_roadDock->hide();

    // Each dock's own toggle action follows the dock's visibility, so the menu entry and the
    // toolbar button stay in step however the dock is closed.
    QAction* profileToggle = m_profileDock->toggleViewAction();
    profileToggle->setStatusTip(QStringLiteral("Show or hide the elevation profile"));
    QAction* roadToggle = m_roadDock->toggleViewAction();
    roadToggle->setStatusTip(QStringLiteral("Show or hide the circuit in three dimensions"));
    roadToggle->setToolTip(QStringLiteral("3-D View"));
    roadToggle->setIcon(AppIcon("view3d"));
    if (QMenu* view = ViewMenu(frame)) {
        view->addSeparator();
        view->addAction(profileToggle);
        view->addAction(roadToggle);
    }
    // A toolbar of its own, after the frame's: theirs follow the action table.
    auto* bar = new QToolBar(QStringLiteral("Views"), &frame);
    bar->setObjectName(QStringLiteral("CircuitViewsToolbar"));
    bar->setIconSize(QSize(16, 16));
    bar->addAction(roadToggle);
    frame.addToolBar(Qt::TopToolBarArea, bar);
    connect(m_profile, &CProfileView::sectorPicked, this, &CircuitViews::Pick);
    connect(m_profile, &CProfileView::positionChanged, this, &CircuitViews::ShowPosition);
    connect(m_profile, &CProfileView::heightTuned, this, [this](int sector, int word) {
        // The tuned word arrives as an int and is narrowed to int16_t for the edit, which goes
        // through the frame's editor and prompts.
        ApplyEditAndShow(m_frame.Editor(), m_frame.Prompts(), HeightTunerEdit(sector, int16_t(word)));
    });
    connect(frame.GetLeftForm(), &CLeftForm::selectionPublished, m_profile, &CProfileView::ShowSelection);
    connect(frame.GetLeftForm(), &CLeftForm::selectionPublished, m_road, &CRoadViewPane::ShowSelection);
    if (CRoadView* road = m_road->View()) connect(road, &CRoadView::sectorPicked, this, &CircuitViews::Pick);
    m_viewId = frame.Document().AddView([this] { OnDocumentUpdated(); });
    // Called once now, so the first document gets its default without waiting for a change.
    OnDocumentUpdated();
}

CircuitViews::~CircuitViews() {
    m_doc.RemoveView(m_viewId);
}

// A file opened (or the first document) shows the profile when its track
// rises or falls anywhere; later the user's choice stands.
void CircuitViews::OnDocumentUpdated() {
    const std::string& path = m_frame.Document().GetPathName();
    // Example: the user hides the profile and then edits the same file. The path is unchanged, so
    // the profile stays hidden. Opening another file shows it again only if that track rises or
    // falls.
    if (!m_firstUpdate && path == m_shownPath) return;
    m_firstUpdate = false;
    m_shownPath = path;
    m_profile->ShowWholeLap();
    m_profileDock->setVisible(m_profile->HasHeightChange());
}

void CircuitViews::Pick(int kind, int row, Qt::KeyboardModifiers keys) {
    m_frame.GetLeftForm()->SelectFromMap(kind, row, CLeftForm::PickFor(keys));
}

void CircuitViews::ShowPosition(const QString& text) {
    if (text.isEmpty())
        m_frame.statusBar()->clearMessage();
    else
        m_frame.statusBar()->showMessage(text);
}

void CircuitViews::ToggleHeightTuner() {
    // Turning the tuner on also shows and raises the dock, so it is in sight even when the dock
    // was hidden or tabbed behind another. The hint lasts 5 seconds.
    const bool on = !m_profile->Tuning();
    m_profile->SetTuning(on);
    m_profileDock->setWindowTitle(on ? QStringLiteral("Profile - Height Tuner") : QStringLiteral("Profile"));
    if (on) {
        m_profileDock->show();
        m_profileDock->raise();
        m_frame.statusBar()->showMessage(
            QStringLiteral("Height Tuner: drag a sector's end up or down; Escape cancels a drag"), 5000);
    }
}

void ToggleHeightTuner(const LaunchContext& context) {
    // findChild searches the parent's children recursively, where the views sit as the frame's
    // QObject child. With no parent or no views, nothing happens.
    if (auto* views = context.parent ? context.parent->findChild<CircuitViews*>() : nullptr)
        views->ToggleHeightTuner();
}

CircuitViews* InstallCircuitViews(CMainFrame& frame) {
    return new CircuitViews(frame);
}

}  // namespace quill
