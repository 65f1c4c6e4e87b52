// The "Textures" dialog on the sample circuit and its sample game directory:
// loading with its title and progress, the preview against what
// `quill texture` writes, choose mode, the jam type switch, Enter, and a
// wrong game directory.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/textures/jam_loader.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/sample_game_dir.h"
#include "test_launch.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/textures/texture_preview.h"
#include "ui/textures/textures_dialog.h"

using quill::CTexturesDialog;

namespace {

const QString kQuill = QStringLiteral(QUILL_BINARY_DIR "/src/cli/quill");

// The sample circuit saved with its game directory beside it, opened in a
// document that points at that directory.
struct Sample {
    QTemporaryDir dir;
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    QString path = dir.filePath("sample.dat");
    QString gp3 = dir.filePath("gp3");
    bool ok = false;

    Sample() {
        quill::fixtures::BuildSampleCircuit(*doc);
        ok = doc->OnSaveDocument(path.toStdString()).ok &&
             quill::fixtures::WriteSampleGameDirectory(gp3.toStdString(), *doc) &&
             doc->OnOpenDocument(path.toStdString()).ok;
        doc->m_gp3Directory = gp3.toStdString() + "/";
    }
};

// Shows the dialog and waits until its textures are loaded.
bool ShowLoaded(CTexturesDialog& dialog) {
    dialog.show();
    return QTest::qWaitFor([&] { return !dialog.Loading(); }, 10000);
}

// What `quill texture` writes for the id, palette and form.
QImage QuillTexture(const Sample& sample, int id, int palette, bool hardware) {
    const QString out = sample.dir.filePath(QString("t%1_%2_%3.png").arg(id).arg(palette).arg(hardware));
    QStringList args = {"texture", sample.path, QString::number(id), "--gp3", sample.gp3, "-o", out};
    if (hardware)
        args << "--hardware";
    else
        args << "--palette" << QString::number(palette);
    QProcess quill;
    quill.start(kQuill, args);
    if (!quill.waitForFinished(30000) || quill.exitCode() != 0) return {};
    return QImage(out);
}

// The preview as the screen shows it must be the texture, each texel a
// zoom x zoom square from the top-left corner, on white.
bool ShowsTexture(const QImage& shown, const QImage& texture, int zoom) {
    if (shown.size() != QSize(quill::CTexturePreview::kWidth, quill::CTexturePreview::kHeight)) return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside = x < texture.width() * zoom && y < texture.height() * zoom;
            const QRgb want = inside ? texture.pixel(x / zoom, y / zoom) : qRgb(255, 255, 255);
            if (shown.pixel(x, y) != want) {
                qWarning("pixel %d,%d: %08x, not %08x", x, y, shown.pixel(x, y), want);
                return false;
            }
        }
    return true;
}

}  // namespace

class TestTexturesDialog : public QObject {
    Q_OBJECT
private slots:
    void loadsWithItsTitleThenListsEveryTexture() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        TestLaunch launch(*sample.doc, prompts);
        CTexturesDialog dialog(launch, std::nullopt);
        QCOMPARE(dialog.windowTitle(), QString("Loading all jamfiles... please wait"));
        QVERIFY(dialog.Loading());
        QVERIFY(!dialog.List()->isEnabled());
        QVERIFY(ShowLoaded(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Textures"));
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(dialog.Progress()->isHidden());
        QVERIFY(dialog.List()->isEnabled());
        QCOMPARE(dialog.List()->headerItem()->text(0), QString("Id"));
        QCOMPARE(dialog.List()->headerItem()->text(1), QString("JamFile"));
        QCOMPARE(dialog.List()->columnWidth(0), 60);
        QVERIFY(dialog.List()->columnWidth(1) >= 180);  // wider where the paths need it
        QCOMPARE(dialog.List()->topLevelItemCount(), sample.doc->m_textures.SoftwareCount());
        QCOMPARE(dialog.List()->topLevelItem(0)->text(0), QString("1"));
        QCOMPARE(dialog.List()->topLevelItem(0)->text(1), QString("gp3jams\\genjam\\clines1.jam"));
        QVERIFY(dialog.List()->selectedItems().isEmpty());  // browse mode
        QVERIFY(dialog.SizeField()->text().isEmpty());
        QVERIFY(ShowsTexture(dialog.Preview()->grab().toImage(), QImage(), 1));
        QVERIFY(dialog.AutoZoomBox()->isChecked());
        QVERIFY(dialog.PaletteButton(0)->isChecked() && dialog.SoftwareButton()->isChecked());

        // Loaded once: the next dialog starts with the list.
        CTexturesDialog again(launch, std::nullopt);
        QVERIFY(!again.Loading());
        QCOMPARE(again.windowTitle(), QString("Textures"));
    }

    // The kerb of track file 0 (id 51, 64 x 16) recolours its stripes in
    // each palette; the board (id 53, 128 x 32) shows the hardware form.
    void previewEqualsWhatTheToolWrites() {
        Sample sample;
        QVERIFY(sample.ok);
        QVERIFY(QFile::exists(kQuill));
        FakePrompts prompts;
        for (int id : {51, 53}) {
            TestLaunch launch(*sample.doc, prompts);
            CTexturesDialog dialog(launch, uint16_t(id));
            QVERIFY(ShowLoaded(dialog));
            for (int palette = 0; palette < 4; ++palette) {
                QTest::mouseClick(dialog.PaletteButton(palette), Qt::LeftButton);
                const QImage tool = QuillTexture(sample, id, palette, false);
                QVERIFY(!tool.isNull());
                QCOMPARE(dialog.SizeField()->text(), QString("%1 x %2").arg(tool.width()).arg(tool.height()));
                // AutoZoom: as large as fits (300 / 64 = 4, 300 / 128 = 2); off: 1.
                QVERIFY(ShowsTexture(dialog.Preview()->grab().toImage(), tool, 300 / tool.width()));
                QTest::mouseClick(dialog.AutoZoomBox(), Qt::LeftButton);
                QVERIFY(ShowsTexture(dialog.Preview()->grab().toImage(), tool, 1));
                QTest::mouseClick(dialog.AutoZoomBox(), Qt::LeftButton);
            }
            QTest::mouseClick(dialog.HardwareButton(), Qt::LeftButton);
            QCOMPARE(dialog.List()->topLevelItemCount(), sample.doc->m_textures.HardwareCount());
            QCOMPARE(dialog.List()->selectedItems().value(0)->text(0), QString::number(id));
            QCOMPARE(dialog.List()->selectedItems().value(0)->text(1).left(9), QString("gp3jamsH\\"));
            const QImage hardware = QuillTexture(sample, id, 0, true);
            QVERIFY(!hardware.isNull());
            QVERIFY(ShowsTexture(dialog.Preview()->grab().toImage(), hardware, 300 / hardware.width()));
            // The palette does not change a hardware texture.
            QTest::mouseClick(dialog.PaletteButton(2), Qt::LeftButton);
            QVERIFY(ShowsTexture(dialog.Preview()->grab().toImage(), hardware, 300 / hardware.width()));
        }
        QVERIFY(prompts.messages.isEmpty());
    }

    void chooseModeSelectsShowsAndReturnsTheConfirmedId() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        // The last id of the list, so it has to be scrolled to.
        const int last = 4 + 10 * (5 + sample.doc->m_jamCount - 1);
        TestLaunch launch(*sample.doc, prompts);
        CTexturesDialog dialog(launch, uint16_t(last));
        QVERIFY(ShowLoaded(dialog));
        QTreeWidget* list = dialog.List();
        QCOMPARE(list->selectedItems().size(), 1);
        QTreeWidgetItem* row = list->selectedItems().front();
        QCOMPARE(row->text(0), QString::number(last));
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(row)));
        QVERIFY(!dialog.SizeField()->text().isEmpty());

        // Enter neither closes the dialog nor presses OK.
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);

        // A click on another row previews it and becomes the answer.
        QTreeWidgetItem* first = list->topLevelItem(2);
        list->scrollToItem(first);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(first).center());
        QCOMPARE(dialog.SizeField()->text(), QString("128 x 32"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ChosenId(), std::optional<uint16_t>(3));
    }

    void chooseWithAnUnknownIdConfirmsNothing() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        int shown = 0;
        prompts.onDialog = [&](QDialog& d) {
            auto& dialog = static_cast<CTexturesDialog&>(d);
            if (!ShowLoaded(dialog)) return false;
            ++shown;
            if (!dialog.List()->selectedItems().isEmpty()) return false;
            dialog.accept();  // OK with no row selected
            return dialog.result() == QDialog::Accepted;
        };
        QCOMPARE(CTexturesDialog::Choose(TestLaunch(*sample.doc, prompts), 9999), std::nullopt);
        QCOMPARE(shown, 1);
    }

    void wrongGameDirectoryIsSaidOnceAndCloses() {
        Sample sample;
        QVERIFY(sample.ok);
        sample.doc->m_gp3Directory = sample.dir.filePath("nowhere").toStdString() + "/";
        FakePrompts prompts;
        prompts.onDialog = [](QDialog& d) {
            d.show();
            return QTest::qWaitFor([&] { return !d.isVisible(); }, 10000) && d.result() == QDialog::Accepted;
        };
        QCOMPARE(CTexturesDialog::Choose(TestLaunch(*sample.doc, prompts), 51), std::nullopt);
        // The fixed text, then the directory that holds no jam file.
        QCOMPARE(prompts.messages, QStringList{QString::fromStdString(
                                       quill::GameDirectoryWrongMessage(sample.doc->m_gp3Directory))});
        QVERIFY(prompts.messages[0].startsWith(quill::kGp3DirectoryWrongMessage));
        QVERIFY(prompts.messages[0].contains(sample.dir.filePath("nowhere")));
        QVERIFY(!sample.doc->m_jamsLoaded);
    }

    // Every jam file of the track missing: one message with their count and
    // the game directory, not one box per file and form.
    void missingJamFilesAreSaidInOneMessage() {
        Sample sample;
        QVERIFY(sample.ok);
        const int count = sample.doc->m_jamCount;
        QVERIFY(count > 1);
        for (int k = 0; k < count; ++k) sample.doc->m_jamFiles[k][9] = 'X';  // renamed away under its folder
        FakePrompts prompts;
        prompts.onDialog = [](QDialog& d) {
            if (!ShowLoaded(static_cast<CTexturesDialog&>(d))) return false;
            d.reject();
            return false;
        };
        CTexturesDialog::Browse(TestLaunch(*sample.doc, prompts));
        QCOMPARE(prompts.messages, QStringList{QString::fromStdString(quill::MissingJamFilesMessage(
                                       size_t(count), sample.doc->m_gp3Directory))});
        QCOMPARE(int(sample.doc->m_textures.MissingFiles().size()), count);
    }

    void jamMenuOpensTheBrowser() {
        Sample sample;
        QVERIFY(sample.ok);
        quill::MemorySettingsStore settings;
        settings.SetText("Settings", "Gp3Loc", sample.gp3.toStdString() + "/");
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({QString(), sample.path, QString()}));
        QAction* item = app.MainFrame()->Action(quill::cmd::kTexturePreview);
        QVERIFY(item->isEnabled());
        int rows = -1;
        prompts.onDialog = [&](QDialog& d) {
            auto* dialog = qobject_cast<CTexturesDialog*>(&d);
            if (!dialog || !ShowLoaded(*dialog)) return false;
            rows = dialog->List()->topLevelItemCount();
            dialog->reject();
            return false;
        };
        item->trigger();
        QCOMPARE(rows, 4 * (5 + sample.doc->m_jamCount));
        QVERIFY(!app.Document()->IsModified());
    }
};

QTEST_MAIN(TestTexturesDialog)
#include "test_textures_dialog.moc"
