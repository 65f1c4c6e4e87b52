// The background picture: drawn under the map where its placement says, at
// any zoom, only its visible part; loaded when it is turned on or confirmed
// (a missing file reported then, never while painting); the dialog.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/track_layout.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "map/background_picture.h"
#include "map/track_painter.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/view/background_dialog.h"
#include "ui/view/track_view.h"

namespace cmd = quill::cmd;

namespace {

// A 40 x 20 picture whose every pixel has its own colour: red = x, green = y.
QImage TestPicture() {
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(100 + x, 100 + y, 7));
    return image;
}

struct Document {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    std::unique_ptr<quill::TrackLayout> layout = std::make_unique<quill::TrackLayout>();
    Document() {
        quill::fixtures::BuildSampleCircuit(*doc);
        layout->ComputeLayout(*doc);
    }
};

// The map with the picture alone (and the world border) drawn on white.
QImage Render(Document& d, const quill::BackgroundPicture& picture, const quill::MapTransform& t,
              QSize size) {
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::white);
    quill::MapSwitches switches;
    switches.trackSectors = false;
    switches.backgroundPicture = true;
    quill::TrackPainter painter(*d.doc, *d.layout, t, switches);
    const quill::BackgroundSettings settings = quill::BackgroundSettings::From(*d.doc);
    painter.SetBackgroundPainter([&](QPainter& p, const quill::MapTransform& mt, const QRect& visible) {
        picture.Paint(p, mt, visible, settings);
    });
    QPainter p(&target);
    painter.Paint(p, QRect(QPoint(0, 0), size));
    return target;
}

}  // namespace

class TestBackgroundPicture : public QObject {
    Q_OBJECT
private slots:
    void drawnWhereThePlacementSaysAtTwoZooms() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(TestPicture().save(file));
        quill::BackgroundPicture picture;
        QVERIFY(picture.Load(file));

        Document d;
        d.doc->m_backgroundX = 10;
        d.doc->m_backgroundY = -20;
        d.doc->m_backgroundPixels = 10;
        d.doc->m_backgroundMetres = 48.768;  // one track unit per pixel

        // Zoom 1: at its own size, top-left at the device point of (10, -20).
        QImage at1 =
            Render(d, picture, quill::MapTransform{1.0, 256.0, 256.0, QPoint(0, 0)}, QSize(512, 512));
        for (QPoint p : {QPoint(0, 0), QPoint(5, 7), QPoint(39, 19), QPoint(20, 10)})
            QCOMPARE(QColor(at1.pixel(266 + p.x(), 236 + p.y())), QColor(100 + p.x(), 100 + p.y(), 7));
        QCOMPARE(QColor(at1.pixel(265, 240)), QColor(Qt::white));
        QCOMPARE(QColor(at1.pixel(306, 240)), QColor(Qt::white));
        QCOMPARE(QColor(at1.pixel(270, 256)), QColor(Qt::white));

        // Zoom 2 on a scrolled view: each picture pixel covers 2 x 2.
        const quill::MapTransform t2{2.0, 512.0, 512.0, QPoint(400, 400)};
        QImage at2 = Render(d, picture, t2, QSize(300, 300));
        const QPoint corner(10 * 2 + 512 - 400, -20 * 2 + 512 - 400);  // (132, 72)
        for (QPoint p : {QPoint(0, 0), QPoint(5, 7), QPoint(39, 19)})
            for (QPoint sub : {QPoint(0, 0), QPoint(1, 1)})
                QCOMPARE(QColor(at2.pixel(corner + 2 * p + sub)), QColor(100 + p.x(), 100 + p.y(), 7));
        QCOMPARE(QColor(at2.pixel(corner + QPoint(80, 10))), QColor(Qt::white));

        // Scrolled so that the picture starts off-screen: the rest still lines up.
        const quill::MapTransform cut{2.0, 512.0, 512.0, QPoint(552, 472)};
        QImage part = Render(d, picture, cut, QSize(100, 100));
        // Device x of picture pixel 10 is 552 - 552 = 0; picture row 0 at y 72 - 72 = 0.
        QCOMPARE(QColor(part.pixel(0, 0)), QColor(110, 100, 7));
        QCOMPARE(QColor(part.pixel(59, 39)), QColor(139, 119, 7));
        QCOMPARE(QColor(part.pixel(60, 39)), QColor(Qt::white));

        // A scale of 0 pixels draws nothing (and does not divide by zero).
        d.doc->m_backgroundPixels = 0;
        QImage none =
            Render(d, picture, quill::MapTransform{1.0, 256.0, 256.0, QPoint(0, 0)}, QSize(512, 512));
        QCOMPARE(QColor(none.pixel(270, 240)), QColor(Qt::white));
    }

    void missingPictureReportedWhenTurnedOnNotWhilePainting() {
        quill::MemorySettingsStore settings;
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        quill::CQuillandrixDoc& doc = FilledByHand(*app.Document());
        quill::fixtures::BuildSampleCircuit(doc);
        CMainFrame& frame = *app.MainFrame();
        frame.resize(900, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        doc.m_backgroundPath = "/no/such/picture.bmp";
        frame.Action(cmd::kShowBackgroundPicture)->trigger();
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Bitmap not found!")});
        QCOMPARE(doc.m_showBackgroundPicture, 0);
        QVERIFY(!frame.Action(cmd::kShowBackgroundPicture)->isChecked());

        // Painting with the switch on and nothing loaded shows no message.
        doc.m_showBackgroundPicture = 1;
        frame.GetTrackView()->viewport()->repaint();
        QCOMPARE(prompts.messages.size(), 1);
    }

    void switchedOnAtTheLastSessionIsReportedAtStart() {
        quill::MemorySettingsStore settings;
        settings.SetInt("Settings", "But3", 1);  // the picture's switch was on
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        // The picture's path is not remembered: nothing can be drawn, and
        // the toolbar must not say otherwise.
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Bitmap not found!")});
        QCOMPARE(app.Document()->m_showBackgroundPicture, 0);
        QVERIFY(!app.MainFrame()->Action(cmd::kShowBackgroundPicture)->isChecked());
    }

    void dialogKeepsTypedNumbersOverBrowseAndLoadsOnOk() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.jpg"));
        QVERIFY(TestPicture().save(file, "JPG"));

        quill::MemorySettingsStore settings;
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        quill::CQuillandrixDoc& doc = FilledByHand(*app.Document());
        quill::fixtures::BuildSampleCircuit(doc);
        CMainFrame& frame = *app.MainFrame();
        doc.m_showBackgroundPicture = 1;

        prompts.openChoices = {file};
        bool shownRight = false;
        prompts.onDialog = [&](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CBackgroundDialog&>(dialog);
            if (d.windowTitle() != QStringLiteral("Background picture")) return false;
            d.NumberEdit(quill::BackgroundNumber::Pixels)->selectAll();
            QTest::keyClicks(d.NumberEdit(quill::BackgroundNumber::Pixels), QStringLiteral("20"));
            d.BrowseButton()->click();
            d.CentreBox()->click();
            shownRight = d.PathEdit()->text() == file &&
                         d.NumberEdit(quill::BackgroundNumber::Pixels)->text() == QStringLiteral("20") &&
                         d.NumberEdit(quill::BackgroundNumber::PosX)->isHidden() &&
                         d.StretchBox()->isHidden() &&
                         !d.NumberEdit(quill::BackgroundNumber::Metres)->isHidden();
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
        frame.Action(cmd::kBackgroundPicture)->trigger();
        QVERIFY(shownRight);
        QCOMPARE(doc.m_backgroundPath, file.toStdString());
        QCOMPARE(doc.m_backgroundPixels, 20.0);
        QCOMPARE(doc.m_backgroundCentre, 1);
        QVERIFY(frame.GetTrackView()->Background().IsLoaded());
        QVERIFY(!doc.IsModified());  // the picture is not part of the track file
        QVERIFY(prompts.messages.isEmpty());

        // Confirming a file that cannot be read says so and turns the switch off.
        prompts.onDialog = [](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CBackgroundDialog&>(dialog);
            d.PathEdit()->selectAll();
            QTest::keyClicks(d.PathEdit(), QStringLiteral("/no/such.png"));
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
        frame.Action(cmd::kBackgroundPicture)->trigger();
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Bitmap not found!")});
        QCOMPARE(doc.m_showBackgroundPicture, 0);
    }
};

QTEST_MAIN(TestBackgroundPicture)
#include "test_background_picture.moc"
