// The field binder on its own, over a plain pair of values: what typing,
// stepping, refreshing and OK do to the fields' texts and the values.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "fake_prompts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/spin_box.h"

using quill::FieldBinder;

class TestFieldBinder : public QObject {
    Q_OBJECT
private slots:
    void typingStepsAndRefreshesLeaveWhatWasTyped();
    void okNamesTheFirstShownProblem();
};

namespace {

// A byte that wraps and a value that is always twice it (set through either).
struct Pair {
    int64_t byte = 7;
    int64_t twice() const { return byte * 2; }
};

struct Form {
    QWidget window;
    SpinField* byte = new SpinField(&window);
    SpinField* twice = new SpinField(&window);
    FieldBinder binder;
    Pair pair;
    int changes = 0;

    Form() {
        binder.Add(byte, "Byte",
                   {0, 255, [this] { return pair.byte; },
                    [this](int64_t v) {
                        pair.byte = v;
                        return true;
                    },
                    [this](int step) { pair.byte = (pair.byte + step + 256) % 256; }});
        binder.Add(twice, "Twice",
                   {0, 510, [this] { return pair.twice(); },
                    [this](int64_t v) {
                        if (v % 2) return false;  // in range, but the state refuses it
                        pair.byte = v / 2;
                        return true;
                    },
                    [this](int step) { pair.byte = (pair.byte + step + 256) % 256; }});
        binder.onChanged = [this] { ++changes; };
    }
};

void Type(SpinField* field, const QString& text) {
    field->Edit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field->Edit(), Qt::Key_Delete);
    else
        QTest::keyClicks(field->Edit(), text);
}

}  // namespace

void TestFieldBinder::typingStepsAndRefreshesLeaveWhatWasTyped() {
    Form f;
    QCOMPARE(f.byte->Text(), QString("7"));
    QCOMPARE(f.twice->Text(), QString("14"));

    Type(f.byte, "010");  // reads as 10: taken, the text stays as typed, the other follows
    QCOMPARE(f.pair.byte, int64_t(10));
    QCOMPARE(f.byte->Text(), QString("010"));
    QCOMPARE(f.twice->Text(), QString("20"));

    Type(f.twice, "300x");  // "30" and "300" read as they are typed; "300x" does not
    QCOMPARE(f.binder.Problem(1), QString("Please enter an integer."));
    QCOMPARE(f.pair.byte, int64_t(150));
    Type(f.twice, "511");  // out of range: never cut
    QCOMPARE(f.binder.Problem(1), QString("Please enter an integer between 0 and 510."));
    Type(f.twice, "33");  // in range, refused by the state
    QCOMPARE(f.binder.Problem(1), QString("Please enter an integer between 0 and 510."));
    QCOMPARE(f.pair.byte, int64_t(150));
    QCOMPARE(f.twice->Text(), QString("33"));
    QCOMPARE(f.twice->Edit()->accessibleDescription(), f.binder.Problem(1));

    // The other field's arrow steps from its typed text; the problem text stays.
    Type(f.byte, "255");
    f.byte->PressArrow(+1);
    f.byte->ReleaseArrow();
    QCOMPARE(f.pair.byte, int64_t(0));
    QCOMPARE(f.byte->Text(), QString("0"));
    QCOMPARE(f.twice->Text(), QString("33"));
    f.binder.Refresh();
    QCOMPARE(f.twice->Text(), QString("33"));

    // An arrow on the field with the problem steps from the last value taken.
    f.twice->PressArrow(-1);
    f.twice->ReleaseArrow();
    QCOMPARE(f.pair.byte, int64_t(255));
    QCOMPARE(f.twice->Text(), QString("510"));
    QCOMPARE(f.binder.Problem(1), QString());
    QVERIFY(f.changes > 0);

    // A choice made elsewhere replaces the field's text and its problem.
    Type(f.byte, "");
    f.pair.byte = 3;
    f.binder.ShowField(0);
    QCOMPARE(f.byte->Text(), QString("3"));
    QCOMPARE(f.binder.Problem(0), QString());
    Type(f.byte, "-1");
    f.binder.ShowAll();
    QCOMPARE(f.byte->Text(), QString("3"));
    QCOMPARE(f.binder.Problem(0), QString());
}

void TestFieldBinder::okNamesTheFirstShownProblem() {
    Form f;
    FakePrompts prompts;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    Type(f.byte, "");
    Type(f.twice, "x");
    QVERIFY(!f.binder.Confirm(prompts));
    QCOMPARE(prompts.messages, QStringList{"Please enter an integer."});
    QCOMPARE(QApplication::focusWidget(), f.byte->Edit());

    f.byte->hide();  // a hidden or disabled field is not read
    f.twice->setEnabled(false);
    QVERIFY(f.binder.Confirm(prompts));
    f.twice->setEnabled(true);
    QVERIFY(!f.binder.Confirm(prompts));
    QCOMPARE(QApplication::focusWidget(), f.twice->Edit());
    Type(f.twice, "12");
    QVERIFY(f.binder.Confirm(prompts));
    QCOMPARE(f.pair.byte, int64_t(6));
    QCOMPARE(prompts.messages.size(), 2);
}

QTEST_MAIN(TestFieldBinder)
#include "test_field_binder.moc"
