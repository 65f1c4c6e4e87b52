#include "ui/panes/data_form.h"

#include <QResizeEvent>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "ui/panes/property_rows.h"
#include "ui/shared/navigator_list.h"

CDataForm::CDataForm(const quill::CQuillandrixDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    m_table = new NavigatorList(this);
    m_table->setObjectName("propertyList");
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->SetEditKeysEnabled(false);
    // On a document update the pane only re-lays itself out; its table keeps
    // what it shows until the navigator asks again.
    if (m_doc) m_viewId = m_doc->AddView([this] { LayOut(); });
    LayOut();
}

CDataForm::~CDataForm() {
    if (m_doc) m_doc->RemoveView(m_viewId);
}

void CDataForm::ShowProperties(int category, int item, int command) {
    m_table->RemoveColumns();
    if (!m_doc || item == -1) return;
    // The sector and scenery values come from the document's layout, which
    // every change brings up to date.
    PropertyTable table = BuildProperties(*m_doc, m_doc->Layout(), category, item, command);
    if (table.columns.empty()) return;
    m_table->SetColumns(table.columns);
    for (const auto& row : table.rows) m_table->AddRow({row[0], row[1], row[2]}, QIcon());
    m_table->FitColumnsToRows();
    m_table->update();
}

QTreeWidget* CDataForm::Table() const {
    return m_table;
}

void CDataForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CDataForm::LayOut() {
    m_table->setGeometry(1, 1, std::max(0, width() - 3), std::max(0, height() - 3));
}
