// The "Problems" dock: every finding on the open track (FindTrackProblems),
// sortable, its count of errors and warnings in the title ("Problems (3)").
// It is one of the document's views, so it follows every edit, undo and
// open in the same update as the navigator and the map. Double-click or
// Enter on a row asks for its place to be selected (placeChosen); the main
// frame hands that to the navigator, which the other panes follow.
#pragma once

#include <QDockWidget>
#include <string>

#include "core/document/edit_path.h"

class CFindingsModel;
class QSortFilterProxyModel;
class QTreeView;

namespace quill {
class CQuillandrixDoc;
}

class CProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    // Registers itself as a view of the document (which must outlive it) and
    // reads it only.
    explicit CProblemsDock(const quill::CQuillandrixDoc& doc, QWidget* parent = nullptr);
    ~CProblemsDock() override;

    // Lists the findings again. A refresh that finds errors or warnings in a
    // track (a file, or a document edited) where the one before found none,
    // or in another file, shows the dock.
    void Refresh();

    QTreeView* List() const { return m_list; }
    const CFindingsModel& Model() const { return *m_model; }
    // The view's row of a finding of the model, and back (after sorting).
    int ModelRow(int viewRow) const;
    // As a double-click or Enter on the row does.
    void ActivateRow(int viewRow);

signals:
    // The navigator should show this place (category, row, command).
    void placeChosen(const quill::EditFocus& focus);

private:
    const quill::CQuillandrixDoc& m_doc;
    int m_viewId = 0;
    CFindingsModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTreeView* m_list = nullptr;
    int m_lastCount = 0;
    std::string m_lastPath;
};
