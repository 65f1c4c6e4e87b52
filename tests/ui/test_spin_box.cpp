// SpinField: steps by the acceleration table for the time an arrow is held,
// from the mouse, from auto-repeat and from the Up and Down keys.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/shared/spin_box.h"

class TestSpinBox : public QObject {
    Q_OBJECT
private slots:
    void stepsGrowWithTheTimeHeld();
    void mouseAndKeysStepOncePerClickOrPress();
};

namespace {

QList<int> Steps(const QSignalSpy& spy) {
    QList<int> steps;
    for (const QList<QVariant>& args : spy) steps << args.at(0).toInt();
    return steps;
}

}  // namespace

void TestSpinBox::stepsGrowWithTheTimeHeld() {
    SpinField field;
    double now = 100.0;
    field.SetClock([&now] { return now; });
    // The camera editor's table: 1 at first, 4 after 2 s, 16 after 3 s, 256
    // after 4 s, 1024 after 5 s, 2048 after 8 s.
    field.SetAcceleration({{0, 1}, {2, 4}, {3, 16}, {4, 256}, {5, 1024}, {8, 2048}});
    QSignalSpy spy(&field, &SpinField::stepped);

    field.PressArrow(-1);
    for (double t : {0.5, 1.99, 2.0, 3.5, 4.0, 7.9, 8.0, 20.0}) {
        now = 100.0 + t;
        field.RepeatArrow();
    }
    field.ReleaseArrow();
    field.RepeatArrow();  // nothing is held any more
    QCOMPARE(Steps(spy), (QList<int>{-1, -1, -1, -4, -16, -256, -1024, -2048, -2048}));

    spy.clear();
    now = 200.0;
    field.PressArrow(+1);  // a new hold starts from the first step again
    QCOMPARE(Steps(spy), QList<int>{1});
}

void TestSpinBox::mouseAndKeysStepOncePerClickOrPress() {
    SpinField field;
    field.SetText("7");
    QCOMPARE(field.Text(), QString("7"));
    QSignalSpy spy(&field, &SpinField::stepped);

    QTest::mouseClick(field.UpArrow(), Qt::LeftButton);
    QTest::mouseClick(field.DownArrow(), Qt::LeftButton);
    QTest::keyClick(field.Edit(), Qt::Key_Up);
    QTest::keyClick(field.Edit(), Qt::Key_Down);
    QTest::keyClick(field.Edit(), Qt::Key_Down);
    QCOMPARE(Steps(spy), (QList<int>{1, -1, 1, -1, -1}));
    QCOMPARE(field.Text(), QString("7"));  // the dialog's state decides what it shows
    QCOMPARE(field.UpArrow()->accessibleName(), QString("Up"));
}

QTEST_MAIN(TestSpinBox)
#include "test_spin_box.moc"
