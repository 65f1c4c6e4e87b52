// The property pane under the map: the values of the one record (or the one
// command of a sector) that the navigator singled out, as a three-column
// table. Read-only: nothing typed into it reaches the document.
#pragma once

#include <QWidget>
#include <memory>

class QTreeWidget;
class NavigatorList;

namespace quill {
class CQuillandrixDoc;
class TrackLayout;
}  // namespace quill

class CDataForm : public QWidget {
    Q_OBJECT
public:
    explicit CDataForm(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CDataForm() override;

    QTreeWidget* Table() const;

public slots:
    // category: a navigator category; item: the record index or -1 for none;
    // command: the command index within a track or pit sector, or -1.
    void ShowProperties(int category, int item, int command);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    const quill::CQuillandrixDoc* m_doc;
    NavigatorList* m_table = nullptr;
    int m_viewId = 0;
};
