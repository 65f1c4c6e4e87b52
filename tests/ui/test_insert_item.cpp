// Dialog 153, "Insert Item": the count's spin limits, the side, OK and Cancel.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "ui/document/insert_item_dialog.h"

class TestInsertItem : public QObject {
    Q_OBJECT
private slots:
    void stepsStopAtOneAndAt127();
    void dialogStartsAtOneBefore();
    void okReturnsTheValuesAndCancelNothing();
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
    CInsertItemDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Insert Item"));
    auto* before = dialog.findChild<QRadioButton*>("beforeSelectedItem");
    auto* after = dialog.findChild<QRadioButton*>("afterSelectedItem");
    auto* spin = dialog.findChild<QSpinBox*>("numberOfNewItems");
    QVERIFY(before && after && spin);
    QCOMPARE(before->text(), QString("Before Selected Item"));
    QCOMPARE(after->text(), QString("After Selected Item"));
    QVERIFY(before->isChecked());
    QCOMPARE(spin->value(), 1);
    QCOMPARE(dialog.State().Side(), 0);

    // The spin's own arrows go through the same clamping.
    spin->stepDown();
    QCOMPARE(spin->value(), 1);
    for (int i = 0; i < 130; ++i) spin->stepUp();
    QCOMPARE(spin->value(), 127);
    QCOMPARE(dialog.State().Count(), 127u);
}

void TestInsertItem::okReturnsTheValuesAndCancelNothing() {
    {
        CInsertItemDialog dialog;
        dialog.show();
        dialog.findChild<QRadioButton*>("afterSelectedItem")->click();
        QCOMPARE(dialog.State().Side(), 1);
        auto* spin = dialog.findChild<QSpinBox*>("numberOfNewItems");
        spin->stepUp();
        spin->stepUp();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.Result().count, 3u);
        QCOMPARE(dialog.Result().side, 1);
    }
    {
        CInsertItemDialog dialog;
        dialog.show();
        dialog.findChild<QRadioButton*>("afterSelectedItem")->click();
        dialog.findChild<QSpinBox*>("numberOfNewItems")->stepUp();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.Result().count, 0u);
        QCOMPARE(dialog.Result().side, 0);
    }
}

QTEST_MAIN(TestInsertItem)
#include "test_insert_item.moc"
