// The map's zoom and scrolling: click and wheel zoom about the cursor, the
// toolbar's zoom commands about the centre, "Zoom Best", dragging the map, a
// canvas smaller than the view centred in it.
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/track_layout.h"
#include "fixtures/sample_circuit.h"
#include "map/zoom.h"
#include "ui/view/track_view.h"

namespace {

struct ViewFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc;
    std::unique_ptr<CTrackView> view;

    explicit ViewFixture(QSize size = QSize(300, 300)) {
        doc = std::make_unique<quill::CQuillandrixDoc>(settings);
        doc->OnNewDocument();
        view = std::make_unique<CTrackView>(doc.get());
        view->resize(size);
        view->show();
    }
    // Zooming by click: Alt with the left button (a plain left click picks), the right button alone.
    void Click(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(view->viewport(), button,
                          button == Qt::LeftButton ? Qt::AltModifier : Qt::NoModifier, at);
    }
    void Wheel(QPoint at, int delta) {
        QWheelEvent event(QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    // Where a world point shows, in client pixels.
    QPoint At(quill::LayoutPoint p) const { return view->Transform().Map(p); }
    QPoint Centre() const { return view->viewport()->rect().center(); }
};

// Within a pixel (the map truncates device coordinates).
bool Near(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

}  // namespace

class TestTrackView : public QObject {
    Q_OBJECT
private slots:
    void startsAtZoomOne() {
        ViewFixture f;
        QCOMPARE(f.view->m_zoom, 1.0);
        QCOMPARE(f.view->m_zoomStep, 1.2);
        QCOMPARE(f.view->ScrollExtent(), 512);
        QCOMPARE(f.view->m_originX, 256.0);
        QCOMPARE(f.view->horizontalScrollBar()->maximum(), 512 - f.view->viewport()->width());
    }

    void leftClickZoomsInAboutTheCursor() {
        ViewFixture f;
        f.Click(Qt::LeftButton, QPoint(100, 100));
        QCOMPARE(f.view->m_zoom, 1.2);
        QCOMPARE(f.view->ScrollExtent(), 614);
        QCOMPARE(f.view->ScrollPos(), QPoint(20, 20));
        // The world point that was under the cursor is there again, up to
        // the truncation of device coordinates.
        const QPoint again = f.view->Transform().Map({100 - 256.0, 100 - 256.0});
        QVERIFY((again - QPoint(100, 100)).manhattanLength() <= 2);
    }

    void sixZoomsAndBack() {
        ViewFixture f;
        for (int i = 0; i < 6; ++i) f.Click(Qt::LeftButton, QPoint(10, 10));
        QVERIFY(std::abs(f.view->m_zoom - std::pow(1.2, 6)) < 1e-12);
        QCOMPARE(f.view->ScrollExtent(), 1528);
        f.Click(Qt::RightButton, QPoint(10, 10));
        QVERIFY(std::abs(f.view->m_zoom - std::pow(1.2, 5)) < 1e-12);
        QCOMPARE(f.view->ScrollExtent(), 1274);

        // "Zoom Home" keeps the scroll position, inside the new extent.
        f.view->SetScrollPos(QPoint(900, 900));
        f.view->OnZoomHome();
        QCOMPARE(f.view->m_zoom, 1.0);
        QCOMPARE(f.view->ScrollExtent(), 512);
        const QSize page = f.view->viewport()->size();
        QCOMPARE(f.view->ScrollPos(), QPoint(512 - page.width(), 512 - page.height()));
    }

    void zoomLimits() {
        ViewFixture f;
        // The toolbar's "Zoom In" stops once the zoom is 50 or more.
        f.view->m_zoom = 49.0;
        f.view->OnFrameZoomIn();
        QCOMPARE(f.view->m_zoom, 49.0 * 1.2);
        f.view->OnFrameZoomIn();
        QCOMPARE(f.view->m_zoom, 49.0 * 1.2);
        f.view->m_zoom = 50.0;
        f.view->OnFrameZoomIn();
        QCOMPARE(f.view->m_zoom, 50.0);
        // The left button still zooms at exactly 50, not beyond.
        f.Click(Qt::LeftButton, QPoint(5, 5));
        QCOMPARE(f.view->m_zoom, 60.0);
        f.Click(Qt::LeftButton, QPoint(5, 5));
        QCOMPARE(f.view->m_zoom, 60.0);
        // The view's own step has no limit; zooming out none either.
        f.view->OnZoomIn();
        QCOMPARE(f.view->m_zoom, 72.0);
        f.view->m_zoom = 0.001;
        f.view->OnFrameZoomOut();
        QCOMPARE(f.view->m_zoom, 0.001 * 0.8333333333333334);
        QCOMPARE(f.view->ScrollExtent(), 0);
    }

    void zoomBestFrame() {
        // The 100 x 50 box in a window of 816 x 516 outer pixels.
        auto fit = quill::FitBounds({0, 0, 100, 50}, 816, 516);
        QVERIFY(fit.has_value());
        QVERIFY(std::abs(fit->zoom - 800.0 / 114.0) < 1e-12);
        const int e = quill::ScrollExtentFor(fit->zoom);
        // The limiting width from its margin on; the spare height shared above and below.
        QCOMPARE(fit->scroll.x, int(std::trunc(50 * fit->zoom + e * 0.5 - 400)));
        QVERIFY(std::abs(fit->scroll.x - (-7 * fit->zoom + e * 0.5)) < 1);
        QCOMPARE(fit->scroll.y, int(std::trunc(25 * fit->zoom + e * 0.5 - 250)));
        // Nothing to frame, or no room: the zoom stays.
        QVERIFY(!quill::FitBounds({5, 5, 5, 5}, 816, 516));
        QVERIFY(!quill::FitBounds({0, 0, 100, 50}, 10, 10));
        // One extent zero: the other decides.
        auto flat = quill::FitBounds({0, 0, 100, 0}, 816, 516);
        QVERIFY(flat && std::abs(flat->zoom - 800.0 / 114.0) < 1e-12);
    }

    void zoomBestOnTheView() {
        ViewFixture f(QSize(816, 516));
        f.view->OnZoomBest();  // empty track: nothing changes
        QCOMPARE(f.view->m_zoom, 1.0);

        f.doc->m_trackHeader.startWidth = 1260;
        quill::TrackSector& s = f.doc->m_trackSectors[f.doc->m_trackSectorCount++];
        s.length = 100;                // from (0, 0) to (100, 0)
        f.doc->OnTrackDataReplaced();  // filled by hand
        f.view->OnZoomBest();
        QVERIFY(std::abs(f.view->m_zoom - 800.0 / 114.0) < 1e-12);
        // The framed box's left edge is at the window's left; the road (a
        // flat box) lies across the middle of the view.
        QVERIFY(std::abs(f.view->Transform().Map({-7, 0}).x()) <= 1);
        QVERIFY(std::abs(f.view->Transform().Map({50, 0}).y() - 250) <= 1);
    }

    void aCircuitBeyondTheWorldCanBeShownAndScrolledTo() {
        ViewFixture f(QSize(400, 300));
        f.doc->m_trackHeader.startWidth = 1260;
        for (int i = 0; i < 4; ++i) f.doc->m_trackSectors[f.doc->m_trackSectorCount++].length = 250;
        f.doc->OnTrackDataReplaced();  // a straight from (0, 0) to (1000, 0)

        // "Zoom Best" frames all of it.
        f.view->OnZoomBest();
        const QRect shown = f.view->viewport()->rect();
        QVERIFY(shown.contains(f.At({0, 0})) && shown.contains(f.At({1000, 0})));

        // At zoom one the canvas reaches past the far end, and scrolling
        // there shows it.
        f.view->OnZoomHome();
        QVERIFY(f.view->ScrollExtent() >= 2 * 1000);
        f.view->horizontalScrollBar()->setValue(f.view->horizontalScrollBar()->maximum());
        QVERIFY(shown.contains(f.At({1000, 0})));
        QVERIFY(f.At({1000, 0}).x() < shown.right() - 8);  // with a margin beyond it

        // A circuit within the world keeps the world's canvas.
        f.doc->m_trackSectorCount = 1;
        f.doc->m_trackSectors[0].length = 200;
        f.doc->OnTrackDataReplaced();
        f.view->OnZoomHome();
        QCOMPARE(f.view->ScrollExtent(), 512);
    }

    void wheelZoomsAboutTheCursor() {
        ViewFixture f;
        f.view->OnZoomIn();
        f.view->OnZoomIn();
        f.view->SetScrollPos({150, 120});
        for (QPoint cursor : {QPoint(40, 200), QPoint(250, 30)}) {
            for (int delta : {120, 240, -120, 60}) {
                const quill::LayoutPoint world = f.view->WorldAt(cursor);
                const double zoom = f.view->m_zoom;
                f.Wheel(cursor, delta);
                QVERIFY(std::abs(f.view->m_zoom - zoom * std::pow(1.2, delta / 120.0)) < 1e-9);
                QVERIFY2(Near(f.At(world), cursor),
                         qPrintable(
                             QStringLiteral("wheel %1 at %2,%3").arg(delta).arg(cursor.x()).arg(cursor.y())));
            }
        }
        // The wheel stops where a click would, and short of a speck.
        f.view->m_zoom = 59.0;
        f.Wheel(QPoint(10, 10), 120);
        QCOMPARE(f.view->m_zoom, quill::kWheelZoomMax);
        f.Wheel(QPoint(10, 10), 120);
        QCOMPARE(f.view->m_zoom, quill::kWheelZoomMax);
        f.view->m_zoom = 0.11;
        f.Wheel(QPoint(10, 10), -240);
        QCOMPARE(f.view->m_zoom, quill::kWheelZoomMin);
    }

    void toolbarZoomKeepsTheCentre() {
        ViewFixture f;
        f.view->OnZoomIn();
        f.view->OnZoomIn();
        f.view->OnZoomIn();
        f.view->SetScrollPos({300, 260});
        using Step = void (CTrackView::*)();
        const Step steps[] = {&CTrackView::OnFrameZoomIn,  &CTrackView::OnFrameZoomIn,
                              &CTrackView::OnFrameZoomOut, &CTrackView::OnZoomIn,
                              &CTrackView::OnZoomOut,      &CTrackView::OnZoomHome};
        for (Step step : steps) {
            const quill::LayoutPoint world = f.view->WorldAt(f.Centre());
            (f.view.get()->*step)();
            QVERIFY(Near(f.At(world), f.Centre()));
        }
        QCOMPARE(f.view->m_zoom, 1.0);
    }

    void dragPans() {
        ViewFixture f;
        f.view->OnZoomIn();
        f.view->OnZoomIn();
        f.view->OnZoomIn();
        f.view->SetScrollPos({200, 200});
        QWidget* port = f.view->viewport();
        // The middle button.
        QTest::mousePress(port, Qt::MiddleButton, {}, QPoint(100, 100));
        QTest::mouseMove(port, QPoint(60, 130));
        QTest::mouseRelease(port, Qt::MiddleButton, {}, QPoint(60, 130));
        QCOMPARE(f.view->ScrollPos(), QPoint(240, 170));
        // Space with the left button; the left button alone does not drag.
        f.view->setFocus();
        QTest::keyPress(f.view.get(), Qt::Key_Space);
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(port, QPoint(110, 80));
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(110, 80));
        QTest::keyRelease(f.view.get(), Qt::Key_Space);
        QCOMPARE(f.view->ScrollPos(), QPoint(230, 190));
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(port, QPoint(10, 10));
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(f.view->ScrollPos(), QPoint(230, 190));
        QCOMPARE(f.view->m_zoom, std::pow(1.2, 3));
    }
    // At zoom 1 in a wide view the canvas is narrower than the view: it is
    // centred across and fills the height from its top.
    void zoomHomeInAWideViewIsCentredAcross() {
        ViewFixture f(QSize(900, 300));
        const QSize page = f.view->viewport()->size();
        QCOMPARE(f.view->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(f.At({-256, 0}).x(), (page.width() - 512) / 2);
        f.view->SetScrollPos({0, 40});
        QCOMPARE(f.At({0, -256}).y(), -40);
        QVERIFY(Near(f.view->Transform().Map(f.view->WorldAt(QPoint(5, 7))), QPoint(5, 7)));
    }

    // Zoomed out past the fit, the sample circuit sits in the middle of the
    // view, and what converts client points follows what is drawn: the world
    // point under a client point, picking, the status bar, the wheel.
    void smallCanvasIsCentred() {
        ViewFixture f(QSize(800, 600));
        quill::fixtures::BuildSampleCircuit(*f.doc);
        f.doc->OnTrackDataReplaced();
        f.doc->m_showTrackSectors = 1;
        f.view->OnZoomBest();
        while (f.view->ScrollExtent() >= 600 - 60) f.view->OnFrameZoomOut();
        QCoreApplication::processEvents();  // the scroll bars go
        const QSize page = f.view->viewport()->size();
        const int frame = 2 * f.view->frameWidth();
        QCOMPARE(page, QSize(800 - frame, 600 - frame));
        const int extent = f.view->ScrollExtent();

        // The world square, and the circuit's box in it, centred.
        QCOMPARE(f.At({-256, -256}), QPoint((page.width() - extent) / 2, (page.height() - extent) / 2));
        const auto bounds = quill::LaidOutBounds(f.doc->Layout());
        QVERIFY(bounds.has_value());
        const QPoint topLeft = f.At({bounds->minX, bounds->minY});
        const QPoint bottomRight = f.At({bounds->maxX, bounds->maxY});
        // The world's centre is at the view's centre, and so, within a few
        // pixels, is the circuit's (the sample lies round the world's centre).
        QVERIFY(Near(f.At({0, 0}), QPoint(page.width() / 2, page.height() / 2)));
        QVERIFY(f.view->viewport()->rect().contains(QRect(topLeft, bottomRight)));
        const QPoint circuitCentre = (topLeft + bottomRight) / 2;
        QVERIFY((circuitCentre - QPoint(page.width() / 2, page.height() / 2)).manhattanLength() <= 6);

        // Client point to world and back.
        for (QPoint p : {QPoint(3, 4), f.Centre(), QPoint(page.width() - 2, page.height() - 3)})
            QVERIFY(Near(f.At(f.view->WorldAt(p)), p));

        // The middle of a unit of sector 2 is picked as sector 2, and named so in the status bar.
        const quill::TrackLayout& layout = f.doc->Layout();
        const quill::UnitLayout& unit = layout.m_trackUnits[layout.m_trackSectorLayout[2].firstUnit + 1];
        const QPoint onRoad = f.At({(unit.start.x + unit.end.x) / 2, (unit.start.y + unit.end.y) / 2});
        const auto hit = f.view->HitAt(onRoad);
        QVERIFY(hit.has_value());
        QCOMPARE(int(hit->kind), int(quill::kCategoryTrackSector));
        QCOMPARE(hit->index, 2);
        QVERIFY2(f.view->PositionTextAt(onRoad).startsWith(QStringLiteral("Track sector 2,")),
                 qPrintable(f.view->PositionTextAt(onRoad)));

        // The wheel, a notch at a time at one spot: while the canvas still
        // fits it stays centred; once it overflows the view the point first
        // under the cursor is there again.
        const QPoint cursor = f.Centre() + QPoint(-60, 40);
        const quill::LayoutPoint world = f.view->WorldAt(cursor);
        const double zoom = f.view->m_zoom;
        f.Wheel(cursor, 60);
        QCoreApplication::processEvents();
        QVERIFY(f.view->ScrollExtent() < std::min(page.width(), page.height()));
        QVERIFY(Near(f.At({0, 0}), QPoint(page.width() / 2, page.height() / 2)));
        for (int notch = 0; notch < 4; ++notch) {
            f.Wheel(cursor, 120);
            QCoreApplication::processEvents();  // the scroll bars come as the canvas grows
        }
        QVERIFY(std::abs(f.view->m_zoom - zoom * std::pow(1.2, 4.5)) < 1e-9);
        QVERIFY(f.view->ScrollExtent() > std::max(page.width(), page.height()));
        QVERIFY(f.view->verticalScrollBar()->isVisible());
        QVERIFY2(Near(f.At(world), cursor),
                 qPrintable(QStringLiteral("%1,%2").arg(f.At(world).x()).arg(f.At(world).y())));
        // And back out: centred again.
        f.Wheel(cursor, -120 * 4);
        QCoreApplication::processEvents();
        QCOMPARE(f.view->viewport()->size(), page);
        QVERIFY(Near(f.At({0, 0}), QPoint(page.width() / 2, page.height() / 2)));
    }
};

QTEST_MAIN(TestTrackView)
#include "test_track_view.moc"
