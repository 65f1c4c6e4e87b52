// Dialog 153, "Insert Item": the count's spin limits, a typed count, the
// side, OK and Cancel.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fake_prompts.h"
#include "ui/document/insert_item_dialog.h"
#include "ui/shared/spin_box.h"

namespace {

void Click(SpinField* spin, int direction) {
    spin->PressArrow(direction);
    spin->ReleaseArrow();
}

void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

class TestInsertItem : public QObject {
    Q_OBJECT
private slots:
    void stepsStopAtOneAndAt127();
    void dialogStartsAtOneBefore();
    void okReturnsTheValuesAndCancelNothing();
    void theCountCanBeTypedWithinItsRange();
};

void TestInsertItem::stepsStopAtOneAndAt127() {
    struct Case {
        int steps;  // clicks: positive up, negative down
        unsigned expected;
    };
    const Case cases[] = {{0, 1}, {-1, 1}, {-5, 1}, {1, 2}, {125, 126}, {126, 127}, {127, 127}, {300, 127}};
    for (const Case& c : cases) {
        InsertItemState state;
        for (int i = 0; i < std::abs(c.steps); ++i) state.Step(c.steps > 0 ? 1 : -1);
        QCOMPARE(state.Count(), c.expected);
    }
    InsertItemState state;
    for (int i = 0; i < 200; ++i) state.Step(1);
    state.Step(-1);
    QCOMPARE(state.Count(), 126u);
}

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
    QCOMPARE(spin->Text(), QString("1"));
    for (int i = 0; i < 130; ++i) Click(spin, +1);
    QCOMPARE(spin->Text(), QString("127"));
    QCOMPARE(dialog.State().Count(), 127u);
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
        QCOMPARE(dialog.Result().count, 3u);
        QCOMPARE(dialog.Result().side, 1);
    }
    {
        CInsertItemDialog dialog(prompts);
        dialog.show();
        dialog.findChild<QRadioButton*>("afterSelectedItem")->click();
        Click(dialog.CountField(), +1);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.Result().count, 0u);
        QCOMPARE(dialog.Result().side, 0);
    }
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
    Click(dialog.CountField(), +1);  // steps from what was typed
    QCOMPARE(dialog.CountField()->Text(), QString("41"));

    // Out of range: refused with the range, the text kept, the dialog open.
    for (const char* bad : {"128", "0", "x"}) {
        Type(edit, bad);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(edit->text(), QString(bad));
    }
    QCOMPARE(prompts.messages,
             (QStringList{"Please enter an integer between 1 and 127.",
                          "Please enter an integer between 1 and 127.", "Please enter an integer."}));
    Type(edit, "12");
    dialog.accept();
    QCOMPARE(dialog.Result().count, 12u);
}

QTEST_MAIN(TestInsertItem)
#include "test_insert_item.moc"
