// The "Bumps Editor" opened from the navigator on the sample circuit: what it
// shows, the refused list-end position, and OK as one undoable step.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/document/quillandrix_doc.h"
#include "core/editors/bump_editor_state.h"
#include "item_editor_fixture.h"
#include "test_launch.h"
#include "ui/app/navigator_defaults.h"
#include "ui/editors/bumps_dialog.h"

namespace {

struct BumpsFixture : ItemEditorFixture<CBumpsDialog> {
    BumpsFixture() : ItemEditorFixture(kCategoryBumps) {
        QVERIFY(DefaultNavigatorHooks().itemEditors[kCategoryBumps]);
    }
};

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
    void aRefusedStoreKeepsTheDialogOpen();
};

void TestBumpsDialog::okStoresOneStepAndRefusesTheListEnd() {
    BumpsFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    const quill::Bump saved = d.m_bumps[1];
    const int last = d.m_layoutUnitCount - 1;

    int opened = 0;
    f.user = [&](CBumpsDialog& dialog) {
        ++opened;
        QCOMPARE(dialog.windowTitle(), QString("Bumps Editor"));
        auto* position = dialog.findChild<SpinField*>("position");
        auto* value = dialog.findChild<SpinField*>("value");
        QCOMPARE(dialog.findChild<QLineEdit*>("maxPosition")->text(), QString::number(d.m_layoutUnitCount));
        QCOMPARE(position->Text(), QString::number(saved.position));
        QCOMPARE(value->Text(), QString::number(saved.value));

        TypeInto(position, "-3");  // not stored as 65533
        TypeInto(value, "70000");  // not stored as 4464
        QCOMPARE(value->Edit()->accessibleDescription(),
                 QString("Please enter an integer between -32768 and 65535."));
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QCOMPARE(f.prompts.messages, QStringList{"Please enter an integer between 0 and 65534."});
        QVERIFY(dialog.isVisible());

        TypeInto(position, "0");
        Step(position, -1);  // wraps to the last unit
        QCOMPARE(position->Text(), QString::number(last));
        TypeInto(value, "40000");
        Step(value, 1);
        QCOMPARE(value->Text(), QString("-32768"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    };
    f.DoubleClickRow(1);
    QCOMPARE(opened, 1);

    QCOMPARE(int(d.m_bumps[1].position), last);
    QCOMPARE(int(d.m_bumps[1].value), 0x8000);
    QVERIFY(d.IsModified());
    QCOMPARE(d.UndoName(), std::string("Bump 1"));
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(1), QString::number(last));
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(2), QString("32768"));

    d.Undo();
    QCOMPARE(d.m_bumps[1].position, saved.position);
    QCOMPARE(d.m_bumps[1].value, saved.value);
    QVERIFY(!d.IsModified());
    QCOMPARE(f.form->ItemList()->topLevelItem(1)->text(1), QString::number(saved.position));

    // Stored again, saved and read back: every bump is still there.
    d.Redo();
    std::unique_ptr<Reopened> reopened = SaveAndReopen(d);
    QVERIFY(reopened);
    QCOMPARE(reopened->doc->m_bumpCount, d.m_bumpCount);
    QCOMPARE(int(reopened->doc->m_bumps[1].position), last);
    QCOMPARE(reopened->doc->m_bumps[1].value, d.m_bumps[1].value);
}

void TestBumpsDialog::cancelStoresNothing() {
    BumpsFixture f;
    f.ClickItem(0);
    int opened = 0;
    f.user = [&](CBumpsDialog& dialog) {
        ++opened;
        TypeInto(dialog.findChild<SpinField*>("value"), "7");
        dialog.reject();
    };
    QTest::keyClick(f.form->ItemList(), Qt::Key_Return);  // Enter opens it as a double-click does
    QCOMPARE(opened, 1);
    QCOMPARE(int(f.doc->m_bumps[0].value), 3);
    QVERIFY(!f.doc->IsModified());
    QVERIFY(!f.doc->CanUndo());
}

QTEST_MAIN(TestBumpsDialog)
#include "test_bumps_dialog.moc"

// OK stores before the dialog closes: when the bump went away meanwhile, the
// message shows, the dialog stays, and the launcher does not report OK.
void TestBumpsDialog::aRefusedStoreKeepsTheDialogOpen() {
    BumpsFixture f;
    bool stayed = false;
    f.user = [&](CBumpsDialog& dialog) {
        TypeInto(dialog.findChild<SpinField*>("value"), "7");
        // The bump goes meanwhile, by an edit of another part of the editor.
        quill::ApplyEdit(*f.doc, {"Delete Bump", {}, [](quill::TrackData& d) {
                                      d.m_bumpCount = 1;
                                      return quill::Outcome{};
                                  }});
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        stayed = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        dialog.reject();
    };
    QVERIFY(!CBumpsDialog::Edit(TestLaunch(*f.doc, f.prompts), {2}));
    QVERIFY(stayed);
    QCOMPARE(f.prompts.messages, QStringList{"The bump no longer exists."});
    QCOMPARE(f.doc->UndoName(), std::string("Delete Bump"));  // the refused store made no step
    f.doc->Undo();
    QVERIFY(!f.doc->CanUndo());
}
