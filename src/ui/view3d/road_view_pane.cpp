/*
 * Fills the 3-D view dock: a one-time probe chooses between a notice label and a button row over a
 * CRoadView. Fit, Look at selection and Drive call the view's Fit, LookAtSelection and SetDriving.
 * The Drive button's checked state follows the view's drivingChanged signal with its own signals
 * blocked, so the two do not feed back into each other. ShowSelection is forwarded only when a
 * view was made.
 */
#include "ui/view3d/road_view_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/view3d/road_view.h"

bool OpenGlAvailable() {
    // The function-local static runs the probe once per process and caches its answer.
    static const bool available = [] {
        QOpenGLContext context;
        if (!context.create()) return false;
        QOffscreenSurface surface;
        // The surface takes the created context's format so makeCurrent can match it; an invalid
        // surface counts as no OpenGL.
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
        context.doneCurrent();
        return true;
    }();
    return available;
}

CRoadViewPane::CRoadViewPane(const quill::CQuillandrixDoc* doc, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RoadViewPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (!OpenGlAvailable()) {
        m_notice =
            new QLabel(QStringLiteral("The 3-D view needs OpenGL, and no OpenGL context can be made here. "
                                      "Everything else works as usual."),
                       this);
        m_notice->setObjectName(QStringLiteral("RoadViewNotice"));
        m_notice->setWordWrap(true);
        m_notice->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_notice);
        // No view is made here, so View() stays null.
        return;
    }
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 2, 4, 0);
    auto button = [this, buttons](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAccessibleName(text);
        buttons->addWidget(b);
        return b;
    };
    QToolButton* fit = button(QStringLiteral("Fit"), QStringLiteral("Show the whole circuit"));
    QToolButton* look =
        button(QStringLiteral("Look at selection"), QStringLiteral("Show the selected sectors"));
    m_drive =
        button(QStringLiteral("Drive"),
               QStringLiteral("Ride 1.2 m above the centre line: Page Up on, Page Down back, Home to the "
                              "start line"));
    m_drive->setCheckable(true);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_view = new CRoadView(doc, this);
    // Stretch 1 gives the view all the height the buttons leave.
    layout->addWidget(m_view, 1);
    connect(fit, &QToolButton::clicked, m_view, &CRoadView::Fit);
    connect(look, &QToolButton::clicked, m_view, &CRoadView::LookAtSelection);
    connect(m_drive, &QToolButton::toggled, m_view, [this](bool on) {
        m_view->SetDriving(on);
        // Focus goes to the view so Page Up, Page Down and Home reach its keyPressEvent right
        // after the toggle.
        m_view->setFocus();
    });
    connect(m_view, &CRoadView::drivingChanged, m_drive, [this](bool on) {
        // Blocked so setChecked does not fire toggled and call SetDriving again for a change the
        // view itself reported.
        const QSignalBlocker quiet(m_drive);
        m_drive->setChecked(on);
    });
}

void CRoadViewPane::ShowSelection() {
    if (m_view) m_view->ShowSelection();
}
