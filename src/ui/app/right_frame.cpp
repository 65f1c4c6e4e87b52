/*
 * Stacks the track view over the data form in a vertical splitter that fills the widget without
 * margins; neither pane can be collapsed to nothing.
 */
#include "ui/app/right_frame.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "ui/panes/data_form.h"
#include "ui/view/track_view.h"

CRightFrame::CRightFrame(const quill::CQuillandrixDoc* doc, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RightFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("RightSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_trackView = new CTrackView(doc, m_splitter);
    m_dataForm = new CDataForm(doc, m_splitter);
    m_splitter->addWidget(m_trackView);
    m_splitter->addWidget(m_dataForm);
    // Extra height goes to the map, as it would keep its share.
    m_splitter->setStretchFactor(0, 85);
    m_splitter->setStretchFactor(1, 15);
    layout->addWidget(m_splitter);
    SetInitialSplit(480);
}

void CRightFrame::SetInitialSplit(int h) {
    // For h = 480 this asks for 408 and 72 pixels; the casts drop any fraction.
    m_splitter->setSizes({static_cast<int>(0.85 * h), static_cast<int>(0.15 * h)});
}
