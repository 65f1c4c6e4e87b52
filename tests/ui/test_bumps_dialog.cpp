// The "Bumps Editor" opened from the navigator on the sample circuit: what it
// shows, the refused list-end position, and OK as one undoable step.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/editors/bump_editor_state.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "navigator_fixture.h"
#include "ui/app/spin_box.h"
#include "ui/editors/bumps_dialog.h"

namespace {

// The sample circuit's bumps in the navigator, whose bumps editor runs
// through the prompts of the test.
struct BumpsFixture : NavigatorFixture {
    FakePrompts prompts;

    BumpsFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        Open();
        QVERIFY(DefaultNavigatorHooks().itemEditors[kCategoryBumps]);
        form->Hooks().itemEditors[kCategoryBumps] = [this](QWidget* parent, quill::CQuillandrixDoc& d,
                                                           const std::vector<int>& rows) {
            return CBumpsDialog::Edit(parent, d, rows, prompts);
        };
        Category(kCategoryBumps);
    }
};

void Type(SpinField* field, const QString& text) {
    field->Edit()->selectAll();
    QTest::keyClicks(field->Edit(), text);
}

void Step(SpinField* field, int direction) {
    field->PressArrow(direction);
    field->ReleaseArrow();
}

}  // namespace

class TestBumpsDialog : public QObject {
    Q_OBJECT
private slots:
    void okStoresOneStepAndRefusesTheListEnd();
    void cancelStoresNothing();
};

void TestBumpsDialog::okStoresOneStepAndRefusesTheListEnd() {
    BumpsFixture f;
    FakePrompts& prompts = f.prompts;
    quill::CQuillandrixDoc& d = *f.doc;
    const quill::Bump saved = d.m_bumps[1];
    f.ClickItem(1);

    int opened = 0;
    auto work = [&](QDialog& dialog) {
        ++opened;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Bumps Editor"));
        auto* position = dialog.findChild<SpinField*>("position");
        auto* value = dialog.findChild<SpinField*>("value");
        QCOMPARE(dialog.findChild<QLineEdit*>("maxPosition")->text(), QString::number(d.m_layoutUnitCount));
        QCOMPARE(position->Text(), QString::number(saved.position));
        QCOMPARE(value->Text(), QString::number(saved.value));

        Type(position, "-1");
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QCOMPARE(prompts.messages, QStringList{quill::kBumpListEndMessage});
        QVERIFY(dialog.isVisible());

        Type(position, "0");
        Step(position, -1);  // wraps to the last unit
        QCOMPARE(position->Text(), QString::number(d.m_layoutUnitCount - 1));
        Type(value, "40000");
        Step(value, 1);
        QCOMPARE(value->Text(), QString("-32768"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    };
    prompts.onDialog = [&](QDialog& dialog) {
        work(dialog);
        return dialog.result() == QDialog::Accepted;
    };
    NavigatorList* list = f.form->ItemList();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(opened, 1);

    QCOMPARE(int(d.m_bumps[1].position), d.m_layoutUnitCount - 1);
    QCOMPARE(int(d.m_bumps[1].value), 0x8000);
    QVERIFY(d.IsModified());
    QCOMPARE(d.UndoName(), std::string("Bump 1"));
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(1), QString::number(d.m_layoutUnitCount - 1));
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(2), QString("32768"));

    d.Undo();
    QCOMPARE(d.m_bumps[1].position, saved.position);
    QCOMPARE(d.m_bumps[1].value, saved.value);
    QVERIFY(!d.IsModified());
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(1), QString::number(saved.position));

    d.Redo();
    // Saved and read back, every bump is still there.
    QTemporaryDir dir;
    const std::string path = dir.filePath("bumps.dat").toStdString();
    QVERIFY(d.OnSaveDocument(path).ok);
    quill::MemorySettingsStore settings;
    auto reopened = std::make_unique<quill::CQuillandrixDoc>(settings);
    reopened->OnNewDocument();
    QVERIFY(reopened->OnOpenDocument(path).ok);
    QCOMPARE(reopened->m_bumpCount, d.m_bumpCount);
    QCOMPARE(reopened->m_bumps[1].position, d.m_bumps[1].position);
    QCOMPARE(reopened->m_bumps[1].value, d.m_bumps[1].value);
}

void TestBumpsDialog::cancelStoresNothing() {
    BumpsFixture f;
    f.ClickItem(0);
    int opened = 0;
    f.prompts.onDialog = [&opened](QDialog& dialog) {
        ++opened;
        Type(dialog.findChild<SpinField*>("value"), "7");
        dialog.reject();
        return false;
    };
    QTest::keyClick(f.form->ItemList(), Qt::Key_Return);  // Enter opens it as a double-click does
    QCOMPARE(opened, 1);
    QCOMPARE(int(f.doc->m_bumps[0].value), 3);
    QVERIFY(!f.doc->IsModified());
    QVERIFY(!f.doc->CanUndo());
}

QTEST_MAIN(TestBumpsDialog)
#include "test_bumps_dialog.moc"
