// File > Print and Print Preview: the map on a page at the map window's zoom
// or fitted to the page, through the printer dialogs.
#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "map/map_render.h"
#include "map/zoom.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/print_setup.h"
#include "ui/app/quillandrix_app.h"
#include "ui/view/track_view.h"

namespace cmd = quill::cmd;

// Checks the page transforms with worked numbers, then drives File > Print and Print Preview
// through the fake prompts, with the printed output written as a PDF into a temporary folder.
class TestMapPrinting : public QObject {
    Q_OBJECT
private slots:
    void sameScaleKeepsTheViewsCentreAndScale() {
        quill::MapTransform view;
        view.zoom = 2.0;
        view.originX = view.originY = quill::ScrollExtentFor(2.0) * 0.5;
        view.scroll = QPoint(300, 420);
        const QSize viewSize(400, 300);
        // This is the world point at the view's centre: the view pixel (200, 150) plus the scroll
        // gives (500, 570), less the origin and divided by zoom 2, and the page transform must put
        // that same point at the page centre.
        const quill::LayoutPoint centre{(200 + 300 - view.originX) / 2.0, (150 + 420 - view.originY) / 2.0};
        const quill::MapTransform page = quill::SameScaleTransform(view, viewSize, QSize(1000, 1400), 3.0);
        // The page zoom is the view zoom times the factor passed, 2 × 3 = 6.
        QCOMPARE(page.zoom, 6.0);
        QVERIFY((page.Map(centre) - QPoint(500, 700)).manhattanLength() <= 1);
        // A world unit covers three times the pixels it covers in the view.
        const quill::LayoutPoint right{centre.x + 10, centre.y};
        // Ten world units to the right move 10 × 6 = 60 page pixels, allowing one pixel for
        // rounding.
        QVERIFY(std::abs(page.Map(right).x() - page.Map(centre).x() - 60) <= 1);
    }

    void printAndPreviewDrawTheMap() {
        quill::MemorySettingsStore settings;
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        quill::fixtures::BuildSampleCircuit(FilledByHand(*app.Document()));
        // Called after filling the document by hand, so the track is laid out again before
        // anything is drawn.
        FilledByHand(*app.Document()).OnTrackDataReplaced();
        CMainFrame& frame = *app.MainFrame();
        frame.resize(900, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.Action(cmd::kFilePrint)->isEnabled());
        QVERIFY(frame.Action(cmd::kFilePrintPreview)->isEnabled());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
        // The shared printer writes to a PDF file, so each print can be checked by the file it
        // leaves.
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setOutputFileName(pdf);
        for (bool fit : {true, false}) {
            // Removing the file first stops a file left by the previous pass from passing the size
            // check.
            QFile::remove(pdf);
            prompts.questions.clear();
            // The one yes/no answer goes to the fit question, so one pass prints fitted to the
            // page and the other at the window's zoom.
            prompts.yesNoAnswers = {fit};
            bool printDialog = false;
            // Answers true only for the print dialog and records whether the dialog asked was that
            // one.
            prompts.onDialog = [&printDialog](QDialog& dialog) {
                printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
                return printDialog;
            };
            frame.Action(cmd::kFilePrint)->trigger();
            QVERIFY(printDialog);
            QVERIFY(
                prompts.questions.value(0).startsWith(QStringLiteral("Fit the whole circuit to the page?")));
            QVERIFY(QFileInfo(pdf).size() > 1000);
        }

        // The preview asks for the page and shows it.
        prompts.yesNoAnswers = {true};
        int pagesAsked = 0;
        // Counts the preview's page requests; the short wait gives the preview time to ask for the
        // page before it is closed.
        prompts.onDialog = [&pagesAsked](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            if (!preview) return false;
            QObject::connect(preview, &QPrintPreviewDialog::paintRequested, [&pagesAsked] { ++pagesAsked; });
            preview->show();
            QTest::qWait(50);
            preview->close();
            return false;
        };
        frame.Action(cmd::kFilePrintPreview)->trigger();
        QVERIFY(pagesAsked >= 1);
    }

    void fittedPageHoldsTheWholeCircuit() {
        quill::MemorySettingsStore settings;
        quill::CQuillandrixDoc doc(settings);
        quill::fixtures::BuildSampleCircuit(doc);
        doc.OnTrackDataReplaced();
        const QSize page(2000, 2800);
        // On a 2000 × 2800 page, the best fit of the laid-out track must put both corners of its
        // bounds inside the page.
        const quill::MapTransform t = quill::BestFitTransform(doc.Layout(), page);
        const auto bounds = quill::LaidOutBounds(doc.Layout());
        QVERIFY(bounds);
        const QRect shown(QPoint(0, 0), page);
        QVERIFY(shown.contains(t.Map({bounds->minX, bounds->minY})));
        QVERIFY(shown.contains(t.Map({bounds->maxX, bounds->maxY})));
    }
};

QTEST_MAIN(TestMapPrinting)
#include "test_map_printing.moc"
