/*
 * Presents a list of findings as a flat, read-only table of three columns for Qt views.
 * SetFindings swaps the whole list inside one model reset, so attached views and proxies reread
 * every row. Each column also answers a sort role with a key of its own: a number for severity and
 * place, the message text for the message. A sorting proxy compares those keys instead of the
 * shown text.
 */
#include "ui/problems/findings_model.h"

#include <QApplication>
#include <QStyle>

namespace {

// Indexed by the severity's integer value, in the same order as the icons.
const char* const kSeverityTexts[] = {"Error", "Warning", "Info"};

// Places sort in list order, then by row and command; a place without an
// index before the rows of its list.
qlonglong PlaceKey(const quill::FindingPlace& place) {
    // The key is the list times 1e9, plus (index + 1) times 1000, plus command + 1. For list 2,
    // index 4, command 3 that gives 2,000,005,004. An index and a command of -1 add nothing.
    return qlonglong(place.list) * 1'000'000'000LL + qlonglong(place.index + 1) * 1000 + place.command + 1;
}

}  // namespace

CFindingsModel::CFindingsModel(QObject* parent) : QAbstractTableModel(parent) {
    QStyle* style = QApplication::style();
    // Fetched once at construction. Positions 0, 1 and 2 match the severity value that data() uses
    // as the index.
    m_icons = {style->standardIcon(QStyle::SP_MessageBoxCritical),
               style->standardIcon(QStyle::SP_MessageBoxWarning),
               style->standardIcon(QStyle::SP_MessageBoxInformation)};
}

void CFindingsModel::SetFindings(std::vector<quill::Finding> findings) {
    beginResetModel();
    m_findings = std::move(findings);
    endResetModel();
}

const quill::Finding* CFindingsModel::FindingAt(int row) const {
    // Rows out of range, including the -1 of an invalid index, give null, and data() turns null
    // into an empty value.
    return row >= 0 && size_t(row) < m_findings.size() ? &m_findings[size_t(row)] : nullptr;
}

int CFindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_findings.size());
}

int CFindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CFindingsModel::data(const QModelIndex& index, int role) const {
    const quill::Finding* finding = FindingAt(index.row());
    if (!finding) return {};
    const int severity = int(finding->severity);
    switch (index.column()) {
        case kSeverityColumn:
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return kSeverityTexts[severity];
            if (role == Qt::DecorationRole) return m_icons[size_t(severity)];
            // Severity 1 at row 5 gives 1,000,005. Rows therefore group by severity and keep their
            // list order within each group.
            if (role == kSortRole) return qlonglong(severity) * 1'000'000 + index.row();
            break;
        case kMessageColumn:
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == kSortRole)
                return QString::fromStdString(finding->message);
            break;
        case kPlaceColumn:
            if (role == Qt::DisplayRole) return QString::fromStdString(quill::PlaceText(finding->where));
            if (role == kSortRole) return PlaceKey(finding->where);
            break;
        default:
            break;
    }
    return {};
}

QVariant CFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kHeadings[] = {"Severity", "Message", "Place"};
    return section >= 0 && section < kColumnCount ? QVariant(kHeadings[section]) : QVariant();
}
