// The views of the circuit beside the map: the elevation profile (View >
// "Profile") and the 3-D view (View > "3-D View"), each in a dock of the main
// window. They read the document, pick through the navigator as the map
// does, follow its selection and tell the status bar what lies under the
// cursor. The frame installs them with one call.
#pragma once

#include <QObject>
#include <string>

class CMainFrame;
class CProfileView;
class CRoadViewPane;
class QDockWidget;
class QWidget;

namespace quill {

class CQuillandrixDoc;

class CircuitViews : public QObject {
    Q_OBJECT
public:
    explicit CircuitViews(CMainFrame& frame);
    ~CircuitViews() override;

    QDockWidget* ProfileDock() const { return m_profileDock; }
    CProfileView* Profile() const { return m_profile; }
    QDockWidget* RoadDock() const { return m_roadDock; }
    CRoadViewPane* Road() const { return m_road; }

    // Track > "Height Tuner": the profile becomes an editor of the heights,
    // or stops being one.
    void ToggleHeightTuner();

private:
    void OnDocumentUpdated();
    void Pick(int kind, int row, Qt::KeyboardModifiers keys);
    void ShowPosition(const QString& text);

    CMainFrame& m_frame;
    // Kept apart from the frame: the views go with the frame's children, after
    // the frame itself has been taken down.
    const CQuillandrixDoc& m_doc;
    int m_viewId = 0;
    std::string m_shownPath;  // the file whose profile was last shown or hidden by default
    bool m_firstUpdate = true;
    QDockWidget* m_profileDock = nullptr;
    CProfileView* m_profile = nullptr;
    QDockWidget* m_roadDock = nullptr;
    CRoadViewPane* m_road = nullptr;
};

// Adds the circuit views to the frame (owned by it) and returns them.
CircuitViews* InstallCircuitViews(CMainFrame& frame);

struct LaunchContext;
// The action table's launcher of Track > "Height Tuner" (its dialog column):
// no dialog, the profile of the frame that is the context's parent turns
// into the tuner.
void ToggleHeightTuner(const LaunchContext& context);

}  // namespace quill
