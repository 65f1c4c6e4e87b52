#include "ui/panes/data_form.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeWidget>

#include "core/document/quillandrix_doc.h"

CDataForm::CDataForm(quill::CQuillandrixDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    m_table = new QTreeWidget(this);
    m_table->setObjectName("propertyList");
    m_table->setRootIsDecorated(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->header()->setSectionsClickable(false);
    m_table->setColumnCount(0);
    // On a document update the pane only re-lays itself out; its table keeps
    // what it shows until the navigator asks again.
    if (m_doc) m_viewId = m_doc->AddView([this] { LayOut(); });
    LayOut();
}

CDataForm::~CDataForm() {
    if (m_doc) m_doc->RemoveView(m_viewId);
}

void CDataForm::ShowProperties(int, int, int) {
    m_table->clear();
    m_table->setColumnCount(0);
}

void CDataForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CDataForm::LayOut() {
    m_table->setGeometry(1, 1, std::max(0, width() - 3), std::max(0, height() - 3));
}
