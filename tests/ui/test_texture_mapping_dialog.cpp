// The texture mapping editors on the sample circuit and its game directory:
// each code opens its own editor through the program's registry, the titles
// and the location-code list, the "ID" button picking a texture in the
// "Textures" list, and the stored id saved, read back and undone.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/sample_game_dir.h"
#include "test_launch.h"
#include "ui/commands/command_editing.h"
#include "ui/commands/texture_mapping_dialog.h"
#include "ui/textures/textures_dialog.h"

using quill::CommandRef;
using quill::CTexturesDialog;
using quill::SectorList;

namespace {

// The sample circuit with a texture mapping (0xE9, texture 51) and a jip
// (0xE8) on track sector 1 and a default texture (0xC8) on pit sector 1.
struct Sample {
    // The temporary directory holds both sample.dat and the gp3 game directory, and it is removed
    // when the Sample is destroyed; it must stay declared before path, which is initialised from
    // it.
    QTemporaryDir dir;
    quill::MemorySettingsStore settings;
    // settings is declared first because the document is constructed with a reference to it.
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    std::string path = dir.filePath("sample.dat").toStdString();
    // The third number is the command's position in the sector: Insert always puts its command in
    // front, so 0xE8, inserted first, is pushed to position 1 by 0xE9 and the mapping ends up at
    // 0.
    const CommandRef mapping{SectorList::Track, 1, 0};
    const CommandRef jip{SectorList::Track, 1, 1};
    const CommandRef standard{SectorList::Pit, 1, 0};
    // Stays false unless the save, the game directory write and the reopen all succeed; each test
    // checks it before doing anything else.
    bool ok = false;

    Sample() {
        quill::fixtures::BuildSampleCircuit(*doc);
        // Argument lists fill args from index 0; the editor's ArgumentField(n) shows args[n - 1],
        // so the 51 in 0xE9's fourth slot is the texture id the tests see in field 4.
        Insert(doc->m_trackSectors[1], 0xE8, {4, 10, 2, 52, 0, 0, 0, 1, 0, 0});
        Insert(doc->m_trackSectors[1], 0xE9, {0, 15, 16, 51, 1, 16, 0, 3, 40, 0});
        Insert(doc->m_pitSectors[1], 0xC8, {0, 8, 16, 61, 1, 16, 0, 3});
        // The && chain stops at the first failure, so a failed save never writes the game
        // directory. Reopening means the tests start from the saved file with the document
        // unmodified.
        ok = doc->OnSaveDocument(path).ok &&
             quill::fixtures::WriteSampleGameDirectory(dir.filePath("gp3").toStdString(), *doc) &&
             doc->OnOpenDocument(path).ok;
        // Assigned after OnOpenDocument, so whatever the reopen leaves in this field is replaced
        // by the fixture's own directory.
        doc->m_gp3Directory = dir.filePath("gp3").toStdString() + "/";
    }
    // Inserts before the sector's first command.
    static void Insert(quill::TrackSector& sector, uint8_t code, std::initializer_list<uint16_t> args) {
        // Copies from the end downwards so each command is moved before its slot is overwritten;
        // with two commands, commands[2] gets [1], then [1] gets [0].
        for (int i = sector.commandCount; i > 0; --i) sector.commands[i] = sector.commands[i - 1];
        ++sector.commandCount;
        // Resetting the slot clears every field the shifted command left there, so arguments
        // beyond the given list are zero.
        sector.commands[0] = quill::TrackCommand{};
        sector.commands[0].code = code;
        int n = 0;
        for (uint16_t a : args) sector.commands[0].args[n++] = a;
    }
    // Looks the command up afresh on every call, so after a save, reopen or undo it reads the
    // document's current state.
    const quill::TrackCommand& Command(const CommandRef& ref) const { return *quill::FindCommand(*doc, ref); }
};

// Picks the texture of `id` in the list, as a user clicks it, and confirms;
// `shownFirst` gets the id of the row the list opened with.
bool PickTexture(CTexturesDialog& dialog, int id, QString* shownFirst = nullptr) {
    dialog.show();
    // Waits up to 10 s for the jam files to load; if loading never finishes, the pick counts as
    // failed.
    if (!QTest::qWaitFor([&] { return !dialog.Loading(); }, 10000)) return false;
    QTreeWidget* list = dialog.List();
    // Read before any click, so it records the row preselected for the id the chooser was opened
    // with.
    if (shownFirst && !list->selectedItems().isEmpty()) *shownFirst = list->selectedItems().front()->text(0);
    // Exact match on the id column, so asking for 9 does not find 93.
    const QList<QTreeWidgetItem*> rows = list->findItems(QString::number(id), Qt::MatchExactly, 0);
    if (rows.isEmpty()) return false;
    // The row must be inside the viewport, or the click at its rect's centre would miss it.
    list->scrollToItem(rows.back());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.back()).center());
    // Accepting straight away makes the chooser's result Accepted, and the callback returns that
    // to whoever opened it.
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

}  // namespace

class TestTextureMappingDialog : public QObject {
    Q_OBJECT
private slots:
    // OpenCommand hands the editor to prompts.onDialog; the editor's texture button then opens the
    // chooser, which comes back through the same callback as a CTexturesDialog.
    void idButtonTakesTheChosenTextureIntoArgumentFour() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        QString title;
        QString chooserOpenedOn;
        prompts.onDialog = [&](QDialog& d) {
            // Only the chooser casts to CTexturesDialog; every other dialog reaching this callback
            // is taken to be the editor.
            if (auto* textures = qobject_cast<CTexturesDialog*>(&d))
                return PickTexture(*textures, 93, &chooserOpenedOn);
            auto& editor = static_cast<CTextureMappingDialog&>(d);
            title = editor.windowTitle();
            QTest::mouseClick(editor.TextureButton(), Qt::LeftButton);
            // Returning without pressing OK cancels the editor, so the checks below then fail on
            // the unchanged id.
            if (editor.ArgumentField(4)->text() != "93") return false;
            QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
            return editor.result() == int(quill::CommandEditorResult::Ok);
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);
        QCOMPARE(title, QString("Texture mapping"));
        QCOMPARE(chooserOpenedOn, QString("51"));  // the command's texture
        QCOMPARE(int(sample.Command(sample.mapping).args[3]), 93);
        QCOMPARE(int(sample.Command(sample.mapping).args[1]), 15);  // the other arguments as they were
        QVERIFY(sample.doc->IsModified());
        QCOMPARE(sample.doc->UndoName(), std::string("Texture mapping"));
        QVERIFY(prompts.messages.isEmpty());

        // A save and reopen round trip shows that 93 is written to the file, not just held in
        // memory.
        QVERIFY(sample.doc->OnSaveDocument(sample.path).ok);
        QVERIFY(sample.doc->OnOpenDocument(sample.path).ok);
        QCOMPARE(int(sample.Command(sample.mapping).args[3]), 93);

        // Once more on the reopened track, then undo.
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);  // 93 again: nothing changes
        // Reopening clears the history, and OK with the id unchanged adds no step, so there is
        // nothing to undo.
        QVERIFY(!sample.doc->CanUndo());
        prompts.onDialog = [&](QDialog& d) {
            if (auto* textures = qobject_cast<CTexturesDialog*>(&d)) return PickTexture(*textures, 2);
            auto& editor = static_cast<CTextureMappingDialog&>(d);
            QTest::mouseClick(editor.TextureButton(), Qt::LeftButton);
            QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
            return true;
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);
        QCOMPARE(int(sample.Command(sample.mapping).args[3]), 2);
        // The undo goes back to 93, the value last saved, so the document counts as unmodified
        // again.
        sample.doc->Undo();
        QCOMPARE(int(sample.Command(sample.mapping).args[3]), 93);
        QVERIFY(!sample.doc->IsModified());
    }

    void cancellingTheChooserKeepsTheId() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        bool loaded = false;
        QString afterChooser;
        prompts.onDialog = [&](QDialog& d) {
            if (auto* textures = qobject_cast<CTexturesDialog*>(&d)) {
                textures->show();
                // The result is kept and verified after OpenCommand returns, because QVERIFY's
                // failure path is a plain return and cannot be used inside a lambda that returns
                // bool.
                loaded = QTest::qWaitFor([&] { return !textures->Loading(); }, 10000);
                return false;  // Cancel
            }
            auto& editor = static_cast<CTextureMappingDialog&>(d);
            QTest::mouseClick(editor.TextureButton(), Qt::LeftButton);
            // Read after the cancelled chooser has closed, to show the field still holds the
            // command's own id.
            afterChooser = editor.ArgumentField(4)->text();
            QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
            return true;
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);
        QVERIFY(loaded);
        QCOMPARE(afterChooser, QString("51"));
        QCOMPARE(int(sample.Command(sample.mapping).args[3]), 51);
        QVERIFY(!sample.doc->IsModified());  // OK with nothing changed is no step
    }

    void locationListFollowsTheCode() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        // Swapped before each OpenCommand so one callback can check a different editor each time;
        // the callback always returns false, so no editor is ever confirmed.
        std::function<void(CTextureMappingDialog&)> check;
        prompts.onDialog = [&](QDialog& d) {
            check(static_cast<CTextureMappingDialog&>(d));
            return false;
        };

        // 0xE9 with argument 2 = 15: the list has its 28 entries and none chosen.
        check = [](CTextureMappingDialog& editor) {
            QComboBox* list = editor.LocationList();
            QVERIFY(list->isEnabled());
            QCOMPARE(list->count(), 28);
            // 15 is none of the list's codes, so nothing is selected.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->itemText(24), QString("37: right verge (see sketch; if width > 11)"));
            QCOMPARE(editor.DescriptionField(4)->text(), QString("Texture id"));
            QVERIFY(editor.DescriptionField(8)->text().contains(QChar(0xB0)));  // the degree sign
            QVERIFY(!editor.findChild<QLineEdit*>("arg11"));
            emit list->activated(26);  // as a user's choice
            // List positions are not codes: entry 24 is code 37 and entry 26 writes 39 into
            // argument 2.
            QCOMPARE(editor.ArgumentField(2)->text(), QString("39"));
            QCOMPARE(list->currentIndex(), 26);
            editor.ArgumentField(2)->selectAll();
            QTest::keyClicks(editor.ArgumentField(2), "5");  // typed: the list follows
            // Typing 5 into argument 2 moves the list to entry 3, the entry for code 5.
            QCOMPARE(list->currentIndex(), 3);
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);

        check = [](CTextureMappingDialog& editor) {
            QCOMPARE(editor.windowTitle(), QString("Map Jip/Jam onto track surface"));
            // For 0xE8 the location list is switched off and left empty, while argument 2 still
            // shows the stored 10.
            QVERIFY(!editor.LocationList()->isEnabled());
            QCOMPARE(editor.LocationList()->count(), 0);
            QCOMPARE(editor.ArgumentField(2)->text(), QString("10"));
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.jip);

        check = [](CTextureMappingDialog& editor) {
            QCOMPARE(editor.windowTitle(), QString("Default texture"));
            QVERIFY(editor.findChild<QLineEdit*>("arg8"));
            QVERIFY(!editor.findChild<QLineEdit*>("arg9"));
            QCOMPARE(editor.LocationList()->currentIndex(), 4);  // 8: "right verge (if width <= 11)"
            QCOMPARE(editor.ArgumentField(4)->text(), QString("61"));
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.standard);
        // Three editors were opened and each one cancelled, so the document is unchanged.
        QVERIFY(!sample.doc->IsModified());
    }

    // A pick from the location list or the chooser while another field does
    // not read: the list and argument 2 agree, the field keeps its text, OK
    // names it, and once mended OK stores the code the list showed.
    void aFieldThatDoesNotReadStaysWhileTheListAndChooserSetTheirs() {
        Sample sample;
        QVERIFY(sample.ok);
        FakePrompts prompts;
        int choosers = 0;
        QStringList seen;
        prompts.onDialog = [&](QDialog& d) {
            if (auto* chooser = qobject_cast<CTexturesDialog*>(&d)) {
                ++choosers;
                return PickTexture(*chooser, 93);
            }
            auto& editor = static_cast<CTextureMappingDialog&>(d);
            editor.show();
            editor.ArgumentField(5)->selectAll();
            // 70000 is above 65535, so field 5 no longer reads as a valid number before the list
            // and chooser are used.
            QTest::keyClicks(editor.ArgumentField(5), "70000");
            emit editor.LocationList()->activated(26);
            QTest::mouseClick(editor.TextureButton(), Qt::LeftButton);
            // Recorded after the list pick and the chooser: argument 2 and the list agree on 39
            // and entry 26, the chooser's 93 is in field 4, and the bad text in field 5 is left as
            // typed.
            seen << editor.ArgumentField(2)->text() << QString::number(editor.LocationList()->currentIndex())
                 << editor.ArgumentField(4)->text() << editor.ArgumentField(5)->text();
            QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
            // The first OK must keep the editor open and report the bad field; if it closed
            // instead, the callback fails.
            if (!editor.isVisible()) return false;
            editor.ArgumentField(5)->selectAll();
            QTest::keyClicks(editor.ArgumentField(5), "7");
            QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
            // Succeeds only if this second OK, with the field mended, closes the editor.
            return !editor.isVisible();
        };
        quill::OpenCommand(TestLaunch(*sample.doc, prompts), sample.mapping);
        QCOMPARE(choosers, 1);
        QCOMPARE(seen, (QStringList{"39", "26", "93", "70000"}));
        // Exactly one message, from the first OK only.
        QCOMPARE(prompts.messages, QStringList{"Please enter an integer between 0 and 65535."});
        const quill::TrackCommand& stored = sample.Command(sample.mapping);
        // args[1] is argument 2, so the 39 chosen in the list is stored even though it was set
        // while field 5 was invalid.
        QCOMPARE(int(stored.args[1]), 39);
        QCOMPARE(int(stored.args[3]), 93);
        QCOMPARE(int(stored.args[4]), 7);
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot as
// a test.
QTEST_MAIN(TestTextureMappingDialog)
#include "test_texture_mapping_dialog.moc"
