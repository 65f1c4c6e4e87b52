// The Profile dock in the main window: shown for a circuit that rises and
// falls, a click selects the sector under it as a click on the map does,
// the selection is shaded, the wheel zooms along the distance, the status bar
// tells the cursor's altitude, and an edit redraws it.
#include <QDockWidget>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "core/document/document_editor.h"
#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "ui/app/circuit_views.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/panes/left_form.h"
#include "ui/profile/profile_view.h"
#include "ui/shared/navigator_list.h"

namespace {

// Builds the sample circuit into a bare document and opens a 1024x768 main frame on it directly,
// without the application object. The doc member must stay declared before editor, because editor
// is bound to *doc while the members are constructed. The frame is given the fake prompts, so
// nothing in it asks through a real dialog.
struct ProfileFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::DocumentEditor editor{*doc};
    std::unique_ptr<CMainFrame> frame;
    FakePrompts prompts;

    // Waiting until the window is exposed lets the mouse events and grabs in each test reach
    // laid-out widgets.
    ProfileFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        frame = std::make_unique<CMainFrame>(editor, settings);
        frame->SetPrompts(&prompts);
        frame->resize(1024, 768);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }
    // The views object is found by type among the frame's children, and the first match is
    // returned.
    quill::CircuitViews* Views() const { return frame->findChild<quill::CircuitViews*>(); }
    CProfileView* Profile() const { return Views()->Profile(); }
    // The point of the profile over the middle of a track sector, on its curve.
    QPoint Over(int sector) const {
        // Over takes the unit in the middle of the sector. The height comes from the sample at the
        // integer middle and x from the fractional one: with firstUnit 40 and unitCount 7, the
        // height is read from track[43] and x is taken at unit 43.5.
        const quill::SectorLayout& s = doc->Layout().m_trackSectorLayout[sector];
        const quill::ProfileFrame f = Profile()->Frame();
        const auto& p = Profile()->Profile().track[size_t(s.firstUnit + s.unitCount / 2)];
        return QPointF(f.X(s.firstUnit + s.unitCount / 2.0), f.Y(p.height)).toPoint();
    }
    // Copies the m_selectionCount entries that start at m_selection into a vector, so QCOMPARE can
    // check the whole published selection at once.
    std::vector<int> Published() const {
        return {doc->m_selection, doc->m_selection + doc->m_selectionCount};
    }
};

}  // namespace

class TestProfileView : public QObject {
    Q_OBJECT
private slots:
    void ShownForAHillAndClickSelectsTheSectorUnderIt() {
        ProfileFixture f;
        QVERIFY(f.Views()->ProfileDock()->isVisible());
        QCOMPARE(f.Views()->ProfileDock()->windowTitle(), QStringLiteral("Profile"));
        QVERIFY(f.Views()->ProfileDock()->toggleViewAction()->isChecked());
        QVERIFY(f.Profile()->HasHeightChange());
        // This picture is taken before anything is selected, so a later difference from it shows
        // the shading.
        const QImage before = f.Profile()->grab().toImage();

        QTest::mouseClick(f.Profile(), Qt::LeftButton, {}, f.Over(5));
        QCOMPARE(f.doc->m_selectionKind, int(quill::kCategoryTrackSector));
        QCOMPARE(f.Published(), std::vector<int>{5});
        QCOMPARE(f.frame->GetLeftForm()->ItemList()->SelectedRows(), std::vector<int>{5});
        // Ctrl adds sector 9 to the selection instead of replacing it, so both 5 and 9 are
        // published.
        QTest::mouseClick(f.Profile(), Qt::LeftButton, Qt::ControlModifier, f.Over(9));
        QCOMPARE(f.Published(), (std::vector<int>{5, 9}));
        // The selected sectors are shaded.
        QVERIFY(f.Profile()->grab().toImage() != before);

        // Over the curve the status bar tells where the cursor is.
        QTest::mouseMove(f.Profile(), f.Over(9));
        const QString text = f.frame->statusBar()->currentMessage();
        QVERIFY2(text.contains(QStringLiteral("Sector 9")) && text.contains(QStringLiteral("Altitude")),
                 qPrintable(text));
    }

    // An angle delta of 240 is two wheel notches of 120 each. The zoom has to narrow the shown
    // span to under 70% of the lap while the distance under the cursor moves by less than 0.5. A
    // right-click then restores the full span from 0 to the lap's length.
    void WheelZoomsAboutTheCursorAndRightClickFitsTheLap() {
        ProfileFixture f;
        CProfileView* view = f.Profile();
        const QPoint at = f.Over(12);
        // The distance under the cursor is recorded before the zoom, so the check afterwards shows
        // the zoom kept it fixed.
        const double under = view->Frame().DistanceAt(at.x());
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, 240}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(view, &wheel);
        const quill::ProfileFrame zoomed = view->Frame();
        // The last sample's distance is the whole lap, which is the span a fit has to restore.
        const double lap = view->Profile().track.back().distance;
        QVERIFY(zoomed.distanceTo - zoomed.distanceFrom < lap * 0.7);
        QVERIFY(std::abs(zoomed.DistanceAt(at.x()) - under) < 0.5);
        QTest::mouseClick(view, Qt::RightButton, {}, at);
        QCOMPARE(view->Frame().distanceFrom, 0.0);
        QCOMPARE(view->Frame().distanceTo, lap);
    }

    void HeightTunerDragsASectorsEndAsOneStep() {
        ProfileFixture f;
        CProfileView* view = f.Profile();
        QAction* tuner = f.frame->Action(quill::cmd::kHeightTuner);
        QVERIFY(tuner->isEnabled());
        QCOMPARE(tuner->statusTip(), QStringLiteral("Edit heights in visual view"));
        tuner->trigger();
        QVERIFY(view->Tuning());
        const int sector = 4;
        // The stored height is kept so the test can show that a dropped drag and an undo both
        // leave it as it was.
        const int16_t old = f.doc->m_trackSectors[sector].height;
        const QPoint handle = view->HandleAt(sector).toPoint();
        // A null point would mean the view has no handle for this sector.
        QVERIFY(!handle.isNull());

        // Escape drops a drag: nothing stored.
        QTest::mousePress(view, Qt::LeftButton, {}, handle);
        // Moving 30 pixels up after the press starts the drag, and DragWord already holds a value
        // different from the stored height.
        QTest::mouseMove(view, handle - QPoint(0, 30));
        QCOMPARE(view->DragSector(), sector);
        QVERIFY(view->DragWord() != old);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->DragSector(), -1);
        // The release comes after Escape, so it must store nothing. CanUndo being false shows that
        // no step was recorded.
        QTest::mouseRelease(view, Qt::LeftButton, {}, handle - QPoint(0, 30));
        QCOMPARE(f.doc->m_trackSectors[sector].height, old);
        QVERIFY(!f.doc->CanUndo());

        // A drag up raises the sector's end: one step, the word shown while dragging.
        QTest::mousePress(view, Qt::LeftButton, {}, handle);
        // Two moves but a single release, so the whole drag must end up as one undo step named
        // "Height Tuner", holding the value shown while dragging.
        QTest::mouseMove(view, handle - QPoint(0, 10));
        QTest::mouseMove(view, handle - QPoint(0, 25));
        const int shown = view->DragWord();
        // The frame is captured during the drag, so the check below maps heightEnd to pixels with
        // the same scale the handle was dragged in.
        const quill::ProfileFrame dragFrame = view->Frame();
        // A screenshot is saved only when QUILL_SHOT_DIR is set.
        if (qEnvironmentVariableIsSet("QUILL_SHOT_DIR"))
            view->grab().save(qEnvironmentVariable("QUILL_SHOT_DIR") + QStringLiteral("/height_tuner.png"));
        QTest::mouseRelease(view, Qt::LeftButton, {}, handle - QPoint(0, 25));
        QCOMPARE(int(f.doc->m_trackSectors[sector].height), shown);
        QCOMPARE(f.doc->UndoName(), std::string("Height Tuner"));
        const quill::SectorLayout& s = f.doc->Layout().m_trackSectorLayout[sector];
        // The sector now ends where it was dragged to, within a pixel.
        QVERIFY(std::abs(dragFrame.Y(s.heightEnd) - (handle.y() - 25)) < 1.0);
        // The undo restores the old height, and triggering the action a second time leaves tuning
        // mode.
        f.doc->Undo();
        QCOMPARE(f.doc->m_trackSectors[sector].height, old);
        tuner->trigger();
        QVERIFY(!view->Tuning());
    }

    void FollowsAnEdit() {
        ProfileFixture f;
        const double before = f.Profile()->Profile().track.back().height;
        // The edit raises sector 1 to 200. The profile's last sample rising by more than 1
        // straight after ApplyEdit shows that the profile was rebuilt within the call, with no
        // event loop in between.
        quill::ApplyEdit(*f.doc, {"Track Sector 1", {0, 1, -1}, [](quill::TrackData& d) {
                                      d.m_trackSectors[1].height = 200;
                                      return quill::Outcome{};
                                  }});
        QVERIFY(f.Profile()->Profile().track.back().height > before + 1);
    }
};

QTEST_MAIN(TestProfileView)
#include "test_profile_view.moc"
