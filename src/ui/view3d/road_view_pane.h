// What the "3-D View" dock holds: a row of buttons ("Fit", "Look at
// selection", "Drive") over the 3-D view, or, where no OpenGL context can be
// made (the offscreen platform, a display without GL), a sentence saying so.
#pragma once

#include <QWidget>

class CRoadView;
class QLabel;
class QToolButton;

namespace quill {
class CQuillandrixDoc;
}

// Whether an OpenGL context can be made and made current here.
bool OpenGlAvailable();

class CRoadViewPane : public QWidget {
    Q_OBJECT
public:
    explicit CRoadViewPane(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);

    CRoadView* View() const { return m_view; }   // null without OpenGL
    QLabel* Notice() const { return m_notice; }  // null with OpenGL
    void ShowSelection();

private:
    CRoadView* m_view = nullptr;
    QLabel* m_notice = nullptr;
    QToolButton* m_drive = nullptr;
};
