// The right-hand part of the main window: the map over the property pane,
// 85 % and 15 % of its height at start.
#pragma once

#include <QWidget>

class CDataForm;
class CTrackView;
class QSplitter;

namespace quill {
class CQuillandrixDoc;
}

class CRightFrame : public QWidget {
    Q_OBJECT
public:
    explicit CRightFrame(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);

    CTrackView* GetTrackView() const { return m_trackView; }
    CDataForm* GetDataForm() const { return m_dataForm; }
    QSplitter* Splitter() const { return m_splitter; }

    // Sizes the two rows for a frame of height h: the map gets 85 %.
    void SetInitialSplit(int h);

private:
    QSplitter* m_splitter = nullptr;
    CTrackView* m_trackView = nullptr;
    CDataForm* m_dataForm = nullptr;
};
