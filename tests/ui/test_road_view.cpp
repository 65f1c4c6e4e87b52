// The 3-D view in the main window. With OpenGL (the GL run of this test is
// under Xvfb with GLX): it draws the sample circuit, an orbit changes the
// picture, "Look at selection" then a click at the centre selects that
// sector, Drive rides the centre line, a selection uploads nothing and an
// edit builds the mesh once. Without OpenGL (the offscreen platform) the
// dock says so and the rest of the window works.
#include <QDockWidget>
#include <QLabel>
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
#include "ui/app/main_frame.h"
#include "ui/panes/left_form.h"
#include "ui/view3d/road_view.h"
#include "ui/view3d/road_view_pane.h"

namespace {

struct RoadFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::DocumentEditor editor{*doc};
    std::unique_ptr<CMainFrame> frame;
    FakePrompts prompts;

    RoadFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        frame = std::make_unique<CMainFrame>(editor, settings);
        frame->SetPrompts(&prompts);
        frame->resize(1200, 900);
        Views()->RoadDock()->show();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }
    quill::CircuitViews* Views() const { return frame->findChild<quill::CircuitViews*>(); }
    CRoadView* View() const { return Views()->Road()->View(); }
    void Select(int sector) { frame->GetLeftForm()->SelectFromMap(quill::kCategoryTrackSector, sector, {}); }
    std::vector<int> Published() const {
        return {doc->m_selection, doc->m_selection + doc->m_selectionCount};
    }
    QImage Frame() const { return View()->grabFramebuffer(); }
};

bool OneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return false;
    return true;
}

// A straight track sector of the sample of some length: its middle lies on
// the road, so the centre of the view looking at it shows its road.
int StraightSector(const quill::CQuillandrixDoc& doc) {
    for (int i = 1; i < doc.m_trackSectorCount; ++i)
        if (doc.m_trackSectors[i].curvature == 0 && doc.m_trackSectors[i].length >= 20) return i;
    return -1;
}

}  // namespace

class TestRoadView : public QObject {
    Q_OBJECT
private slots:
    void WithoutOpenGlTheDockSaysSo() {
        if (OpenGlAvailable()) QSKIP("OpenGL is available here: the GL cases run");
        RoadFixture f;
        QVERIFY(f.Views()->Road()->View() == nullptr);
        QVERIFY(f.Views()->Road()->Notice() != nullptr);
        QVERIFY(f.Views()->Road()->Notice()->isVisible());
        QVERIFY(f.Views()->Road()->Notice()->text().contains(QStringLiteral("OpenGL")));
        // The rest works: a pick through the navigator still publishes.
        f.Select(4);
        QCOMPARE(f.Published(), std::vector<int>{4});
    }

    void DrawsOrbitsAndPicksWhatItLooksAt() {
        if (!OpenGlAvailable()) QSKIP("no OpenGL context can be made here");
        RoadFixture f;
        QTRY_VERIFY(f.View()->Ready());
        const QImage first = f.Frame();
        QVERIFY(!OneColour(first));
        if (qEnvironmentVariableIsSet("QUILL_SHOT_DIR"))
            first.save(qEnvironmentVariable("QUILL_SHOT_DIR") + QStringLiteral("/road_view.png"));

        // A left drag orbits.
        const QPoint centre = f.View()->rect().center();
        QTest::mousePress(f.View(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(f.View(), centre + QPoint(60, 20));
        QTest::mouseMove(f.View(), centre + QPoint(120, 40));
        QTest::mouseRelease(f.View(), Qt::LeftButton, {}, centre + QPoint(120, 40));
        QVERIFY(f.Frame() != first);
        QVERIFY(f.Published().empty());  // a drag picks nothing

        // Look at a selected sector, select another, then click the centre.
        const int sector = StraightSector(*f.doc);
        QVERIFY(sector > 0);
        f.Select(sector);
        const int builds = f.View()->MeshBuilds(), uploads = f.View()->Uploads();
        f.View()->LookAtSelection();
        f.Select(0);
        QCOMPARE(f.Published(), std::vector<int>{0});
        if (qEnvironmentVariableIsSet("QUILL_SHOT_DIR"))
            f.Frame().save(qEnvironmentVariable("QUILL_SHOT_DIR") +
                           QStringLiteral("/road_view_selection.png"));
        QTest::mouseClick(f.View(), Qt::LeftButton, {}, f.View()->rect().center());
        QCOMPARE(f.Published(), std::vector<int>{sector});
        // Selections drew again without building or uploading the mesh.
        f.Frame();
        QCOMPARE(f.View()->MeshBuilds(), builds);
        QCOMPARE(f.View()->Uploads(), uploads);
    }

    void DrivesTheCentreLineAndFollowsEdits() {
        if (!OpenGlAvailable()) QSKIP("no OpenGL context can be made here");
        RoadFixture f;
        QTRY_VERIFY(f.View()->Ready());
        f.Select(3);
        f.View()->SetDriving(true);
        const int start = f.doc->Layout().m_trackSectorLayout[3].firstUnit;
        QCOMPARE(f.View()->DriveUnit(), start);
        const quill::MeshVertex& c = f.View()->Mesh().vertices[f.View()->Mesh().trackCentre[size_t(start)]];
        const QVector3D eye = f.View()->Camera().Eye();
        QVERIFY(std::abs(eye.x() - c.x) < 1e-4 && std::abs(eye.y() + c.y) < 1e-4);
        QVERIFY(std::abs(eye.z() - c.z - 1.2 / quill::kMetresPerUnit) < 1e-4);
        QTest::keyClick(f.View(), Qt::Key_PageUp);
        QCOMPARE(f.View()->DriveUnit(), start + 1);
        QTest::keyClick(f.View(), Qt::Key_PageDown);
        QTest::keyClick(f.View(), Qt::Key_PageDown);
        QCOMPARE(f.View()->DriveUnit(), start - 1);
        QTest::keyClick(f.View(), Qt::Key_Home);
        QCOMPARE(f.View()->DriveUnit(), 0);
        // Selecting a sector takes the eye to it.
        f.Select(6);
        QCOMPARE(f.View()->DriveUnit(), f.doc->Layout().m_trackSectorLayout[6].firstUnit);
        const QImage driving = f.Frame();
        QVERIFY(!OneColour(driving));
        if (qEnvironmentVariableIsSet("QUILL_SHOT_DIR"))
            driving.save(qEnvironmentVariable("QUILL_SHOT_DIR") + QStringLiteral("/road_view_drive.png"));

        // An edit builds the mesh once, and the road follows it.
        const int builds = f.View()->MeshBuilds();
        const float before = f.View()->Mesh().vertices[f.View()->Mesh().trackCentre[size_t(start)]].z;
        quill::ApplyEdit(*f.doc, {"Track Sector 1", {0, 1, -1}, [](quill::TrackData& d) {
                                      d.m_trackSectors[1].height = 200;
                                      return quill::Outcome{};
                                  }});
        QCOMPARE(f.View()->MeshBuilds(), builds + 1);
        QVERIFY(f.View()->Mesh().vertices[f.View()->Mesh().trackCentre[size_t(start)]].z > before + 0.2f);

        // Hidden, it builds nothing; shown again, it catches up once.
        f.Views()->RoadDock()->hide();
        quill::ApplyEdit(*f.doc, {"Track Sector 1", {0, 1, -1}, [](quill::TrackData& d) {
                                      d.m_trackSectors[1].height = 0;
                                      return quill::Outcome{};
                                  }});
        QCOMPARE(f.View()->MeshBuilds(), builds + 1);
        f.Views()->RoadDock()->show();
        QCOMPARE(f.View()->MeshBuilds(), builds + 2);
        QVERIFY(std::abs(f.View()->Mesh().vertices[f.View()->Mesh().trackCentre[size_t(start)]].z - before) <
                1e-4);
    }
};

QTEST_MAIN(TestRoadView)
#include "test_road_view.moc"
