// The editing cycle on the sample circuit: the generic editor, "Change
// command" into "Select command" and on to the new code's editor, refused
// fields, Insert Command's editor, and commands that have gone.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/commands/command_ref.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "test_launch.h"
#include "ui/commands/command_choice_list.h"
#include "ui/commands/command_editing.h"
#include "ui/commands/generic_command_editor_dialog.h"
#include "ui/commands/select_command_dialog.h"
#include "ui/shared/spin_box.h"

using quill::CommandEditorKind;
using quill::CommandEditorResult;
using quill::CommandRef;

// QtTest calls init before every slot, so each slot starts from a freshly built sample circuit and
// an edit made in one slot never reaches the next.
class TestCommandEditing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void changeCommandTurnsA85IntoARibbonStructureAndOpensItsEditor();
    void okStoresTheFieldsAndARefusedFieldKeepsTheDialogOpen();
    void spinsKeepWhatWasTypedAndArgumentOneIsAByte();
    void cancelStoresNothingAndAGoneCommandOpensNothing();
    void theInsertedCommandsEditorStoresOnChangeCommandWithoutSelecting();

private:
    // Declared before m_doc, so it is destroyed after the document that was constructed with a
    // reference to it.
    std::unique_ptr<quill::MemorySettingsStore> m_settings;
    std::unique_ptr<quill::CQuillandrixDoc> m_doc;
    CommandRef m_width;  // the sample's first "Track Width Change"
};

namespace {

// Presses a button of the dialog FakePrompts was given, as the user would.
void Press(QDialog& dialog, const char* name) {
    // The dialog is shown first so the button has a real geometry; QTest::mouseClick aims at the
    // widget's centre.
    dialog.show();
    QPushButton* button = dialog.findChild<QPushButton*>(name);
    // QVERIFY2 returns only from this helper, not from the calling test, but it still marks the
    // test failed, with the object name as the message.
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Returns the first button, in findChildren order, whose caption equals the text; nullptr when
// there is none.
QPushButton* ButtonByText(QDialog& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

void Type(QLineEdit* field, const QString& text) {
    // Selecting everything first makes the typed keys replace the field's whole text instead of
    // being inserted at the cursor.
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

void TestCommandEditing::init() {
    m_settings = std::make_unique<quill::MemorySettingsStore>();
    m_doc = std::make_unique<quill::CQuillandrixDoc>(*m_settings);
    quill::fixtures::BuildSampleCircuit(*m_doc);
    // Cleared after building the circuit, so any later IsModified() comes only from the edit under
    // test.
    m_doc->SetModifiedFlag(false);
    m_width = {};
    // break leaves only the inner loop; the outer condition on m_width.command is what ends the
    // sector scan once a match has been stored.
    for (int s = 0; s < m_doc->m_trackSectorCount && !m_width.command; ++s)
        for (int c = 0; c < m_doc->m_trackSectors[s].commandCount; ++c)
            if (m_doc->m_trackSectors[s].commands[c].code == 0x85) {
                m_width = {quill::SectorList::Track, s, c};
                break;
            }
    QVERIFY(m_width.command > 0);
}

void TestCommandEditing::changeCommandTurnsA85IntoARibbonStructureAndOpensItsEditor() {
    // Copied by value before the edit, so the old arguments can still be compared once the
    // document has changed.
    const quill::TrackCommand before = *quill::FindCommand(*m_doc, m_width);
    // The generic kind gets the real editor. The ribbon kind gets a stub that records the command
    // it was asked for and answers Cancel, so the hand-off can be checked without a second real
    // dialog.
    quill::CommandEditorRegistry editors;
    editors.Register(CommandEditorKind::Generic, &quill::RunGenericCommandEditor);
    std::vector<CommandRef> ribbonAsked;
    editors.Register(CommandEditorKind::RibbonStructure,
                     [&](const quill::LaunchContext&, const CommandRef& ref) {
                         ribbonAsked.push_back(ref);
                         return CommandEditorResult::Cancel;
                     });
    QStringList shown;
    std::vector<int> preselected;
    FakePrompts prompts;
    // One callback serves both dialogs in turn. The generic editor, recognised by qobject_cast,
    // records its title, hex code, name and the Special Edit caption, presses "Change command" and
    // reports false. Any other dialog is taken to be Select command.
    prompts.onDialog = [&](QDialog& dialog) {
        shown << dialog.windowTitle();
        if (auto* generic = qobject_cast<CGenericCommandEditorDialog*>(&dialog)) {
            shown << generic->HexField()->text() << generic->NameField()->text();
            if (QPushButton* special = ButtonByText(dialog, "Special Edit")) shown << special->text();
            Press(dialog, "changeCommand");
            return false;
        }
        auto& select = static_cast<CSelectCommandDialog&>(dialog);
        select.show();
        CommandChoiceList* list = select.List();
        preselected = list->SelectedRows();
        // The list's rows count from code 0x80 (row 5 is 0x85), so row 0x6E (110) is the 0xEE
        // line. Scrolling first keeps that line's rectangle inside the viewport, so the click
        // really hits it.
        QTreeWidgetItem* line = list->topLevelItem(0x6E);
        list->scrollToItem(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());
        // Reporting the Select command dialog as accepted makes OpenCommand store 0xEE and then
        // ask the ribbon-structure editor.
        return true;
    };
    quill::OpenCommand(TestLaunch(*m_doc, prompts), m_width, editors);

    // The titles arrive in order: the generic editor, then Select command. No third title appears
    // because the ribbon runner here is a stub.
    QCOMPARE(shown, (QStringList{"Track command editor", "85", "Track Width Change", "Special Edit",
                                 "Select command"}));
    QCOMPARE(preselected, std::vector<int>{0x05});  // the current code's line
    // Exactly one hand-off, and for the same sector and command index that was edited.
    QCOMPARE(ribbonAsked.size(), size_t(1));
    QCOMPARE(ribbonAsked[0].sector, m_width.sector);
    QCOMPARE(ribbonAsked[0].command, m_width.command);
    const quill::TrackCommand& after = *quill::FindCommand(*m_doc, m_width);
    QCOMPARE(after.code, uint8_t(0xEE));
    // Only the code changed: every argument word stays, whatever the new count.
    QVERIFY(std::equal(std::begin(before.args), std::end(before.args), std::begin(after.args)));
    // The document stays modified even though the ribbon editor cancelled, because the new code
    // was stored before that editor was asked.
    QVERIFY(m_doc->IsModified());
    QVERIFY(prompts.messages.isEmpty());
}

void TestCommandEditing::okStoresTheFieldsAndARefusedFieldKeepsTheDialogOpen() {
    FakePrompts prompts;
    int runs = 0;
    QStringList seen;
    prompts.onDialog = [&](QDialog& d) {
        ++runs;
        auto& dialog = static_cast<CGenericCommandEditorDialog&>(d);
        dialog.show();
        // 0x85 has three arguments.
        seen << QString::number(dialog.ArgumentField(3)->isVisible())
             << QString::number(dialog.ArgumentField(4)->isVisible()) << dialog.ArgumentField(3)->text();
        Type(dialog.ArgumentField(3), "70000");  // wider than its 16-bit slot
        Type(dialog.CodeField(), "255");         // no command code
        // Both fields are bad, yet this OK reports only the code. The messages list shows the code
        // is checked before the arguments, with one message per refused OK.
        Press(dialog, "ok");
        // Returns as soon as the dialog has closed, so a wrongly accepted OK shows up as a
        // mismatch in seen and in the stored values.
        if (!dialog.isVisible()) return false;
        Type(dialog.CodeField(), "180");  // 0xB4 "Track Width Change Left"
        // The name field follows the typed code before any OK is pressed.
        seen << dialog.NameField()->text();
        Press(dialog, "ok");
        if (!dialog.isVisible()) return false;
        Type(dialog.ArgumentField(3), "1200");
        Press(dialog, "ok");
        return !dialog.isVisible();
    };
    const quill::TrackCommand before = *quill::FindCommand(*m_doc, m_width);
    quill::OpenCommand(TestLaunch(*m_doc, prompts), m_width);
    // Refused OKs keep the same dialog running; no second dialog is opened.
    QCOMPARE(runs, 1);
    QCOMPARE(seen, (QStringList{"1", "0", "1100", "Track Width Change Left"}));
    QCOMPARE(prompts.messages, (QStringList{"Please enter an integer between 128 and 254.",
                                            "Please enter an integer between 0 and 65535."}));
    const quill::TrackCommand& after = *quill::FindCommand(*m_doc, m_width);
    QCOMPARE(after.code, uint8_t(0xB4));
    // Argument field 3 is args[2]: the fields count from 1, the array from 0.
    QCOMPARE(after.args[2], uint16_t(1200));
    QCOMPARE(after.args[1], before.args[1]);
    QVERIFY(m_doc->IsModified());

    // One step; Undo puts the saved bytes back and the track is clean again.
    QCOMPARE(m_doc->UndoName(), std::string("Track command editor"));
    // A single Undo empties the stack, so the new code and the new argument were stored as one
    // step.
    m_doc->Undo();
    QVERIFY(!m_doc->CanUndo());
    // after is a reference into the document, so after the Undo it reads the restored bytes.
    QCOMPARE(after.code, before.code);
    QVERIFY(std::equal(std::begin(before.args), std::end(before.args), std::begin(after.args)));
    QVERIFY(!m_doc->IsModified());
}

// An argument spin and the code spin leave what was typed in other rows,
// also while one of them does not read; argument 1 takes no more than its
// byte (300 was stored as 44).
void TestCommandEditing::spinsKeepWhatWasTypedAndArgumentOneIsAByte() {
    FakePrompts prompts;
    QStringList problems;
    prompts.onDialog = [&](QDialog& d) {
        auto& dialog = static_cast<CGenericCommandEditorDialog&>(d);
        dialog.show();
        dialog.ArgumentField(2)->selectAll();
        // Deleting the whole text leaves field 2 empty; its accessible description then reads
        // "Please enter an integer.".
        QTest::keyClick(dialog.ArgumentField(2), Qt::Key_Delete);
        Type(dialog.ArgumentField(3), "55");
        // 300 does not fit argument 1's byte. The text stays as typed, and the description names
        // the 0 to 255 range.
        Type(dialog.ArgumentField(1), "300");
        problems << dialog.ArgumentField(1)->accessibleDescription()
                 << dialog.ArgumentField(2)->accessibleDescription();
        // Up and then down on the code spin come back to 0x85 without rewriting the other rows:
        // 300, the empty field and 55 are still there.
        QTest::mouseClick(dialog.CodeSpin()->UpArrow(), Qt::LeftButton);
        QTest::mouseClick(dialog.CodeSpin()->DownArrow(), Qt::LeftButton);
        // The arrow steps from the typed 55 to 56, not from the stored value.
        QTest::mouseClick(dialog.ArgumentSpin(3)->UpArrow(), Qt::LeftButton);  // from the 55 typed
        problems << dialog.ArgumentField(1)->text() << dialog.ArgumentField(2)->text()
                 << dialog.ArgumentField(3)->text();
        // This OK is refused for argument 1 alone. Only one message is recorded, even though field
        // 2 is also empty.
        Press(dialog, "ok");
        Type(dialog.ArgumentField(1), "30");
        Type(dialog.ArgumentField(2), "9");
        Press(dialog, "ok");
        return !dialog.isVisible();
    };
    quill::OpenCommand(TestLaunch(*m_doc, prompts), m_width);
    QCOMPARE(problems, (QStringList{"Please enter an integer between 0 and 255.", "Please enter an integer.",
                                    "300", "", "56"}));
    QCOMPARE(prompts.messages, QStringList{"Please enter an integer between 0 and 255."});
    const quill::TrackCommand& after = *quill::FindCommand(*m_doc, m_width);
    QCOMPARE(after.code, uint8_t(0x85));
    QCOMPARE(after.args[0], uint16_t(30));
    QCOMPARE(after.args[1], uint16_t(9));
    // The value reached by the spin is what gets stored.
    QCOMPARE(after.args[2], uint16_t(56));
}

void TestCommandEditing::cancelStoresNothingAndAGoneCommandOpensNothing() {
    FakePrompts prompts;
    int runs = 0;
    QString spun;
    prompts.onDialog = [&](QDialog& d) {
        ++runs;
        auto& dialog = static_cast<CGenericCommandEditorDialog&>(d);
        dialog.show();
        // The up arrow moves 0x85 to 0x86 and the Down key in the code field moves it back; the
        // hex field follows both steps.
        QTest::mouseClick(dialog.CodeSpin()->UpArrow(), Qt::LeftButton);
        spun = dialog.HexField()->text();
        QTest::keyClick(dialog.CodeField(), Qt::Key_Down);
        spun += " " + dialog.HexField()->text();
        // reject() closes the dialog as Cancel, so nothing typed or spun is stored.
        dialog.reject();
        return false;
    };
    const quill::TrackCommand before = *quill::FindCommand(*m_doc, m_width);
    quill::OpenCommand(TestLaunch(*m_doc, prompts), m_width);
    QCOMPARE(runs, 1);
    QCOMPARE(spun, QString("86 85"));  // the upper arrow, then the Down key
    QCOMPARE(quill::FindCommand(*m_doc, m_width)->code, before.code);
    QVERIFY(!m_doc->IsModified());

    // Command index 100 lies past the sector's commands, and pit sector m_pitSectorCount is one
    // past the last pit sector.
    const CommandRef gone[] = {{quill::SectorList::Track, m_width.sector, 100},
                               {quill::SectorList::Pit, m_doc->m_pitSectorCount, 0}};
    for (const CommandRef& ref : gone) {
        // Each of the two paths reports the gone message instead of opening a dialog: two refs
        // times two calls gives four messages, while runs stays 1.
        quill::OpenCommand(TestLaunch(*m_doc, prompts), ref);
        quill::OpenGenericEditor(TestLaunch(*m_doc, prompts), ref);
    }
    QCOMPARE(runs, 1);
    QCOMPARE(prompts.messages, QStringList(4, quill::kCommandGoneMessage));
}

void TestCommandEditing::theInsertedCommandsEditorStoresOnChangeCommandWithoutSelecting() {
    QStringList shown;
    FakePrompts prompts;
    prompts.onDialog = [&](QDialog& d) {
        shown << d.windowTitle();
        auto& dialog = static_cast<CGenericCommandEditorDialog&>(d);
        // 0xAD is still edited here, so no Select command dialog appears.
        Type(dialog.CodeField(), "173");  // 0xAD: the generic editor all the same
        Type(dialog.ArgumentField(3), "250");
        // In this editor "Change command" stores the typed code and argument and closes without
        // asking for a new code, so only one title is recorded.
        Press(dialog, "changeCommand");
        return false;
    };
    quill::OpenGenericEditor(TestLaunch(*m_doc, prompts), m_width);
    QCOMPARE(shown, QStringList{"Track command editor"});
    QCOMPARE(quill::FindCommand(*m_doc, m_width)->code, uint8_t(0xAD));
    QCOMPARE(quill::FindCommand(*m_doc, m_width)->args[2], uint16_t(250));
}

QTEST_MAIN(TestCommandEditing)
#include "test_command_editing.moc"
