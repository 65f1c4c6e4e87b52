// The Track Setup menu's dialogs and the object rows' editors on the sample
// circuit: each opened from its menu item (or row), a value changed, OK; the
// change is one undoable step, and undoing it gives back the saved bytes.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_writer.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "test_launch.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/document/cc_line_config_dialog.h"
#include "ui/document/document_dialogs.h"
#include "ui/document/info_dialog.h"
#include "ui/document/magic_data_dialog.h"
#include "ui/document/object_setup_dialog.h"
#include "ui/document/object_shaping_dialog.h"
#include "ui/document/track_config_dialog.h"
#include "ui/panes/left_form.h"
#include "ui/shared/spin_box.h"
#include "ui/textures/palette_picker_dialog.h"

namespace cmd = quill::cmd;
using quill::TrackConfigField;

namespace {

// A fixed history key makes two BuildTrackFileCopy calls comparable byte for byte.
constexpr quill::HistoryKey kKey = {0x01, 0x00, 0x00, 0x00};

// The sample circuit saved by the editor's writer, opened in a fresh editor.
struct SampleEditor {
    // Declared first, so the temporary directory and its files outlive the app, which is destroyed
    // earlier in reverse member order.
    QTemporaryDir dir;
    quill::MemorySettingsStore settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app;
    QString path;

    SampleEditor() {
        path = dir.filePath(QStringLiteral("sample.dat"));
        {
            quill::MemorySettingsStore scratchSettings;
            auto scratch = std::make_unique<quill::CQuillandrixDoc>(scratchSettings);
            quill::fixtures::BuildSampleCircuit(*scratch);
            // Without the written file there is no editor to test, so the run stops here.
            if (!scratch->OnSaveDocument(path.toStdString()).ok) qFatal("cannot write the sample");
        }
        app = std::make_unique<CQuillandrixApp>(settings, &prompts);
        StartOptions options;
        options.file = path;
        if (!app->InitInstance(options)) qFatal("the editor did not start");
    }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    CMainFrame& Frame() { return *app->MainFrame(); }
    // What a save would write now (with a fixed history key), the document
    // left as it is.
    std::vector<uint8_t> Bytes() { return quill::BuildTrackFileCopy(Doc(), kKey); }
};

// Runs the next dialog with `change`, then presses OK; true when it closed.
template <class Dialog>
void OnNextDialog(FakePrompts& prompts, std::function<void(Dialog&)> change) {
    // change is captured by copy because the std::function parameter ends when OnNextDialog
    // returns.
    prompts.onDialog = [change](QDialog& dialog) -> bool {
        auto* typed = qobject_cast<Dialog*>(&dialog);
        // A dialog of any other type is cancelled untouched.
        if (!typed) return false;
        change(*typed);
        // accept() can be refused by the dialog's own checks, so result() tells whether it really
        // closed.
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
}

// Replaces the edit's text as typing would (characters past ASCII included).
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (QChar c : text) {
        // ASCII goes through keyClick. Other characters are sent as Key_unknown carrying the
        // character as text, which the line edit inserts.
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

class TestDocumentDialogs : public QObject {
    Q_OBJECT

    // Opens the dialog of `command`, changes a value, OK; then checks the
    // step, and that Undo gives back the bytes from before.
    template <class Dialog>
    void EditAndUndo(SampleEditor& editor, int command, const char* stepName,
                     std::function<void(Dialog&)> change) {
        // Taken before the action runs, so the comparison after Undo covers the whole edit.
        const std::vector<uint8_t> before = editor.Bytes();
        // A disabled action would not run at all, so the test checks this first.
        QVERIFY(editor.Frame().Action(command)->isEnabled());
        OnNextDialog<Dialog>(editor.prompts, change);
        editor.Frame().Action(command)->trigger();
        QVERIFY(editor.Doc().IsModified());
        QCOMPARE(editor.Doc().UndoName(), std::string(stepName));
        QVERIFY(editor.Bytes() != before);
        // One Undo must empty the stack and give back exactly the earlier bytes.
        editor.Doc().Undo();
        QVERIFY(!editor.Doc().CanUndo());
        QVERIFY(editor.Bytes() == before);
    }

private slots:
    void gp3Info() {
        SampleEditor editor;
        EditAndUndo<quill::CInfoDialog>(editor, cmd::kGp3Info, "GP3 Info", [](quill::CInfoDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("GP3Info"));
            QCOMPARE(d.SlotEdit()->accessibleName(), QStringLiteral("Preferred Slot:"));
            QStringList labels;
            for (const QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
            QVERIFY(labels.contains(QStringLiteral("Preferred Slot:")));
            // The é checks that characters past ASCII reach the file's text and can be undone.
            Type(d.TextEdit(quill::InfoField::Name), QStringLiteral("Quillandrix Park \u00e9"));
            Type(d.LapsEdit(), QStringLiteral("61"));
        });
        // The texts the file cannot hold are refused, and the dialog stays.
        bool stayed = false;
        editor.prompts.onDialog = [&stayed](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CInfoDialog&>(dialog);
            // The first OK is refused for the '|'. The second is refused for laps -1 even though
            // the country is mended, giving two messages in that order.
            Type(d.TextEdit(quill::InfoField::Country), QStringLiteral("A|B"));
            dialog.accept();
            stayed = dialog.result() != QDialog::Accepted;
            Type(d.LapsEdit(), QStringLiteral("-1"));
            Type(d.TextEdit(quill::InfoField::Country), QStringLiteral("AB"));
            dialog.accept();
            stayed = stayed && dialog.result() != QDialog::Accepted;
            return false;
        };
        editor.prompts.messages.clear();
        editor.Frame().Action(cmd::kGp3Info)->trigger();
        QVERIFY(stayed);
        QCOMPARE(editor.prompts.messages.size(), 2);
        QVERIFY(editor.prompts.messages[0].contains(QStringLiteral("contains '|' or '#'")));
        QCOMPARE(editor.prompts.messages[1],
                 QStringLiteral("Please enter an integer between 0 and 2147483647."));
        // Neither refused OK stored anything.
        QVERIFY(!editor.Doc().CanUndo());
    }

    void trackConfig() {
        SampleEditor editor;
        EditAndUndo<quill::CTrackConfigDialog>(
            editor, cmd::kTrackConfig, "Track Config", [](quill::CTrackConfigDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Track Config"));
                // The sample's start values: pit side right, eight colours.
                QVERIFY(d.PitSideButton(quill::PitSide::Right)->isChecked());
                // Choosing the left pit side rewrites the Pitside field to 10 at once.
                d.PitSideButton(quill::PitSide::Left)->click();
                QCOMPARE(d.Field(TrackConfigField::Pitside)->Text(), QStringLiteral("10"));
                Type(d.Field(TrackConfigField::StartX)->Edit(), QStringLiteral("-1500"));
                // A press and its release make a single step.
                d.Field(TrackConfigField::StartWidth)->PressArrow(+1);
                d.Field(TrackConfigField::StartWidth)->ReleaseArrow();
            });

        // "Start width" past 16 bits is refused; "6" disables Kerb7 and Kerb8.
        bool checked = false;
        editor.prompts.onDialog = [&checked](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CTrackConfigDialog&>(dialog);
            // 65536 is one past what 16 bits hold.
            Type(d.Field(TrackConfigField::StartWidth)->Edit(), QStringLiteral("65536"));
            dialog.accept();
            const bool refused = dialog.result() != QDialog::Accepted;
            Type(d.Field(TrackConfigField::StartWidth)->Edit(), QStringLiteral("900"));
            // With six kerb colours, the fields and colour buttons for colours 7 and 8 are
            // disabled.
            d.KerbCountButton(6)->click();
            checked = refused && d.Field(TrackConfigField::Kerb6)->isEnabled() &&
                      !d.Field(TrackConfigField::Kerb7)->isEnabled() && !d.ColorButton(7)->isEnabled();
            return false;
        };
        editor.prompts.messages.clear();
        editor.Frame().Action(cmd::kTrackConfig)->trigger();
        QVERIFY(checked);
        QCOMPARE(editor.prompts.messages.value(0),
                 QStringLiteral("Please enter an integer between 0 and 65535."));
    }

    void trackConfigWarnsOfTypedKerbDefsBeforeOk() {
        SampleEditor editor;
        // Sector 0 is left with no commands, while its length stays nonzero.
        editor.Doc().m_trackSectors[0].commandCount = 0;  // a bare first sector
        QVERIFY(editor.Doc().m_trackSectors[0].length != 0);
        QStringList beforeOk;
        bool sixChecked = false;
        editor.prompts.onDialog = [&](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CTrackConfigDialog&>(dialog);
            Type(d.Field(TrackConfigField::KerbDefs)->Edit(), QStringLiteral("3"));
            // Emitted by hand because no focus change happens in the test; the warning must come
            // here, before OK.
            emit d.Field(TrackConfigField::KerbDefs)->Edit()->editingFinished();
            beforeOk = editor.prompts.messages;
            sixChecked = d.KerbCountButton(6)->isChecked();
            dialog.accept();
            return false;
        };
        editor.prompts.messages.clear();
        editor.Frame().Action(cmd::kTrackConfig)->trigger();
        QVERIFY(sixChecked);
        QCOMPARE(beforeOk.size(), 1);
        QVERIFY(beforeOk[0].contains(QStringLiteral("for kerb colour 7")));
        QCOMPARE(editor.prompts.messages.size(), 1);  // OK does not say it again
    }

    void paletteSwatchCoversSixtyByFortyPixels() {
        FakePrompts prompts;
        quill::CPalettePickerDialog picker(0, prompts);
        const QImage shot = picker.grab().toImage();
        auto black = [&shot](int x, int y) { return shot.pixelColor(x, y) == QColor(Qt::black); };
        // The outline's corners, and the first pixels past them.
        QVERIFY(black(260, 220) && black(319, 220) && black(260, 259) && black(319, 259));
        QVERIFY(!black(320, 220) && !black(260, 260) && !black(320, 260) && !black(259, 220));
        QCOMPARE(shot.pixelColor(261, 221), QColor(0x3F, 0x67, 0x67));  // palette entry 0
        QCOMPARE(shot.pixelColor(318, 258), QColor(0x3F, 0x67, 0x67));
    }

    void trackConfigColourButtonOpensThePicker() {
        SampleEditor editor;
        int pickerRuns = 0;
        QString title, indexShown;
        int opened = -1;
        editor.prompts.onDialog = [&](QDialog& dialog) -> bool {
            if (auto* picker = qobject_cast<quill::CPalettePickerDialog*>(&dialog)) {
                ++pickerRuns;
                title = picker->windowTitle();
                opened = picker->State().Index();
                // The click at (17, 33) chooses index 33, which then appears in the index field
                // and in the header's first kerb colour.
                QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(17, 33));
                indexShown = picker->IndexField()->Text();
                picker->accept();
                return picker->result() == QDialog::Accepted;
            }
            auto& d = static_cast<quill::CTrackConfigDialog&>(dialog);
            // The colour button opens the picker inside this dialog; the later accept stores the
            // picked index.
            d.ColorButton(0)->click();
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
        editor.Frame().Action(cmd::kTrackConfig)->trigger();
        QCOMPARE(pickerRuns, 1);
        QCOMPARE(title, QStringLiteral("Choose Color"));
        QCOMPARE(opened, 0x0F);  // the low byte of the sample's Kerb1
        QCOMPARE(indexShown, QStringLiteral("33"));
        QCOMPARE(editor.Doc().m_trackHeader.kerbColours[0], 33);
    }

    void ccLineConfig() {
        SampleEditor editor;
        EditAndUndo<quill::CCcLineConfigDialog>(
            editor, cmd::kCcLineConfig, "CC Line Config", [](quill::CCcLineConfigDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("CC Line Config"));
                SpinField* startX = d.Field(quill::CcLineConfigField::StartX);
                Type(startX->Edit(), QStringLiteral("0"));
                // One step down from 0 wraps to 255.
                startX->PressArrow(-1);
                startX->ReleaseArrow();
                QCOMPARE(startX->Text(), QStringLiteral("255"));
            });
    }

    void magicData() {
        SampleEditor editor;
        EditAndUndo<quill::CMagicDataDialog>(
            editor, cmd::kMagicData, "Magic data", [](quill::CMagicDataDialog& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Magic data"));
                QCOMPARE(d.List()->rowCount(), 91);
                QCOMPARE(d.List()->item(90, 2)->text(), QStringLiteral("bump shift"));
                // A value out of the row's range stays as typed, is named
                // beside the list and keeps OK from closing.
                d.List()->item(0, 0)->setText(QStringLiteral("300"));
                QCOMPARE(d.List()->item(0, 0)->text(), QStringLiteral("300"));
                QVERIFY(d.Problem()->text().contains(QStringLiteral("between 0 and 255")));
                d.accept();
                QVERIFY(d.result() != QDialog::Accepted);
                // The refused OK leaves the current row on the bad value.
                QCOMPARE(d.List()->currentRow(), 0);
                d.List()->item(0, 0)->setText(QStringLiteral("44"));
                QVERIFY(d.Problem()->text().isEmpty());
            });
        QCOMPARE(editor.prompts.messages.value(0),
                 QStringLiteral("Please enter an integer between 0 and 255."));

        // "Remove" asks, naming the bumps, and takes both.
        editor.prompts.yesNoAnswers = {true};
        editor.prompts.onDialog = [](QDialog& dialog) -> bool {
            static_cast<quill::CMagicDataDialog&>(dialog).RemoveButton()->click();
            return dialog.result() == QDialog::Accepted;
        };
        editor.Frame().Action(cmd::kMagicData)->trigger();
        QVERIFY(editor.prompts.questions.value(0).contains(QStringLiteral("bumps go with it")));
        QVERIFY(!editor.Doc().m_hasMagicData);
        QCOMPARE(int(editor.Doc().m_bumpCount), 0);

        // Without magic data it first offers the import; the list shows what was read.
        const QString md = editor.dir.filePath(QStringLiteral("values.md"));
        {
            // Two header lines come first, then 91 values from 500 up, then lines that are not
            // values; row 10 reading 510 shows the first two lines are skipped.
            std::ofstream out(md.toStdString());
            out << "h\nh\n";
            for (int r = 0; r < 91; ++r) out << 500 + r << "\n";
            out << "x\ny\nz\n7,8\n";
        }
        editor.prompts.questions.clear();
        editor.prompts.yesNoAnswers = {true};
        editor.prompts.openChoices = {md};
        QString shown;
        editor.prompts.onDialog = [&shown](QDialog& dialog) -> bool {
            shown = static_cast<quill::CMagicDataDialog&>(dialog).List()->item(10, 0)->text();
            dialog.accept();
            return true;
        };
        editor.Frame().Action(cmd::kMagicData)->trigger();
        QCOMPARE(editor.prompts.questions.value(0),
                 QStringLiteral("Do you want to add the magic data from text file?"));
        QCOMPARE(shown, QStringLiteral("510"));
        QVERIFY(editor.Doc().m_hasMagicData);
        QCOMPARE(int(editor.Doc().m_bumpCount), 1);

        // An import cancelled: the values are shown but cannot be typed in,
        // and the line under the list says why.
        editor.Doc().Undo();
        QVERIFY(!editor.Doc().m_hasMagicData);
        editor.prompts.yesNoAnswers = {true};
        // An empty path stands for a cancelled open dialog.
        editor.prompts.openChoices = {QString()};
        bool editable = true;
        QString why;
        editor.prompts.onDialog = [&](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CMagicDataDialog&>(dialog);
            editable = d.List()->item(10, 0)->flags() & Qt::ItemIsEditable;
            why = d.Problem()->text();
            dialog.accept();
            return true;
        };
        editor.Frame().Action(cmd::kMagicData)->trigger();
        QVERIFY(!editable);
        QVERIFY(why.contains(QStringLiteral("no magic data")));
        QVERIFY(!editor.Doc().m_hasMagicData);
    }

    // A document dialog's fields: a bad text stays, marked, while another
    // field's arrow steps; OK names it and keeps the dialog open; once it is
    // mended OK stores what was typed and stepped.
    void objectSetupKeepsWhatWasTyped() {
        SampleEditor editor;
        quill::CQuillandrixDoc& doc = editor.Doc();
        // The original y, for checking that the arrow stepped from the stored value.
        const int16_t y = doc.m_objectSetups[1].y;
        QStringList seen;
        editor.prompts.onDialog = [&](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CObjectSetupDialog&>(dialog);
            QLineEdit* unk1 = d.Field(quill::ObjectSetupField::Unk1)->Edit();
            Type(unk1, QStringLiteral("abc"));
            Type(d.Field(quill::ObjectSetupField::Height)->Edit(), QStringLiteral("-7"));
            // The Y arrow steps while Unk1 still holds the unreadable "abc", and it leaves that
            // text in place.
            d.Field(quill::ObjectSetupField::Y)->PressArrow(+1);
            d.Field(quill::ObjectSetupField::Y)->ReleaseArrow();
            seen << unk1->text() << unk1->accessibleDescription();
            d.accept();
            // The first OK is refused for Unk1; once it is mended, the second OK stores all three
            // fields.
            if (d.result() == QDialog::Accepted) return true;
            Type(unk1, QStringLiteral("5"));
            d.accept();
            return d.result() == QDialog::Accepted;
        };
        // Returns true only when the dialog was accepted; 1 is the record index.
        QVERIFY(quill::RunObjectSetupDialog(TestLaunch(doc, editor.prompts, &editor.Frame()), 1));
        QCOMPARE(seen, (QStringList{"abc", "Please enter an integer."}));
        QCOMPARE(editor.prompts.messages, QStringList{"Please enter an integer."});
        QCOMPARE(int(doc.m_objectSetups[1].unk1), 5);
        QCOMPARE(int(doc.m_objectSetups[1].height), -7);
        QCOMPARE(int(doc.m_objectSetups[1].y), y + 1);
    }

    void objectSetupAndShaping() {
        SampleEditor editor;
        quill::CQuillandrixDoc& doc = editor.Doc();
        const std::vector<uint8_t> before = editor.Bytes();
        OnNextDialog<quill::CObjectSetupDialog>(editor.prompts, [](quill::CObjectSetupDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Object Setup"));
            Type(d.Field(quill::ObjectSetupField::Id1)->Edit(), QStringLiteral("255"));
            // Stepping up from 255 wraps Id1 to 0.
            d.Field(quill::ObjectSetupField::Id1)->PressArrow(+1);
            d.Field(quill::ObjectSetupField::Id1)->ReleaseArrow();
            Type(d.Field(quill::ObjectSetupField::Height)->Edit(), QStringLiteral("-7"));
        });
        QVERIFY(quill::RunObjectSetupDialog(TestLaunch(doc, editor.prompts, &editor.Frame()), 1));
        QCOMPARE(int(doc.m_objectSetups[1].id1), 0);
        QCOMPARE(int(doc.m_objectSetups[1].height), -7);
        QCOMPARE(doc.UndoName(), std::string("Object Setting 1"));

        // Object Shaping: an import that is cancelled changes nothing.
        const QString g3o = editor.dir.filePath(QStringLiteral("shape.g3o"));
        {
            std::ofstream out(g3o.toStdString(), std::ios::binary);
            // A three-byte shape file, so a stored import shows as byteLength 3.
            out.write("\x10\x20\x30", 3);
        }
        const uint16_t length = doc.m_objectShapes[0].byteLength;
        editor.prompts.openChoices = {g3o};
        int rowsAfterImport = -1;
        editor.prompts.onDialog = [&rowsAfterImport](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CObjectShapingDialog&>(dialog);
            d.ImportButton()->click();
            rowsAfterImport = d.List()->rowCount();
            // The import fills the list with one row, but Cancel stores none of it.
            return false;  // Cancel
        };
        QVERIFY(!quill::RunObjectShapingDialog(TestLaunch(doc, editor.prompts, &editor.Frame()), 0));
        QCOMPARE(rowsAfterImport, 1);
        QCOMPARE(doc.m_objectShapes[0].byteLength, length);

        // Export gives a name without an extension the shape files' own.
        editor.prompts.saveChoices = {editor.dir.filePath(QStringLiteral("exported")),
                                      editor.dir.filePath(QStringLiteral("exported.bin"))};
        editor.prompts.onDialog = [](QDialog& dialog) -> bool {
            auto& d = static_cast<quill::CObjectShapingDialog&>(dialog);
            d.ExportButton()->click();
            // Two clicks use the two save choices in order.
            d.ExportButton()->click();
            return false;
        };
        QVERIFY(!quill::RunObjectShapingDialog(TestLaunch(doc, editor.prompts, &editor.Frame()), 0));
        QVERIFY(QFile::exists(editor.dir.filePath(QStringLiteral("exported.g3o"))));
        QVERIFY(!QFile::exists(editor.dir.filePath(QStringLiteral("exported"))));
        QVERIFY(QFile::exists(editor.dir.filePath(QStringLiteral("exported.bin"))));

        editor.prompts.openChoices = {g3o};
        OnNextDialog<quill::CObjectShapingDialog>(editor.prompts, [](quill::CObjectShapingDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Object Shaping"));
            d.ImportButton()->click();
        });
        QVERIFY(quill::RunObjectShapingDialog(TestLaunch(doc, editor.prompts, &editor.Frame()), 0));
        QCOMPARE(int(doc.m_objectShapes[0].byteLength), 3);
        QCOMPARE(doc.UndoName(), std::string("Object Shaping 0"));

        // Two Undos remove the shaping step and then the setup step, bringing back the bytes from
        // before both.
        doc.Undo();
        doc.Undo();
        QVERIFY(!doc.CanUndo());
        QVERIFY(editor.Bytes() == before);
    }

    void theObjectRowsOpenTheirEditors() {
        SampleEditor editor;
        // Object rows 6 and 7 have editor hooks installed.
        QVERIFY(editor.Frame().GetLeftForm()->Hooks().itemEditors[6]);
        QVERIFY(editor.Frame().GetLeftForm()->Hooks().itemEditors[7]);
        bool opened = false;
        editor.prompts.onDialog = [&opened](QDialog& dialog) -> bool {
            opened = qobject_cast<quill::CObjectSetupDialog*>(&dialog) != nullptr;
            return false;
        };
        // Row 2 opens Object Setup; a cancelled dialog makes the hook return false and leaves
        // nothing to undo.
        QVERIFY(!editor.Frame().GetLeftForm()->Hooks().itemEditors[6](editor.Frame().Context(), {2}));
        QVERIFY(opened);
        QVERIFY(!editor.Doc().CanUndo());
    }
};

QTEST_MAIN(TestDocumentDialogs)
#include "test_document_dialogs.moc"
