/*
 * Builds a dock holding a tree view over a sorting proxy over a CFindingsModel. It registers
 * itself as a document view, so each document change calls Refresh. Refresh recomputes the
 * findings from the document and its layout, puts the count in the title and may bring the dock
 * into view. Activating a row maps it back through the proxy to the model, turns the row's place
 * into a navigator category and emits placeChosen.
 */
#include "ui/problems/problems_dock.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "core/document/quillandrix_doc.h"
#include "core/problems/track_findings.h"
#include "ui/problems/findings_model.h"

CProblemsDock::CProblemsDock(const quill::CQuillandrixDoc& doc, QWidget* parent)
    : QDockWidget(QStringLiteral("Problems (0)"), parent), m_doc(doc) {
    setObjectName(QStringLiteral("ProblemsDock"));
    setAccessibleName(QStringLiteral("Problems"));
    m_model = new CFindingsModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // The proxy sorts on the model's sort keys, not on the displayed text.
    m_sorted->setSortRole(CFindingsModel::kSortRole);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("ProblemsList"));
    m_list->setAccessibleName(QStringLiteral("Problems"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setModel(m_sorted);
    m_list->setSortingEnabled(true);
    // Initial order is by severity, with each group in list order.
    m_list->sortByColumn(CFindingsModel::kSeverityColumn, Qt::AscendingOrder);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(CFindingsModel::kMessageColumn, QHeaderView::Stretch);
    // Wide enough for the longest severity text plus 40 pixels; the message column stretches over
    // the rest.
    m_list->header()->resizeSection(CFindingsModel::kSeverityColumn,
                                    m_list->fontMetrics().horizontalAdvance("Warning") + 40);
    m_list->header()->resizeSection(
        CFindingsModel::kPlaceColumn,
        m_list->fontMetrics().horizontalAdvance("CC-line sector 000, command 00") + 12);
    setWidget(m_list);
    // activated: a double-click, or Enter on the current row.
    connect(m_list, &QTreeView::activated, this,
            [this](const QModelIndex& index) { ActivateRow(index.row()); });
    // The callback captures this, so the destructor must remove the view before the dock is gone.
    m_viewId = doc.AddView([this] { Refresh(); });
    Refresh();
}

CProblemsDock::~CProblemsDock() {
    m_doc.RemoveView(m_viewId);
}

void CProblemsDock::Refresh() {
    // The list is rebuilt whole on every refresh, from the document and its current layout.
    m_model->SetFindings(quill::FindTrackProblems(m_doc, m_doc.Layout()));
    const int count = quill::CountProblems(m_model->Findings());
    setWindowTitle(QStringLiteral("Problems (%1)").arg(count));
    // An empty new document lacks a track sector; that alone does not call for the list.
    const bool track = !m_doc.GetPathName().empty() || m_doc.IsModified();
    // The dock is shown only on a change into problems. A saved file going from 0 to 3 shows it.
    // Going from 2 to 3 in the same file leaves the dock as the user left it. Opening another file
    // that has problems shows it again.
    if (count > 0 && track && (m_lastCount == 0 || m_lastPath != m_doc.GetPathName())) show();
    m_lastCount = count;
    m_lastPath = m_doc.GetPathName();
}

int CProblemsDock::ModelRow(int viewRow) const {
    // A view row outside the list maps to an invalid index whose row is -1, which FindingAt
    // answers with null.
    return m_sorted->mapToSource(m_sorted->index(viewRow, 0)).row();
}

void CProblemsDock::ActivateRow(int viewRow) {
    const quill::Finding* finding = m_model->FindingAt(ModelRow(viewRow));
    if (!finding) return;
    const int category = quill::NavigatorCategory(finding->where.list);
    if (category < 0) return;  // the header or the file as a whole: no row to show
    emit placeChosen(quill::EditFocus{category, finding->where.index, finding->where.command});
}
