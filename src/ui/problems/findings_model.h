// The findings of the open track as a table for the "Problems" list: a
// severity column with its icon, the message and the place. Each column
// sorts by a key of its own (severity, then the order found; the place in
// list order), so the proxy that sorts never compares texts it need not.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

#include "core/problems/track_findings.h"

class CFindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kSeverityColumn, kMessageColumn, kPlaceColumn, kColumnCount };
    static constexpr int kSortRole = Qt::UserRole;

    explicit CFindingsModel(QObject* parent = nullptr);

    // Takes the findings over as a whole (one reset, not a row at a time).
    void SetFindings(std::vector<quill::Finding> findings);
    const std::vector<quill::Finding>& Findings() const { return m_findings; }
    const quill::Finding* FindingAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<quill::Finding> m_findings;
    std::array<QIcon, 3> m_icons;  // by severity
};
