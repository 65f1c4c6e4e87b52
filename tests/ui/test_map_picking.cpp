// The map as a workspace in the main window: a click on the map selects the
// item under the cursor in the navigator and the property pane, Ctrl and
// Shift extend within a category, a double-click opens the item's editor,
// the message pane tells what lies under the cursor, and an opened file is
// shown whole.
#include <QDockWidget>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "core/document/document_editor.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/layout_math.h"
#include "core/geometry/track_layout.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "map/zoom.h"
#include "ui/app/main_frame.h"
#include "ui/panes/data_form.h"
#include "ui/panes/left_form.h"
#include "ui/shared/navigator_list.h"
#include "ui/view/track_view.h"

namespace {

// The sample circuit in a shown main window at "Zoom Best", with only the
// layers a case asks for.
struct PickFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::DocumentEditor editor{*doc};
    std::unique_ptr<CMainFrame> frame;
    FakePrompts prompts;

    PickFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        frame = std::make_unique<CMainFrame>(editor, settings);
        frame->SetPrompts(&prompts);
        frame->resize(1024, 768);
        // The points picked below were measured on the map of this window
        // with no dock beside it.
        for (QDockWidget* dock : frame->findChildren<QDockWidget*>()) dock->hide();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        ShowOnly({});
        View()->OnZoomBest();
    }
    struct Layers {
        bool pit = false, cc = false, cameras = false;
    };
    void ShowOnly(Layers layers) {
        doc->m_showTrackSectors = 1;
        doc->m_showPitSectors = layers.pit;
        doc->m_showCcSectors = layers.cc;
        doc->m_showCameras = layers.cameras;
        doc->m_showScenery = doc->m_showScenery2 = 0;
        doc->UpdateAllViews();
    }
    CTrackView* View() const { return frame->GetTrackView(); }
    CLeftForm* Navigator() const { return frame->GetLeftForm(); }
    const quill::TrackLayout& Layout() const { return doc->Layout(); }
    // The client point of the map that shows a world point.
    QPoint At(quill::LayoutPoint p) const { return View()->Transform().Map(p); }
    void Click(quill::LayoutPoint p, Qt::KeyboardModifiers keys = {}) {
        const QPoint at = At(p);
        QVERIFY2(View()->viewport()->rect().contains(at), "the point is out of view");
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, keys, at);
    }
    std::vector<int> Published() const {
        return {doc->m_selection, doc->m_selection + doc->m_selectionCount};
    }
    QStringList PropertyRow(int row) const {
        QTreeWidgetItem* item = frame->GetDataForm()->Table()->topLevelItem(row);
        return item ? QStringList{item->text(0), item->text(1)} : QStringList{};
    }
    // The middle of a track unit's centre line.
    quill::LayoutPoint UnitMiddle(int unit) const {
        const quill::UnitLayout& u = Layout().m_trackUnits[unit];
        return {(u.start.x + u.end.x) / 2, (u.start.y + u.end.y) / 2};
    }
};

}  // namespace

class TestMapPicking : public QObject {
    Q_OBJECT
private slots:
    void clickSelectsTheSectorUnderTheCursor() {
        PickFixture f;
        const int first = f.Layout().m_trackSectorLayout[5].firstUnit;
        f.Click(f.UnitMiddle(first + 1));
        QCOMPARE(f.Navigator()->CurrentCategory(), int(quill::kCategoryTrackSector));
        QCOMPARE(f.Navigator()->ItemList()->SelectedRows(), std::vector<int>{5});
        QCOMPARE(f.doc->m_selectionKind, int(quill::kCategoryTrackSector));
        QCOMPARE(f.Published(), std::vector<int>{5});
        QCOMPARE(f.PropertyRow(0), (QStringList{"Sector", "5"}));
        // Its commands are listed, as after a click on its row.
        QCOMPARE(f.Navigator()->CommandList()->topLevelItemCount(),
                 int(f.doc->m_trackSectors[5].commandCount));

        // A click where nothing is leaves the selection alone.
        QTest::mouseClick(f.View()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.Published(), std::vector<int>{5});
    }

    void ctrlAndShiftExtendWithinTheCategory() {
        PickFixture f;
        auto sectorMiddle = [&](int sector) {
            return f.UnitMiddle(f.Layout().m_trackSectorLayout[sector].firstUnit);
        };
        f.Click(sectorMiddle(5));
        f.Click(sectorMiddle(8), Qt::ControlModifier);
        QCOMPARE(f.Published(), (std::vector<int>{5, 8}));
        QCOMPARE(f.Navigator()->ItemList()->SelectedRows(), (std::vector<int>{5, 8}));
        // Shift: from the marked row (the last one picked) to the picked one.
        f.Click(sectorMiddle(10), Qt::ShiftModifier);
        QCOMPARE(f.Published(), (std::vector<int>{8, 9, 10}));
        // Ctrl on a selected one takes it away, down to none at all.
        f.Click(sectorMiddle(9), Qt::ControlModifier);
        QCOMPARE(f.Published(), (std::vector<int>{8, 10}));
        f.Click(sectorMiddle(8), Qt::ControlModifier);
        f.Click(sectorMiddle(10), Qt::ControlModifier);
        QCOMPARE(f.Published(), std::vector<int>{});
        QVERIFY(f.Navigator()->ItemList()->SelectedRows().empty());
    }

    void camerasAndCcSectorsSwitchTheCategory() {
        PickFixture f;
        f.ShowOnly({false, true, true});
        QVERIFY(f.doc->m_cameraCount > 2);
        const quill::Camera& camera = f.doc->m_cameras[2];
        const quill::UnitLayout& unit = f.Layout().m_trackUnits[camera.words[0] & 0x3FFF];
        f.Click(quill::layout::CameraSpot(unit, camera.words[1]));
        QCOMPARE(f.Navigator()->CurrentCategory(), int(quill::kCategoryCamera));
        QCOMPARE(f.doc->m_selectionKind, int(quill::kCategoryCamera));
        QCOMPARE(f.Published(), std::vector<int>{2});
        QCOMPARE(f.PropertyRow(0), (QStringList{"Campos", QString::number(camera.words[0])}));

        // Ctrl on an item of another category selects it alone there.
        f.ShowOnly({false, true, false});
        const quill::CcSectorLayout& cc = f.Layout().m_ccLayout[3];
        f.Click(quill::layout::Offset(cc.start, 0.5, cc.headingStart - 90), Qt::ControlModifier);
        QCOMPARE(f.Navigator()->CurrentCategory(), int(quill::kCategoryCcSector));
        QCOMPARE(f.Published(), std::vector<int>{3});
        QCOMPARE(f.PropertyRow(0).value(0), QString("Command"));
    }

    void pitLaneOverTheTrack() {
        PickFixture f;
        f.ShowOnly({true, false, false});
        const quill::SectorLayout& pit = f.Layout().m_pitSectorLayout[1];
        const quill::UnitLayout& u = f.Layout().m_pitUnits[pit.firstUnit];
        f.Click({(u.start.x + u.end.x) / 2, (u.start.y + u.end.y) / 2});
        QCOMPARE(f.Navigator()->CurrentCategory(), int(quill::kCategoryPitSector));
        QCOMPARE(f.Published(), std::vector<int>{1});
    }

    void doubleClickOpensTheEditor() {
        PickFixture f;
        f.ShowOnly({false, false, true});
        std::vector<int> opened;
        f.Navigator()->Hooks().itemEditors[quill::kCategoryCamera] = [&](const quill::LaunchContext&,
                                                                         const std::vector<int>& rows) {
            opened = rows;
            return false;
        };
        const quill::Camera& camera = f.doc->m_cameras[1];
        const QPoint at = f.At(
            quill::layout::CameraSpot(f.Layout().m_trackUnits[camera.words[0] & 0x3FFF], camera.words[1]));
        QTest::mouseDClick(f.View()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(opened, std::vector<int>{1});
        QCOMPARE(f.Navigator()->CurrentCategory(), int(quill::kCategoryCamera));
    }

    void altClickStillZooms() {
        PickFixture f;
        const double zoom = f.View()->m_zoom;
        const QPoint at = f.At(f.UnitMiddle(40));
        QTest::mouseClick(f.View()->viewport(), Qt::LeftButton, Qt::AltModifier, at);
        QCOMPARE(f.View()->m_zoom, zoom * 1.2);
        // Nothing was picked.
        QVERIFY(f.Navigator()->ItemList()->SelectedRows().empty());
        QCOMPARE(f.Published(), std::vector<int>{});
    }

    void statusTellsWhatIsUnderTheCursor() {
        PickFixture f;
        auto* pane = f.frame->findChild<QLabel*>(QStringLiteral("MessagePane"));
        QVERIFY(pane);
        const int first = f.Layout().m_trackSectorLayout[7].firstUnit;
        const int unit = first + 2;
        const quill::LayoutPoint p = f.UnitMiddle(unit);
        QTest::mouseMove(f.View()->viewport(), f.At(p));
        const QString text = pane->text();
        const QString prefix = QStringLiteral("Track sector 7, unit %1, ").arg(unit);
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        // The distance and the position are those of the pixel under the cursor.
        const double metres = text.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toDouble();
        const double pixelUnits = 1.0 / f.View()->m_zoom;
        QVERIFY2(std::abs(metres - (unit + 0.5) * quill::kMetresPerUnit) < (pixelUnits + 0.1) * 4.8768,
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" m from the start line; x ")), qPrintable(text));
        const QStringList xy = text.section(QStringLiteral("; "), 1).split(QLatin1Char(' '));
        QCOMPARE(xy.size(), 4);
        QVERIFY(std::abs(xy[1].toDouble() - p.x) < pixelUnits + 0.01);
        QVERIFY(std::abs(xy[3].toDouble() - p.y) < pixelUnits + 0.01);

        // Off the road only the position; leaving the map gives "Ready" back.
        QTest::mouseMove(f.View()->viewport(), QPoint(1, 1));
        QVERIFY2(pane->text().startsWith(QStringLiteral("x ")), qPrintable(pane->text()));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.View()->viewport(), &leave);
        QCOMPARE(pane->text(), QString("Ready"));
    }

    void openedFileIsShownWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("park.dat"));
        {
            PickFixture scratch;
            QVERIFY(scratch.doc->OnSaveDocument(path.toStdString()).ok);
        }
        for (bool preference : {true, false}) {
            quill::MemorySettingsStore settings;
            quill::CQuillandrixDoc doc(settings);
            doc.OnNewDocument();
            quill::DocumentEditor editor(doc);
            CMainFrame frame(editor, settings);
            FakePrompts prompts;
            frame.SetPrompts(&prompts);
            if (!preference) frame.SetZoomBestOnOpen(false);
            QCOMPARE(frame.ZoomBestOnOpen(), preference);
            // Opened before the window shows, as from the command line.
            QVERIFY(frame.OpenDocumentFile(path));
            frame.resize(900, 700);
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            CTrackView* view = frame.GetTrackView();
            if (!preference) {
                QTest::qWait(50);
                QCOMPARE(view->m_zoom, 1.0);
                continue;
            }
            QTRY_VERIFY(view->m_zoom != 1.0);
            // Every laid-out unit is in view, and the circuit fills the view along one axis.
            const auto bounds = quill::LaidOutBounds(doc.Layout());
            QVERIFY(bounds);
            auto shownWhole = [&] {
                const QRect inView = view->viewport()->rect();
                const QPoint topLeft = view->Transform().Map({bounds->minX, bounds->minY});
                const QPoint bottomRight = view->Transform().Map({bounds->maxX, bounds->maxY});
                const QSize spread(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
                return inView.contains(topLeft) && inView.contains(bottomRight) &&
                       (spread.width() > inView.width() * 0.7 || spread.height() > inView.height() * 0.7);
            };
            QVERIFY(shownWhole());
            // While the window settles it stays framed; once the user zooms, the zoom is the user's.
            frame.resize(1300, 1000);
            QTRY_VERIFY(shownWhole());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::AltModifier,
                              view->viewport()->rect().center());
            const double zoomed = view->m_zoom;
            frame.resize(900, 700);
            QTest::qWait(50);
            QCOMPARE(view->m_zoom, zoomed);
        }
    }
};

QTEST_MAIN(TestMapPicking)
#include "test_map_picking.moc"
