// "Jamfile" > "Rename" in the navigator: offered only on the track's own
// slots, the jam name dialog, its refusals, and the new name saved, read
// back and undone.
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "core/textures/jam_slots.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "navigator_fixture.h"
#include "test_launch.h"
#include "ui/textures/jam_name_dialog.h"

using quill::CJamNameDialog;

namespace {

// Answers the jam name dialog with a text, as a user types it.
std::function<bool(QDialog&)> Type(const QString& text, QString* shown = nullptr) {
    // Captures the text and the optional pointer by value; it records the prefilled name before
    // typing over it, and returns false when the dialog refuses the name and stays open.
    return [text, shown](QDialog& d) {
        // The cast is unchecked, so this answer must only be given to a jam name dialog.
        auto& dialog = static_cast<CJamNameDialog&>(d);
        if (shown) *shown = dialog.NameField()->text();
        dialog.NameField()->selectAll();
        QTest::keyClicks(dialog.NameField(), text);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
}

}  // namespace

class TestJamRename : public QObject {
    Q_OBJECT
private slots:
    void renameIsOfferedOnlyOnTheTracksSlots() {
        NavigatorFixture f;
        quill::fixtures::BuildSampleCircuit(*f.doc);
        f.Open();
        f.Category(kCategoryJamfile);
        // With no row marked there is no menu; unique_ptr deletes any menu that is returned.
        QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateItemMenu()));  // no marked row: no slot named
        f.ClickItem(2);                                              // a fixed file
        QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateItemMenu()));
        // Row 6 is a slot of the track, so it gets the Jamfile menu, with Rename as its only
        // action.
        f.ClickItem(6);
        std::unique_ptr<QMenu> menu(f.form->CreateItemMenu());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("Jamfile"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().front()->text(), QString("Rename"));
        QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateCommandMenu()));

        int renamed = -1;
        // Replaces the hook so the test can record which slot Rename passes; row 6 is slot 1,
        // matching the "[1]" label checked later.
        f.form->Hooks().renameJamFile = [&](const quill::LaunchContext&, int slot) { renamed = slot; };
        menu->actions().front()->trigger();
        QCOMPARE(renamed, 1);
    }

    void renameSavesReadsBackAndUndoes() {
        NavigatorFixture f;
        quill::fixtures::BuildSampleCircuit(*f.doc);
        f.Open();
        QTemporaryDir dir;
        const std::string path = dir.filePath("renamed.dat").toStdString();
        // Saves and marks the document saved first, so the later IsModified checks start from a
        // known clean state.
        QVERIFY(f.doc->OnSaveDocument(path).ok);
        f.doc->MarkSaved();
        const std::string before = quill::JamRelativePath(*f.doc, 1);

        FakePrompts prompts;
        QString shown;
        // Each doubled backslash in the source is one backslash in the stored name.
        prompts.onDialog = Type("gp3jams\\sample\\newkerbs.jam", &shown);
        // Sends prompts to the fake and lets Rename open the real dialog.
        f.form->Hooks().prompts = [&]() -> quill::UserPrompts& { return prompts; };
        f.form->Hooks().renameJamFile = &CJamNameDialog::Rename;
        f.Category(kCategoryJamfile);
        f.ClickItem(6);
        std::unique_ptr<QMenu>(f.form->CreateItemMenu())->actions().front()->trigger();
        // The dialog opens prefilled with the slot's current name.
        QCOMPARE(shown, QString::fromStdString(before));
        QCOMPARE(quill::JamRelativePath(*f.doc, 1), std::string("gp3jams\\sample\\newkerbs.jam"));
        QCOMPARE(f.form->ItemList()->topLevelItem(6)->text(0), QString("[1] gp3jams\\sample\\newkerbs.jam"));
        QVERIFY(f.doc->IsModified());
        QCOMPARE(f.doc->UndoName(), std::string("Rename Jamfile"));
        QVERIFY(prompts.messages.isEmpty());

        // Saving and then reopening the same file shows that the new name is written and read
        // back.
        QVERIFY(f.doc->OnSaveDocument(path).ok);
        QVERIFY(f.doc->OnOpenDocument(path).ok);
        QCOMPARE(quill::JamRelativePath(*f.doc, 1), std::string("gp3jams\\sample\\newkerbs.jam"));

        // Undo on the session before the reopen: rename again, then undo.
        prompts.onDialog = Type("gp3jams\\other.jam");
        f.ClickItem(6);
        std::unique_ptr<QMenu>(f.form->CreateItemMenu())->actions().front()->trigger();
        QCOMPARE(quill::JamRelativePath(*f.doc, 1), std::string("gp3jams\\other.jam"));
        // Undo restores the name saved to disk, so the document counts as unmodified again.
        f.doc->Undo();
        QCOMPARE(quill::JamRelativePath(*f.doc, 1), std::string("gp3jams\\sample\\newkerbs.jam"));
        QCOMPARE(f.form->ItemList()->topLevelItem(6)->text(0), QString("[1] gp3jams\\sample\\newkerbs.jam"));
        QVERIFY(!f.doc->IsModified());
    }

    void aNameTooLongIsRefusedAndTheDialogStays() {
        NavigatorFixture f;
        quill::fixtures::BuildSampleCircuit(*f.doc);
        f.Open();
        const std::string hardware = quill::JamHardwarePath(*f.doc, 0);
        const std::string next = quill::JamRelativePath(*f.doc, 1);
        FakePrompts prompts;
        bool stayed = false;
        QString title, prompt;
        bool promptReadOnly = false;
        prompts.onDialog = [&](QDialog& d) {
            auto& dialog = static_cast<CJamNameDialog&>(d);
            title = dialog.windowTitle();
            prompt = dialog.Prompt()->text();
            promptReadOnly = dialog.Prompt()->isReadOnly();
            // Sets all 200 characters at once, one more than the limit named in the message.
            dialog.NameField()->setText(QString(200, 'x'));
            dialog.accept();
            stayed = dialog.result() != QDialog::Accepted;
            // The lambda returns false after the refused accept, which stands for the user
            // pressing Cancel.
            return false;  // then the user cancels
        };
        // Calls Rename directly on slot 0, without the menu.
        CJamNameDialog::Rename(TestLaunch(*f.doc, prompts, f.window.get()), 0);
        QCOMPARE(title, QString("Rename Jamfile"));
        QCOMPARE(prompt, QString("Jam file name"));
        QVERIFY(promptReadOnly);
        QVERIFY(stayed);
        QCOMPARE(prompts.messages,
                 QStringList{"A jam file name holds at most 199 characters; this one has 200."});
        // A refused name changes neither slot 0's hardware path nor slot 1's name.
        QCOMPARE(quill::JamHardwarePath(*f.doc, 0), hardware);
        QCOMPARE(quill::JamRelativePath(*f.doc, 1), next);
        QVERIFY(!f.doc->IsModified());
        // Nothing was applied, so there is no undo entry.
        QVERIFY(!f.doc->CanUndo());
    }
};

QTEST_MAIN(TestJamRename)
#include "test_jam_rename.moc"
