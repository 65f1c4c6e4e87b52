#include "ui/app/circuit_views.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "core/document/quillandrix_doc.h"
#include "ui/app/main_frame.h"
#include "ui/panes/left_form.h"
#include "ui/profile/profile_view.h"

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

CircuitViews::CircuitViews(CMainFrame& frame) : QObject(&frame), m_frame(frame) {
    setObjectName(QStringLiteral("CircuitViews"));
    m_profileDock = new QDockWidget(QStringLiteral("Profile"), &frame);
    m_profileDock->setObjectName(QStringLiteral("ProfileDock"));
    m_profileDock->setAccessibleName(QStringLiteral("Profile"));
    m_profile = new CProfileView(&frame.Document(), m_profileDock);
    m_profileDock->setWidget(m_profile);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_profileDock);
    frame.resizeDocks({m_profileDock}, {m_profile->sizeHint().height()}, Qt::Vertical);
    m_profileDock->hide();

    if (QMenu* view = ViewMenu(frame)) {
        view->addSeparator();
        QAction* toggle = m_profileDock->toggleViewAction();
        toggle->setStatusTip(QStringLiteral("Show or hide the elevation profile"));
        view->addAction(toggle);
    }
    connect(m_profile, &CProfileView::sectorPicked, this, &CircuitViews::Pick);
    connect(m_profile, &CProfileView::positionChanged, this, &CircuitViews::ShowPosition);
    connect(frame.GetLeftForm(), &CLeftForm::selectionPublished, m_profile, &CProfileView::ShowSelection);
    m_viewId = frame.Document().AddView([this] { OnDocumentUpdated(); });
    OnDocumentUpdated();
}

CircuitViews::~CircuitViews() {
    m_frame.Document().RemoveView(m_viewId);
}

// A file opened (or the first document) shows the profile when its track
// rises or falls anywhere; later the user's choice stands.
void CircuitViews::OnDocumentUpdated() {
    const std::string& path = m_frame.Document().GetPathName();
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

CircuitViews* InstallCircuitViews(CMainFrame& frame) {
    return new CircuitViews(frame);
}

}  // namespace quill
