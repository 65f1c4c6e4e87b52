// The map's kept picture: whatever it draws again after a change of
// selection or a scroll, the result is the picture a whole repaint gives,
// pixel for pixel, and it draws again only part of the target.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fixtures/sample_circuit.h"
#include "map/map_picture.h"
#include "map/map_render.h"
#include "map/number_labels.h"
#include "map/track_painter.h"
#include "map/zoom.h"
#include "ui/view/track_view.h"

using quill::MapFrame;
using quill::MapPicture;

namespace {

struct Selection {
    int kind;
    std::vector<int> items;
};

// The sample circuit with every layer on, as the map shows it in a window.
struct PictureFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::NumberLabels labels;
    MapFrame frame;

    PictureFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        doc->m_showTrackSectors = doc->m_showCrossSections = doc->m_showPitSectors = 1;
        doc->m_showCcSectors = doc->m_showFences = doc->m_showKerbs = doc->m_showSectorNumbers = 1;
        doc->m_showScenery = doc->m_showScenery2 = doc->m_showCameras = doc->m_showBumps = 1;
        frame.doc = doc.get();
        frame.size = QSize(640, 480);
        frame.transform = quill::BestFitTransform(doc->Layout(), frame.size);
        frame.switches = quill::MapSwitches::FromDocument(*doc);
        frame.labels = &labels;
    }
    void Select(const Selection& s) {
        doc->m_selectionKind = s.kind;
        doc->m_selectionCount = static_cast<int>(s.items.size());
        for (size_t i = 0; i < s.items.size(); ++i) doc->m_selection[i] = s.items[i];
    }
    // The whole picture drawn at once, without anything kept.
    QImage Whole() const {
        QImage image(frame.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(frame.font);
        quill::TrackPainter painter(*doc, doc->Layout(), frame.transform, frame.switches);
        painter.Paint(p, image.rect());
        return image;
    }
};

// Where two pictures first differ, for the failure message.
QByteArray FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QByteArray("first difference at ") + QByteArray::number(x) + "," +
                       QByteArray::number(y);
    return {};
}

qint64 DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return qint64(a.width()) * a.height();
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

qint64 Area(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    return area;
}

}  // namespace

class TestMapPicture : public QObject {
    Q_OBJECT
private slots:
    void selectionChangeDrawsOnlyTheHighlights_data();
    void selectionChangeDrawsOnlyTheHighlights();
    void scrollDrawsOnlyWhatCameIntoView_data();
    void scrollDrawsOnlyWhatCameIntoView();
    void dataChangeAfterInvalidateDrawsAfresh();
    void viewShowsTheWholeRepaintAfterPicking();
};

void TestMapPicture::selectionChangeDrawsOnlyTheHighlights_data() {
    QTest::addColumn<int>("fromKind");
    QTest::addColumn<QList<int>>("fromItems");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<QList<int>>("toItems");
    QTest::newRow("track sector to its neighbour") << 0 << QList<int>{3} << 0 << QList<int>{4};
    QTest::newRow("track sectors, one more") << 0 << QList<int>{1, 2} << 0 << QList<int>{1, 2, 9};
    QTest::newRow("pit sector") << 1 << QList<int>{0} << 1 << QList<int>{2};
    QTest::newRow("CC-line sectors") << 2 << QList<int>{0} << 2 << QList<int>{3, 5};
    QTest::newRow("cameras") << 3 << QList<int>{0} << 3 << QList<int>{2};
    QTest::newRow("scenery records") << 4 << QList<int>{0} << 4 << QList<int>{1};
    QTest::newRow("bumps") << 8 << QList<int>{0} << 8 << QList<int>{3};
    QTest::newRow("track sector to camera") << 0 << QList<int>{5} << 3 << QList<int>{1};
    QTest::newRow("nothing to a pit sector") << 0 << QList<int>{} << 1 << QList<int>{1};
}

void TestMapPicture::selectionChangeDrawsOnlyTheHighlights() {
    QFETCH(int, fromKind);
    QFETCH(QList<int>, fromItems);
    QFETCH(int, toKind);
    QFETCH(QList<int>, toItems);
    PictureFixture f;
    MapPicture picture;
    f.Select({fromKind, {fromItems.begin(), fromItems.end()}});
    QCOMPARE(Area(picture.Update(f.frame)), qint64(640) * 480);

    f.Select({toKind, {toItems.begin(), toItems.end()}});
    const QRegion announced = picture.Changes(f.frame);
    const QRegion drawn = picture.Update(f.frame);
    QCOMPARE(drawn, announced);
    QVERIFY2(!drawn.isEmpty(), "the highlight changed somewhere");
    QVERIFY2(Area(drawn) < qint64(640) * 480 / 2, "only the highlights are drawn again");
    const QImage whole = f.Whole();
    QVERIFY2(picture.Image() == whole, FirstDifference(picture.Image(), whole).constData());
    // Nothing changed since: nothing to draw.
    QVERIFY(picture.Update(f.frame).isEmpty());
}

void TestMapPicture::scrollDrawsOnlyWhatCameIntoView_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("partly");
    QTest::newRow("right and up") << QPoint(37, -21) << true;
    QTest::newRow("left") << QPoint(-300, 0) << true;
    QTest::newRow("down one pixel") << QPoint(0, 1) << true;
    QTest::newRow("a whole view down") << QPoint(0, 480) << false;
}

void TestMapPicture::scrollDrawsOnlyWhatCameIntoView() {
    QFETCH(QPoint, scroll);
    QFETCH(bool, partly);
    PictureFixture f;
    // Near enough for kerbs, numbers and arms to show.
    f.frame.transform.zoom = 6;
    f.frame.transform.originX = f.frame.transform.originY = quill::ScrollExtentFor(6) * 0.5;
    f.frame.transform.scroll = QPoint(0, 0);
    f.frame.transform.scroll =
        f.frame.transform.Map(f.doc->Layout().m_trackUnits[40].start) - QPoint(320, 240);
    f.Select({0, {2}});
    MapPicture picture;
    picture.Update(f.frame);

    f.frame.transform.scroll += scroll;
    f.Select({0, {3}});  // and the selection moves on at the same time
    const QRegion drawn = picture.Update(f.frame);
    QCOMPARE(Area(drawn) < qint64(640) * 480, partly);
    // A line that ran out of what was in view was cut there by the
    // rasteriser, and may land a pixel apart from the line drawn whole;
    // nothing else may differ.
    const qint64 differing = DifferingPixels(picture.Image(), f.Whole());
    QVERIFY2(differing <= qint64(640) * 480 / 2000, QByteArray::number(differing).constData());
}

void TestMapPicture::dataChangeAfterInvalidateDrawsAfresh() {
    PictureFixture f;
    MapPicture picture;
    picture.Update(f.frame);
    f.doc->m_trackSectors[2].length = static_cast<uint8_t>(f.doc->m_trackSectors[2].length + 6);
    f.doc->OnTrackDataReplaced();  // lays the track out again
    picture.Invalidate();
    QCOMPARE(Area(picture.Update(f.frame)), qint64(640) * 480);
    QVERIFY(picture.Image() == f.Whole());
}

// The map in a window: after a pick changes the selection, what the view
// shows is the whole repaint of the new selection.
void TestMapPicture::viewShowsTheWholeRepaintAfterPicking() {
    PictureFixture f;
    CTrackView view(f.doc.get());
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.OnZoomBest();
    view.viewport()->grab();  // the first, whole picture
    f.Select({0, {6}});
    view.ShowSelection();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    f.frame = view.Frame();
    const QImage whole = f.Whole();
    QVERIFY2(shown == whole, FirstDifference(shown, whole).constData());
}

QTEST_MAIN(TestMapPicture)
#include "test_map_picture.moc"
