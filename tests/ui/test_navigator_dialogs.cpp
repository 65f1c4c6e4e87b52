// The navigator's "Insert Item" dialog and the scenery editor in the running
// editor: both run through the frame's prompts, so a test answers them as a
// user would, and the track changes only as the answer says.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/commands/scenery_editor_dialog.h"
#include "ui/commands/sketch_view.h"
#include "ui/document/insert_item_dialog.h"
#include "ui/panes/left_form.h"
#include "ui/shared/navigator_list.h"
#include "ui/shared/spin_box.h"

namespace {

// The sample circuit saved as a file, and the editor started on it.
struct Editor {
    // Declared first, so it is destroyed last, after the app that opened the file inside it.
    QTemporaryDir dir;
    quill::MemorySettingsStore settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app;
    // Stays false if saving the sample fails or the app does not start; each test checks it first,
    // because app is still null when saving failed.
    bool started = false;

    Editor() {
        quill::MemorySettingsStore scratch;
        // The sample is built in its own document with a scratch settings store, so the editor's
        // store starts untouched.
        quill::CQuillandrixDoc sample(scratch);
        quill::fixtures::BuildSampleCircuit(sample);
        const QString path = dir.filePath("sample.dat");
        if (!sample.OnSaveDocument(path.toStdString()).ok) return;
        app = std::make_unique<CQuillandrixApp>(settings, &prompts);
        // The saved path goes in as the second start argument, so the editor starts on the saved
        // circuit.
        started = app->InitInstance({QString(), path, QString()});
    }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    CLeftForm& Navigator() { return *app->MainFrame()->GetLeftForm(); }
};

// Answers the next Insert Item dialogs: picks the side, types each text in
// turn into the count and presses OK after each, as a user who corrects a
// refused count would. Counts the dialogs seen.
struct InsertAnswer {
    // True picks the After radio button, false picks Before.
    bool after = false;
    QStringList typed;
    int dialogs = 0;
    int keptOpen = 0;  // refused counts after which the dialog stayed open, the text as typed

    // The handler captures this, so the counts land in this object; the InsertAnswer must outlive
    // the prompts' use of the handler.
    std::function<bool(QDialog&)> operator()() {
        return [this](QDialog& d) -> bool {
            auto* dialog = qobject_cast<CInsertItemDialog*>(&d);
            if (!dialog) return false;
            ++dialogs;
            dialog->show();
            // The radio buttons are found by object name, so renaming either one would make
            // findChild return null here.
            dialog->findChild<QRadioButton*>(after ? "afterSelectedItem" : "beforeSelectedItem")->click();
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            for (const QString& text : typed) {
                QLineEdit* edit = dialog->CountField()->Edit();
                // Selecting all and pressing Backspace clears the last text, so each text replaces
                // the one before it instead of adding to it.
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, text);
                ok->click();
                // A refusal counts only when the dialog was not accepted, is still shown and still
                // holds the text that was typed.
                if (dialog->result() != QDialog::Accepted && dialog->isVisible() && edit->text() == text)
                    ++keptOpen;
            }
            // The handler's answer is whether the dialog ended accepted; with no texts to type, OK
            // is never pressed and the answer is false.
            return dialog->result() == QDialog::Accepted;
        };
    }
};

}  // namespace

class TestNavigatorDialogs : public QObject {
    Q_OBJECT
private slots:
    void insertItemTakesTheCountAndSideTyped();
    void aRefusedCountIsCorrectedBeforeAnythingIsInserted();
    void cancelledInsertItemChangesNothing();
    void insertCommandAsksTheSameDialog();
    void sceneryRowShowsTheSketchAndChangesNothing();
};

void TestNavigatorDialogs::insertItemTakesTheCountAndSideTyped() {
    Editor editor;
    QVERIFY(editor.started);
    quill::CQuillandrixDoc& doc = editor.Doc();
    const int count = doc.m_trackSectorCount;
    QVERIFY(count >= 3);
    const int lengthAfter = doc.m_trackSectors[2].length;
    // Marks row 1 as a single pick from the map, giving the insertion a marked row to place new
    // sectors around.
    editor.Navigator().SelectFromMap(quill::kCategoryTrackSector, 1, CLeftForm::MapPick::Only);
    QCOMPARE(editor.Navigator().ItemList()->MarkedRow(), 1);

    // Inserting 3 after row 1 fills rows 2 to 4 with length-5 sectors and moves the old sector 2
    // to row 5.
    InsertAnswer answer{true, {"3"}};
    editor.prompts.onDialog = answer();
    editor.Navigator().OnInsertItem();
    QCOMPARE(answer.dialogs, 1);
    QCOMPARE(int(doc.m_trackSectorCount), count + 3);
    for (int k = 2; k <= 4; ++k) QCOMPARE(int(doc.m_trackSectors[k].length), 5);
    QCOMPARE(int(doc.m_trackSectors[5].length), lengthAfter);
    // The insertion is a single undo step under that name, and it showed no message.
    QCOMPARE(doc.UndoName(), std::string("Insert Sector"));
    QVERIFY(editor.prompts.messages.isEmpty());

    // Before the marked row: the new records take its place.
    editor.Navigator().SelectFromMap(quill::kCategoryTrackSector, 0, CLeftForm::MapPick::Only);
    const int firstLength = doc.m_trackSectors[0].length;
    // Inserting 2 before row 0 puts the new sectors in rows 0 and 1 and moves the old first sector
    // to row 2; the total is now 3 + 2 = 5 above the start.
    InsertAnswer before{false, {"2"}};
    editor.prompts.onDialog = before();
    editor.Navigator().OnInsertItem();
    QCOMPARE(int(doc.m_trackSectorCount), count + 5);
    QCOMPARE(int(doc.m_trackSectors[0].length), 5);
    QCOMPARE(int(doc.m_trackSectors[1].length), 5);
    QCOMPARE(int(doc.m_trackSectors[2].length), firstLength);
}

void TestNavigatorDialogs::aRefusedCountIsCorrectedBeforeAnythingIsInserted() {
    Editor editor;
    QVERIFY(editor.started);
    quill::CQuillandrixDoc& doc = editor.Doc();
    const int count = doc.m_trackSectorCount;
    editor.Navigator().SelectFromMap(quill::kCategoryTrackSector, 0, CLeftForm::MapPick::Only);

    // Both 0 and 200 lie outside 1..127 and the empty text is not an integer, so the dialog stays
    // open through three refusals before 4 is taken.
    InsertAnswer answer{true, {"0", "", "200", "4"}};
    editor.prompts.onDialog = answer();
    editor.Navigator().OnInsertItem();
    QCOMPARE(answer.keptOpen, 3);
    QCOMPARE(editor.prompts.messages,
             (QStringList{"Please enter an integer between 1 and 127.", "Please enter an integer.",
                          "Please enter an integer between 1 and 127."}));
    QCOMPARE(int(doc.m_trackSectorCount), count + 4);
    // One step for the one insertion.
    doc.Undo();
    QCOMPARE(int(doc.m_trackSectorCount), count);
    QVERIFY(!doc.CanUndo());
}

void TestNavigatorDialogs::cancelledInsertItemChangesNothing() {
    Editor editor;
    QVERIFY(editor.started);
    quill::CQuillandrixDoc& doc = editor.Doc();
    const int count = doc.m_trackSectorCount;
    editor.Navigator().SelectFromMap(quill::kCategoryTrackSector, 1, CLeftForm::MapPick::Only);
    int asked = 0;
    // Counts the Insert Item dialogs and answers false to each one, so none is taken.
    editor.prompts.onDialog = [&asked](QDialog& dialog) {
        asked += qobject_cast<CInsertItemDialog*>(&dialog) != nullptr;
        return false;
    };
    editor.Navigator().OnInsertItem();
    QCOMPARE(asked, 1);
    QCOMPARE(int(doc.m_trackSectorCount), count);
    QVERIFY(!doc.IsModified());
    QVERIFY(!doc.CanUndo());
}

void TestNavigatorDialogs::insertCommandAsksTheSameDialog() {
    Editor editor;
    QVERIFY(editor.started);
    quill::CQuillandrixDoc& doc = editor.Doc();
    editor.Navigator().SelectFromMap(quill::kCategoryTrackSector, 0, CLeftForm::MapPick::Only);
    const int commands = doc.m_trackSectors[0].commandCount;
    // Two commands go in after command 0 of sector 0 through the same dialog, and they form one
    // undo step.
    InsertAnswer answer{true, {"2"}};
    editor.prompts.onDialog = answer();
    editor.Navigator().OnInsertCommand();
    QCOMPARE(answer.dialogs, 1);  // two commands: no command editor after it
    QCOMPARE(int(doc.m_trackSectors[0].commandCount), commands + 2);
    QCOMPARE(doc.UndoName(), std::string("Insert Command"));
}

void TestNavigatorDialogs::sceneryRowShowsTheSketchAndChangesNothing() {
    Editor editor;
    QVERIFY(editor.started);
    quill::CQuillandrixDoc& doc = editor.Doc();
    CLeftForm& navigator = editor.Navigator();
    // The selector's index serves as the category number, so kCategoryScenery selects the scenery
    // list.
    navigator.CategorySelector()->setCurrentIndex(quill::kCategoryScenery);
    QVERIFY(navigator.ItemList()->topLevelItemCount() > 0);

    struct Seen {
        QString title;
        QSize sketch;
    };
    QList<Seen> seen;
    // One pass closes the scenery editor with OK and the other with Cancel; neither may modify the
    // document or leave an undo step.
    for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        // The button is captured by value, so each pass's handler keeps its own button; the title
        // and sketch size are read once the dialog is shown, so an empty sketch area fails the
        // check below.
        editor.prompts.onDialog = [&seen, button](QDialog& d) -> bool {
            auto* dialog = qobject_cast<CSceneryEditorDialog*>(&d);
            if (!dialog) return false;
            dialog->show();
            seen.push_back({dialog->windowTitle(), dialog->SketchArea()->size()});
            dialog->findChild<QDialogButtonBox*>()->button(button)->click();
            return dialog->result() == QDialog::Accepted;
        };
        navigator.SelectFromMap(quill::kCategoryScenery, 0, CLeftForm::MapPick::Only);
        const QRect row = navigator.ItemList()->visualItemRect(navigator.ItemList()->topLevelItem(0));
        // A double-click on the first row is what opens the scenery editor here.
        QTest::mouseDClick(navigator.ItemList()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    }
    QCOMPARE(seen.size(), 2);
    for (const Seen& s : seen) {
        QCOMPARE(s.title, QString("Scenery Editor"));
        QVERIFY(!s.sketch.isEmpty());
    }
    QVERIFY(!doc.IsModified());
    QVERIFY(!doc.CanUndo());
}

QTEST_MAIN(TestNavigatorDialogs)
#include "test_navigator_dialogs.moc"
