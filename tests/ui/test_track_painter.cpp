// The map's drawing: small circuits made in code, painted into an image,
// checked by the colours at known pixels.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>
#include <cmath>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/track_layout.h"
#include "map/map_render.h"
#include "map/track_painter.h"
#include "map/zoom.h"

using quill::MapSwitches;
using quill::MapTransform;

namespace {

const QColor kSelected(100, 200, 100), kPatternGrey(192, 192, 192), kBorder(100, 100, 0);
const QColor kKerbGrey(200, 200, 200), kKerbRed(200, 0, 0), kKerbBlue(0, 0, 200);
const QColor kTrackFence(0, 100, 0), kCcLine(200, 0, 0), kCcBlue(0, 0, 200), kCcTick(255, 0, 0);
const QColor kCcSelected(0, 200, 0), kRibbonL1(0, 200, 0), kSceneryArm(200, 100, 200);

MapSwitches Only(bool MapSwitches::*layer) {
    MapSwitches s;
    s.trackSectors = false;
    s.*layer = true;
    return s;
}

struct Map {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc;
    std::unique_ptr<quill::TrackLayout> layout = std::make_unique<quill::TrackLayout>();
    MapTransform t;

    Map() {
        doc = std::make_unique<quill::CQuillandrixDoc>(settings);
        doc->OnNewDocument();
        doc->m_trackHeader.startWidth = 1260;  // half-width 2 units
    }
    quill::TrackSector& Add(uint8_t length, int16_t curvature = 0) {
        quill::TrackSector& s = doc->m_trackSectors[doc->m_trackSectorCount++];
        s = quill::TrackSector{};
        s.length = length;
        s.curvature = curvature;
        return s;
    }
    // zoom pixels per unit, world (0, 0) at image point `at`.
    void View(double zoom, QPoint at) {
        t.zoom = zoom;
        t.originX = t.originY = quill::ScrollExtentFor(zoom) * 0.5;
        t.scroll = QPoint(0, 0);
        t.scroll = t.Map({0, 0}) - at;
    }
    QPoint At(double x, double y) const { return t.Map({x, y}); }
    QImage Paint(const MapSwitches& switches, QSize size = QSize(400, 400)) {
        layout->ComputeLayout(*doc);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        quill::TrackPainter(*doc, *layout, t, switches).Paint(painter, image.rect());
        return image;
    }
    void Select(int kind, std::initializer_list<int> rows) {
        doc->m_selectionKind = kind;
        doc->m_selectionCount = 0;
        for (int r : rows) doc->m_selection[doc->m_selectionCount++] = r;
    }
};

bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// The colour at p or at one of its eight neighbours: lines land within a
// pixel of where the arithmetic puts them.
bool Near(const QImage& image, QPoint p, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(p + QPoint(dx, dy)) && image.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

}  // namespace

class TestTrackPainter : public QObject {
    Q_OBJECT
private slots:
    void emptyDocumentPaintsNothing() {
        Map map;
        map.View(1, QPoint(0, 0));
        map.t.scroll = QPoint(0, 0);  // the whole world square, border included
        MapSwitches all;
        for (bool MapSwitches::*f : {&MapSwitches::pitSectors, &MapSwitches::ccSectors, &MapSwitches::fences,
                                     &MapSwitches::kerbs, &MapSwitches::cameras, &MapSwitches::bumps,
                                     &MapSwitches::crossSections, &MapSwitches::sectorNumbers})
            all.*f = true;
        QImage image = map.Paint(all, QSize(600, 600));
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }

    void sectorsAndTheWorldBorder() {
        Map map;
        for (int i = 0; i < 5; ++i) map.Add(10);
        map.Select(0, {3});
        map.View(4, QPoint(20, 200));
        QImage image = map.Paint(MapSwitches{});
        // Sector 3 (units 30..39) is filled with the highlight.
        QCOMPARE(image.pixelColor(map.At(35, 0)), kSelected);
        // Sector 1 shows the white/grey checkerboard.
        const QPoint p = map.At(15, 0.5);
        const QColor a = image.pixelColor(p), b = image.pixelColor(p + QPoint(1, 0));
        QVERIFY(a != b);
        QVERIFY(a == Qt::white || a == kPatternGrey);
        QVERIFY(b == Qt::white || b == kPatternGrey);
        QCOMPARE(image.pixelColor(p + QPoint(1, 1)), a);

        // The world's bottom and right edges, and nothing but sectors besides.
        map.View(0.5, QPoint(200, 200));
        image = map.Paint(MapSwitches{});
        QVERIFY(Near(image, map.At(0, 256), kBorder));
        QVERIFY(Near(image, map.At(256, 0), kBorder));
        QVERIFY(!Near(image, map.At(0, -256), kBorder));
    }

    void pitSectorPatterns() {
        Map map;
        map.Add(10).commands[0].code = 0x86;  // the pit lane leaves at sector 0
        map.doc->m_trackSectors[0].commandCount = 1;
        for (uint8_t signs : {0x01, 0x00}) {
            quill::TrackSector& pit = map.doc->m_pitSectors[map.doc->m_pitSectorCount++];
            pit = quill::TrackSector{};
            pit.length = 10;
            pit.roadSignFlags = signs;  // bit 0: "Pitlane Entrance"
        }
        map.View(8, QPoint(20, 100));
        QImage image = map.Paint(Only(&MapSwitches::pitSectors));
        // Centre line of the pit lane, beside the track on the right.
        const double side = 2.0003 - 640 / 629.921259843;
        auto colours = [&](double x) {
            const QPoint p = map.At(x, side);
            return QSet<QRgb>{image.pixel(p), image.pixel(p + QPoint(1, 0))};
        };
        QCOMPARE(colours(5), (QSet<QRgb>{qRgb(255, 255, 0), kPatternGrey.rgb()}));
        QCOMPARE(colours(15), (QSet<QRgb>{qRgb(255, 255, 0), qRgb(255, 255, 255)}));
    }

    void unitOverlayCoversThePattern() {
        Map map;
        map.Add(4);
        map.View(20, QPoint(20, 100));
        MapSwitches s;
        s.crossSections = true;
        QImage image = map.Paint(s);
        const QPoint p = map.At(0.5, 1);  // inside unit 0, off the centre line
        QCOMPARE(image.pixelColor(p), QColor(Qt::white));
        QCOMPARE(image.pixelColor(p + QPoint(1, 0)), QColor(Qt::white));
        QVERIFY(Near(image, map.At(0.5, 0), QColor(200, 0, 0)));  // centre line
    }

    void kerbBlocksOnAStraight_data() {
        QTest::addColumn<int>("roadSigns");
        QTest::addColumn<QColor>("stripe");
        QTest::newRow("red") << 0 << kKerbRed;
        QTest::newRow("selector: blue") << 0x04 << kKerbBlue;
    }
    void kerbBlocksOnAStraight() {
        QFETCH(int, roadSigns);
        QFETCH(QColor, stripe);
        Map map;
        quill::TrackSector& s = map.Add(2);
        s.kerbSignFlags = 0x08;  // left kerb
        s.roadSignFlags = uint8_t(roadSigns);
        map.View(40, QPoint(40, 200));
        MapSwitches sw;
        sw.kerbs = true;
        QImage image = map.Paint(sw);
        // Four 0.25-unit blocks from the unit's start, 0.6 deep beyond the
        // left edge (which lies 2 units up the screen).
        const QColor expected[4] = {kKerbGrey, stripe, kKerbGrey, stripe};
        for (int q = 0; q < 4; ++q) QCOMPARE(image.pixelColor(map.At(q * 0.25 + 0.125, -2.3)), expected[q]);
        QCOMPARE(image.pixelColor(map.At(0.125, -2.75)), QColor(Qt::white));  // not deeper than 0.6
        QCOMPARE(image.pixelColor(map.At(0.125, 2.3)), QColor(Qt::white));    // no right kerb
    }

    // Once a block is shorter than a pixel the kerb is one band in its
    // stripe colour: no grey speckle, no gap along it.
    void kerbUnderAPixelIsOneBand_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("curvature");
        QTest::addColumn<int>("roadSigns");
        QTest::addColumn<bool>("band");
        QTest::newRow("blocks of 3/4 px, straight") << 3.0 << 0 << 0 << true;
        QTest::newRow("blocks of 3/4 px, selector: blue") << 3.0 << 0 << 0x04 << true;
        QTest::newRow("blocks of 3/4 px, arc") << 3.0 << 98 << 0 << true;
        QTest::newRow("blocks of 1 px: blocks") << 4.0 << 0 << 0 << false;
        QTest::newRow("blocks of 1 px on an arc: blocks") << 4.0 << 98 << 0 << false;
    }
    void kerbUnderAPixelIsOneBand() {
        QFETCH(double, zoom);
        QFETCH(int, curvature);
        QFETCH(int, roadSigns);
        QFETCH(bool, band);
        Map map;
        quill::TrackSector& s = map.Add(40, int16_t(curvature));
        s.kerbSignFlags = 0x0C;  // both sides
        s.roadSignFlags = uint8_t(roadSigns);
        map.View(zoom, QPoint(100, 200));
        MapSwitches sw;
        sw.kerbs = true;
        const QImage image = map.Paint(sw);
        const QColor stripe = roadSigns ? kKerbBlue : kKerbRed;
        QCOMPARE(HasColour(image, kKerbGrey), !band);
        QVERIFY(HasColour(image, stripe));
        if (band && curvature == 0) {
            // Somewhere across the kerb, every unit along both sides.
            auto across = [&](double x, double from, double to) {
                const QPoint a = map.At(x, from), b = map.At(x, to);
                for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                    if (image.pixelColor(a.x(), y) == stripe) return true;
                return false;
            };
            // With the "Selector" switch only the first unit takes the
            // sector's kerbs.
            for (int k = 0; k < (roadSigns ? 1 : 40); ++k) {
                QVERIFY2(across(k + 0.5, -2, -2.6), qPrintable(QString("left, unit %1").arg(k)));
                QVERIFY2(across(k + 0.5, 2, 2.6), qPrintable(QString("right, unit %1").arg(k)));
            }
        }
    }

    // A drawing that can be magnified (here a recorded picture, as SVG)
    // keeps every block, however small.
    void aDrawingKeepsEveryKerbBlock() {
        Map map;
        map.Add(40).kerbSignFlags = 0x0C;
        map.View(3, QPoint(100, 200));
        MapSwitches sw;
        sw.kerbs = true;
        map.layout->ComputeLayout(*map.doc);
        QPicture drawing;
        {
            QPainter painter(&drawing);
            quill::TrackPainter(*map.doc, *map.layout, map.t, sw).Paint(painter, QRect(0, 0, 400, 400));
        }
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawPicture(0, 0, drawing);
        QVERIFY(HasColour(image, kKerbGrey));
        QVERIFY(HasColour(image, kKerbRed));
    }

    void bridgedRunIsOneStraightFence_data() {
        QTest::addColumn<QList<int>>("bridged");
        QTest::addColumn<int>("runEnd");  // sector whose start the line reaches
        QTest::newRow("inside the track") << QList<int>{1, 2, 3} << 4;
        QTest::newRow("up to the last sector") << QList<int>{3, 4} << 0;
    }
    void bridgedRunIsOneStraightFence() {
        QFETCH(QList<int>, bridged);
        QFETCH(int, runEnd);
        Map map;
        for (int i = 0; i < 5; ++i) map.Add(8, 1024);  // 45 degrees to the right each
        for (int i : bridged) map.doc->m_trackSectors[i].roadSignFlags = 0x20;  // left "Bridged"
        map.View(10, QPoint(200, 80));
        QImage image = map.Paint(Only(&MapSwitches::fences));

        auto leftVerge = [&](int sector) {
            const quill::UnitLayout& u =
                map.layout->m_trackUnits[map.layout->m_trackSectorLayout[sector].firstUnit];
            const double a = (u.headingStart - 90) * 3.1415926535 / 180;
            return quill::LayoutPoint{u.start.x + u.leftOuterStart * std::cos(a),
                                      u.start.y + u.leftOuterStart * std::sin(a)};
        };
        const quill::LayoutPoint from = leftVerge(bridged.first()), to = leftVerge(runEnd);
        // The chord's middle is on the fence; the verge it cuts across is not.
        QVERIFY(Near(image, map.At((from.x + to.x) / 2, (from.y + to.y) / 2), kTrackFence));
        const quill::LayoutPoint onArc = leftVerge(bridged.first() + 1);
        QVERIFY(!Near(image, map.At(onArc.x, onArc.y), kTrackFence));
    }

    void ccSectorKinds() {
        Map map;
        map.Add(60);
        quill::CcLineSector& cc = map.doc->m_ccSectors[map.doc->m_ccSectorCount++];
        cc.type = 0x70;
        cc.length = 20;
        cc.radius1 = 30 * 1024;
        cc.radius2 = 40 * 1024;
        map.View(10, QPoint(20, 200));
        MapSwitches s = Only(&MapSwitches::ccSectors);

        // Two radii: one blue curve, no unit ticks; the start tick is red.
        QImage image = map.Paint(s);
        QVERIFY(HasColour(image, kCcBlue));
        QVERIFY(!HasColour(image, kCcTick));
        QVERIFY(Near(image, map.At(0, -0.8), kCcLine));
        map.Select(2, {0});
        image = map.Paint(s);
        QVERIFY(Near(image, map.At(0, -0.8), kCcSelected));
        QVERIFY(!HasColour(image, kCcBlue));

        // With no first radius the same sector is a straight with ticks.
        map.Select(0, {});
        cc.radius1 = 0;
        image = map.Paint(s);
        QVERIFY(HasColour(image, kCcTick));
        QVERIFY(!HasColour(image, kCcBlue));
        QVERIFY(Near(image, map.At(10, 0), kCcLine));
    }

    // Ticks a pixel or two long run diagonally on a slanted CC straight; a
    // line whose end lies up-left (or up-right, down-left) of its start by
    // one pixel must not be culled as if it were empty.
    void ccStraightShowsEveryTickInEveryDiagonal_data() {
        QTest::addColumn<int>("turns");  // 45-degree turns of the track before the line starts
        QTest::addColumn<double>("heading");
        QTest::newRow("45") << 1 << 45.0;
        QTest::newRow("135") << 3 << 135.0;
        QTest::newRow("225") << 5 << 225.0;
        QTest::newRow("315") << 7 << 315.0;
    }
    void ccStraightShowsEveryTickInEveryDiagonal() {
        QFETCH(int, turns);
        QFETCH(double, heading);
        Map map;
        for (int i = 0; i < turns; ++i) map.Add(8, 1024);
        map.Add(60);
        map.doc->m_ccLineHeader.startX = uint8_t(8 * turns);
        map.doc->m_ccLineHeader.startY = 0;
        quill::CcLineSector& cc = map.doc->m_ccSectors[map.doc->m_ccSectorCount++];
        cc.length = 50;
        cc.radius1 = 0;
        map.layout->ComputeLayout(*map.doc);
        const quill::CcSectorLayout s = map.layout->m_ccLayout[0];
        QVERIFY(std::abs(std::remainder(s.headingStart - heading, 360.0)) < 1e-6);

        const double zoom = 5;  // a tick is 0.3 units: about one pixel each way
        map.View(zoom, QPoint(200, 200));
        map.t.scroll += map.At((s.start.x + s.end.x) / 2, (s.start.y + s.end.y) / 2) - QPoint(200, 200);
        QImage image = map.Paint(Only(&MapSwitches::ccSectors));
        int shown = 0;
        for (int k = 0; k < 50; ++k) {
            const double f = k / 50.0;
            const QPoint at =
                map.At(s.start.x + f * (s.end.x - s.start.x), s.start.y + f * (s.end.y - s.start.y));
            if (Near(image, at, kCcTick)) ++shown;
        }
        QCOMPARE(shown, 50);
    }

    // The picture of `quill render` frames the circuit as "Zoom Best" does and
    // shares the spare width or height on both sides.
    void pictureCentresTheCircuit_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(640, 200);
        QTest::newRow("tall") << QSize(200, 640);
        QTest::newRow("square") << QSize(300, 300);
    }
    void pictureCentresTheCircuit() {
        QFETCH(QSize, size);
        Map map;
        for (int i = 0; i < 3; ++i) map.Add(8, 1024);  // a 135-degree bend
        map.Add(20);
        map.layout->ComputeLayout(*map.doc);
        const auto bounds = quill::LaidOutBounds(*map.layout);
        QVERIFY(bounds);
        const MapTransform t = quill::BestFitTransform(*map.layout, size);
        const QPoint topLeft = t.Map({bounds->minX, bounds->minY});
        const QPoint bottomRight = t.Map({bounds->maxX, bounds->maxY});
        // Equal room on the left and right, above and below (up to a pixel
        // of truncation each).
        QVERIFY2(std::abs(topLeft.x() - (size.width() - 1 - bottomRight.x())) <= 2,
                 qPrintable(QString("x %1..%2").arg(topLeft.x()).arg(bottomRight.x())));
        QVERIFY2(std::abs(topLeft.y() - (size.height() - 1 - bottomRight.y())) <= 2,
                 qPrintable(QString("y %1..%2").arg(topLeft.y()).arg(bottomRight.y())));
        // The zoom is the one "Zoom Best" picks: the limiting axis keeps its 7 % margin.
        const auto fit = quill::FitBounds(*bounds, size.width() + quill::kZoomBestSlack,
                                          size.height() + quill::kZoomBestSlack);
        QVERIFY(fit);
        QCOMPARE(t.zoom, fit->zoom);
    }

    void camerasOutsideTheTrackAreSkipped() {
        Map map;
        map.Add(50);
        quill::Camera& camera = map.doc->m_cameras[map.doc->m_cameraCount++];
        camera.words[0] = 10;
        camera.words[1] = uint16_t(5 * 128);  // 5 units to the right
        camera.words[5] = 40;
        map.View(6, QPoint(20, 100));
        MapSwitches s = Only(&MapSwitches::cameras);
        QImage image = map.Paint(s);
        // One camera: both range lines come from its own range end.
        QVERIFY(Near(image, map.At(25, 2.5), QColor(0, 0, 100)));
        QVERIFY(Near(image, map.At(10, 1), QColor(200, 100, 200)) ||
                Near(image, map.At(10, 2), QColor(200, 100, 200)));

        // A position from the file past the laid-out units draws nothing.
        camera.words[0] = 0x3FFF;
        camera.words[5] = 0x3FFF;
        image = map.Paint(s);
        QVERIFY(!HasColour(image, QColor(0, 0, 100)));
        QVERIFY(!HasColour(image, QColor(200, 100, 200)));
    }

    void ribbonsFollowTheToggleSwitches() {
        Map map;
        // Two ribbon structures, each with a pair of arms; L1 ten units out.
        for (int i = 0; i < 2; ++i) {
            quill::TrackSector& s = map.Add(20);
            s.commandCount = 2;
            s.commands[0].code = 0xAF;  // arms at unit 0 of the sector, square to the road
            s.commands[0].args[1] = s.commands[0].args[2] = 16384;
            s.commands[1].code = 0xEE;
            s.commands[1].args[1] = 10 * 128;
        }
        map.View(5, QPoint(20, 150));
        MapSwitches s = Only(&MapSwitches::scenery);
        s.hiResScenery = s.loResScenery = false;

        QImage image = map.Paint(s);  // toggles noticed, no detail on: arms only
        QVERIFY(!HasColour(image, kRibbonL1));
        QVERIFY(HasColour(image, kSceneryArm));

        s.noticeToggleCommands = false;
        image = map.Paint(s);
        QVERIFY(Near(image, map.At(10, -10), kRibbonL1));  // between the two left arm ends
    }
};

QTEST_MAIN(TestTrackPainter)
#include "test_track_painter.moc"
