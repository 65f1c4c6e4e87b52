// The "Insert Item" dialog: its spin and typed count on the state, the side,
// OK and Cancel, and running it through the prompts.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fake_prompts.h"
#include "ui/document/insert_item_dialog.h"
#include "ui/shared/spin_box.h"

namespace {

// Presses the spin's arrow and releases it at once, so each call is one step; the loop below
// relies on this when it counts 130 calls.
void Click(SpinField* spin, int direction) {
    spin->PressArrow(direction);
    spin->ReleaseArrow();
}

// Selects all first so the typed keys replace the field's text instead of adding to it; an empty
// text types nothing here, so this helper cannot clear the field.
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

class TestInsertItem : public QObject {
    Q_OBJECT
private slots:
    void dialogStartsAtOneBefore();
    void dialogShowsTheStateItIsGiven();
    void okReturnsTheValuesAndCancelNothing();
    void theCountCanBeTypedWithinItsRange();
    void askRunsTheDialogThroughThePrompts();
};

// A dialog built with only the prompts starts with Before checked, a count of 1 and side 0.
void TestInsertItem::dialogStartsAtOneBefore() {
    FakePrompts prompts;
    CInsertItemDialog dialog(prompts);
    QCOMPARE(dialog.windowTitle(), QString("Insert Item"));
    auto* before = dialog.findChild<QRadioButton*>("beforeSelectedItem");
    auto* after = dialog.findChild<QRadioButton*>("afterSelectedItem");
    SpinField* spin = dialog.CountField();
    QVERIFY(before && after && spin);
    QCOMPARE(before->text(), QString("Before Selected Item"));
    QCOMPARE(after->text(), QString("After Selected Item"));
    QVERIFY(before->isChecked());
    QCOMPARE(spin->Text(), QString("1"));
    QCOMPARE(spin->accessibleName(), QString("Number of New Items"));
    QCOMPARE(dialog.State().Side(), 0);

    // The spin's own arrows go through the same clamping.
    Click(spin, -1);
    // A step down from 1 leaves 1, so 1 is the lowest count, not 0.
    QCOMPARE(spin->Text(), QString("1"));
    // Starting from 1, 130 steps would reach 131, but the text and the state both stop at 127.
    for (int i = 0; i < 130; ++i) Click(spin, +1);
    QCOMPARE(spin->Text(), QString("127"));
    QCOMPARE(dialog.State().Count(), 127u);
}

// A given state is shown as it is: kAfter checks the After button and reads back as side 1.
void TestInsertItem::dialogShowsTheStateItIsGiven() {
    FakePrompts prompts;
    quill::InsertItemState state;
    state.SetSide(quill::InsertItemState::kAfter);
    QVERIFY(state.SetCount(9));
    CInsertItemDialog dialog(prompts, nullptr, state);
    QVERIFY(dialog.findChild<QRadioButton*>("afterSelectedItem")->isChecked());
    QVERIFY(!dialog.findChild<QRadioButton*>("beforeSelectedItem")->isChecked());
    QCOMPARE(dialog.CountField()->Text(), QString("9"));
    Click(dialog.CountField(), -1);
    // A step acts on the state given to the dialog: 9 goes to 8, and the side stays 1.
    QCOMPARE(dialog.State().Count(), 8u);
    QCOMPARE(dialog.State().Side(), 1);
}

void TestInsertItem::okReturnsTheValuesAndCancelNothing() {
    FakePrompts prompts;
    {
        CInsertItemDialog dialog(prompts);
        dialog.show();
        dialog.findChild<QRadioButton*>("afterSelectedItem")->click();
        QCOMPARE(dialog.State().Side(), 1);
        Click(dialog.CountField(), +1);
        Click(dialog.CountField(), +1);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The count started at 1 and was stepped up twice, so OK reports 3.
        QCOMPARE(dialog.Result().count, 3u);
        QCOMPARE(dialog.Result().side, 1);
    }
    {
        CInsertItemDialog dialog(prompts);
        dialog.show();
        dialog.findChild<QRadioButton*>("afterSelectedItem")->click();
        Click(dialog.CountField(), +1);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        // Cancel reports {0, 0} even though After was clicked and the count was stepped to 2, so
        // Result does not track the live state.
        QCOMPARE(dialog.Result().count, 0u);
        QCOMPARE(dialog.Result().side, 0);
    }
    // Steps inside the range raise no message on either path.
    QVERIFY(prompts.messages.isEmpty());
}

void TestInsertItem::theCountCanBeTypedWithinItsRange() {
    FakePrompts prompts;
    CInsertItemDialog dialog(prompts);
    dialog.show();
    QLineEdit* edit = dialog.CountField()->Edit();
    QVERIFY(!edit->isReadOnly());
    Type(edit, "40");
    QCOMPARE(dialog.State().Count(), 40u);
    // The step starts from the typed 40, not from the earlier 1, so typing alone updated the value
    // that the step uses.
    Click(dialog.CountField(), +1);  // steps from what was typed
    QCOMPARE(dialog.CountField()->Text(), QString("41"));

    // Out of range: refused with the range, the text kept, the dialog open.
    for (const char* bad : {"128", "0", "x"}) {
        // Calls accept() directly, as OK would; each bad text is refused and the dialog stays
        // open.
        Type(edit, bad);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(edit->text(), QString(bad));
    }
    // One message per refused accept, in loop order: "128" and "0" lie outside 1..127 and name the
    // range, while "x" is not an integer and gets the plain message.
    QCOMPARE(prompts.messages,
             (QStringList{"Please enter an integer between 1 and 127.",
                          "Please enter an integer between 1 and 127.", "Please enter an integer."}));
    // After the refusals, a text within the range is taken, and Result carries it.
    Type(edit, "12");
    dialog.accept();
    QCOMPARE(dialog.Result().count, 12u);
}

void TestInsertItem::askRunsTheDialogThroughThePrompts() {
    // Chooses After, types 17 or 5, then OK or Cancel; whatever was chosen
    // before Cancel, the caller gets nothing.
    struct Case {
        const char* typed;
        bool ok;
        quill::InsertItemChoice expected;
    };
    // "17" with OK yields {17, 1}; "5" with Cancel yields {0, 0}, even though After was clicked.
    const Case cases[] = {{"17", true, {17, 1}}, {"5", false, {0, 0}}};
    FakePrompts prompts;
    for (const Case& c : cases) {
        int shown = 0;
        // Any dialog that is not the insert dialog is answered false; otherwise the lambda returns
        // whether the dialog ended accepted.
        prompts.onDialog = [&shown, &c](QDialog& d) -> bool {
            auto* dialog = qobject_cast<CInsertItemDialog*>(&d);
            if (!dialog) return false;
            ++shown;
            dialog->findChild<QRadioButton*>("afterSelectedItem")->click();
            Type(dialog->CountField()->Edit(), c.typed);
            c.ok ? dialog->accept() : dialog->reject();
            return dialog->result() == QDialog::Accepted;
        };
        const quill::InsertItemChoice choice = CInsertItemDialog::Ask(prompts, nullptr);
        // Each Ask shows the dialog exactly once.
        QCOMPARE(shown, 1);
        QCOMPARE(choice.count, c.expected.count);
        QCOMPARE(choice.side, c.expected.side);
    }
    // Both typed counts lie within 1..127, so neither case raises a message.
    QVERIFY(prompts.messages.isEmpty());
}

QTEST_MAIN(TestInsertItem)
#include "test_insert_item.moc"
