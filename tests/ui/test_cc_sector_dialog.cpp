// The "Computer Car Driving-Line Sector Editor" opened from the navigator on
// the sample circuit: its derived values, second-curve controls and moves,
// and every store as one undoable step.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <vector>

#include "core/document/edit_path.h"
#include "core/geometry/track_layout.h"
#include "item_editor_fixture.h"
#include "ui/app/navigator_defaults.h"
#include "ui/editors/cc_sector_dialog.h"
#include "ui/shared/spin_box.h"

// Tests open the computer-car driving-line sector editor from navigator rows of the sample
// circuit, let the fixture's `user` callback act inside it, then check the sector records, the
// undo stack, the navigator and the computed layout. OK, Next, Prev and the Sector spin each store
// the shown sector before moving, as one step named after it, and an unchanged store makes no
// step. As these checks show, a curve's total is its sign times 65536 plus its radius, so typing a
// total rewrites both: 70000 gives sign 1 and radius 4464, and -1 gives sign -1 and radius 65535.
// Selecting several rows edits them together until the first move.
class TestCcSectorDialog : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheNavigatorAndOkIsOneUndoableStep();
    void nextStoresAndCancelKeepsWhatWasStored();
    void severalSectorsShareTheValuesUntilAMove();
    void totalsTypeAndCopiesUpdateTheCurves();
    void refusesWhatTheFieldsCannotHold();
    void aBadTextStaysUntilMendedAndOkStoresWhatWasTyped();
    void storesSurviveSavingAndReopeningAndMoveTheLine();
};

namespace {

using Field = CCcSectorDialog::Field;

// Compares whole records byte for byte, so a change to any field, even one the test never names,
// makes the records differ.
bool SameBytes(const quill::CcLineSector& a, const quill::CcLineSector& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct CcFixture : ItemEditorFixture<CCcSectorDialog> {
    CcFixture() : ItemEditorFixture(quill::kCategoryCcSector) {}
};

}  // namespace

void TestCcSectorDialog::opensFromTheNavigatorAndOkIsOneUndoableStep() {
    // The default hooks must register an editor for this category, or double-clicking a row would
    // open nothing.
    QVERIFY(DefaultNavigatorHooks().itemEditors[quill::kCategoryCcSector]);
    CcFixture f;
    const quill::CcLineSector saved = f.doc->m_ccSectors[2];
    f.user = [&](CCcSectorDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Computer Car Driving-Line Sector Editor"));
        QCOMPARE(dialog.SectorSpin()->Text(), QString("2"));
        TypeInto(dialog.FieldEdit(Field::Length), "42");
        TypeInto(dialog.FieldEdit(Field::Tightness), "7");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(2);
    QCOMPARE(f.doc->m_ccSectors[2].length, uint8_t(42));
    QCOMPARE(f.doc->m_ccSectors[2].tightness, int16_t(7));
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.doc->UndoName(), std::string("CC-line Sector 2"));
    QCOMPARE(f.form->ItemList()->topLevelItem(2)->text(1), QString("42"));  // "Le"

    f.doc->Undo();
    // Undo brings back every byte of the record, not just the two fields that were typed.
    QVERIFY(SameBytes(f.doc->m_ccSectors[2], saved));
    QVERIFY(!f.doc->CanUndo());

    // Enter on the focused row opens it too.
    int opened = 0;
    f.user = [&](CCcSectorDialog& dialog) {
        ++opened;
        QCOMPARE(dialog.SectorSpin()->Text(), QString("3"));
        dialog.reject();
    };
    // Clicking gives row 3 the focus, and Return on the list then opens the editor for it just as
    // a double-click would.
    f.ClickItem(3);
    QTest::keyClick(f.form->ItemList(), Qt::Key_Return);
    QCOMPARE(opened, 1);
}

void TestCcSectorDialog::nextStoresAndCancelKeepsWhatWasStored() {
    CcFixture f;
    const int last = f.doc->m_ccSectorCount - 1;
    const quill::CcLineSector first = f.doc->m_ccSectors[0];
    f.user = [&](CCcSectorDialog& dialog) {
        TypeInto(dialog.FieldEdit(Field::Tightness), "31");
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        QCOMPARE(dialog.SectorSpin()->Text(), QString("0"));  // after the last comes sector 0
        TypeInto(dialog.FieldEdit(Field::Tightness), "99");
        QTest::mouseClick(ButtonWithText(dialog, "Cancel"), Qt::LeftButton);
    };
    f.DoubleClickRow(last);
    // Next stored tightness 31 on the last sector before wrapping, while Cancel dropped the 99
    // typed on sector 0.
    QCOMPARE(f.doc->m_ccSectors[last].tightness, int16_t(31));
    QVERIFY(SameBytes(f.doc->m_ccSectors[0], first));
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.doc->UndoName(), "CC-line Sector " + std::to_string(last));
    f.doc->Undo();
    QVERIFY(!f.doc->CanUndo());

    // The Sector spin stores and moves as well: down from 0 to the last one.
    f.user = [&](CCcSectorDialog& dialog) {
        TypeInto(dialog.FieldEdit(Field::Tightness), "5");
        // The down arrow stores 5 on sector 0 and wraps to the last sector; Prev then stores that
        // unchanged sector and steps back one.
        QTest::mouseClick(dialog.SectorSpin()->DownArrow(), Qt::LeftButton);
        QCOMPARE(dialog.SectorSpin()->Text(), QString::number(last));
        QTest::mouseClick(dialog.PrevButton(), Qt::LeftButton);
        QCOMPARE(dialog.SectorSpin()->Text(), QString::number(last - 1));
        dialog.reject();
    };
    f.DoubleClickRow(0);
    QCOMPARE(f.doc->m_ccSectors[0].tightness, int16_t(5));
    QCOMPARE(f.doc->UndoName(), std::string("CC-line Sector 0"));  // the unchanged store made no step
}

void TestCcSectorDialog::severalSectorsShareTheValuesUntilAMove() {
    CcFixture f;
    // A straight (one curve) first, a two-curve corner further on.
    int corner = -1;
    // Finds the first two-curve sector after sector 0; requiring corner > 1 keeps sector 1 out of
    // the selection, so Next later reaches it as an unselected sector.
    for (int i = 1; i < f.doc->m_ccSectorCount && corner < 0; ++i)
        if (f.doc->m_ccSectors[i].type == quill::kCcSectorTwoCurves) corner = i;
    QVERIFY(corner > 1);
    QCOMPARE(f.doc->m_ccSectors[0].type, quill::kCcSectorOneCurve);
    const quill::CcLineSector untouched = f.doc->m_ccSectors[corner + 1];
    f.user = [&](CCcSectorDialog& dialog) {
        // With sectors 0 and corner selected the dialog shows one shared set of values, two curves
        // because the corner has them, so the second curve's fields are visible.
        QVERIFY(dialog.State().IsMultiSector());
        QVERIFY(dialog.TypeButton(1)->isChecked());  // one of them has two curves
        QVERIFY(dialog.FieldEdit(Field::Sign2)->isVisible());
        TypeInto(dialog.FieldEdit(Field::Length), "9");
        // Next stores length 9 and the two-curve type on both selected sectors as one step, then
        // leaves multi-sector mode on sector 1.
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        QVERIFY(!dialog.State().IsMultiSector());
        QCOMPARE(dialog.SectorSpin()->Text(), QString("1"));
        TypeInto(dialog.FieldEdit(Field::Length), "8");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.ClickItem(0);
    // Control-click adds the corner to the selection, so OnItemDoubleClicked opens the editor for
    // both rows at once.
    f.ClickItem(corner, Qt::ControlModifier);
    f.form->OnItemDoubleClicked();
    for (int i : {0, corner}) {
        QCOMPARE(f.doc->m_ccSectors[i].length, uint8_t(9));
        QCOMPARE(f.doc->m_ccSectors[i].type, quill::kCcSectorTwoCurves);
    }
    QCOMPARE(f.doc->m_ccSectors[1].length, uint8_t(8));
    QVERIFY(SameBytes(f.doc->m_ccSectors[corner + 1], untouched));
    // Two steps are stacked: sector 1's store on top and the shared store of two sectors beneath
    // it.
    QCOMPARE(f.doc->UndoName(), std::string("CC-line Sector 1"));
    f.doc->Undo();
    QCOMPARE(f.doc->UndoName(), std::string("2 CC-line Sectors"));
}

void TestCcSectorDialog::totalsTypeAndCopiesUpdateTheCurves() {
    CcFixture f;
    // Sign -1 with radius 65535 gives a total of -65536 + 65535 = -1.
    f.doc->m_ccSectors[0].sign1 = -1;
    f.doc->m_ccSectors[0].radius1 = 65535;
    f.doc->m_ccSectors[0].length = 10;
    f.doc->OnTrackDataReplaced();
    f.user = [&](CCcSectorDialog& dialog) {
        QCOMPARE(dialog.FieldEdit(Field::Total1)->Text(), QString("-1"));
        QCOMPARE(dialog.DeltaAngle(1)->text(), QString("-586708.78224"));
        // With one curve, the second curve's fields and its copy button are hidden.
        QVERIFY(!dialog.FieldEdit(Field::Sign2)->isVisible());
        QVERIFY(!dialog.CopyButton(2)->isVisible());

        // 70000 = 65536 + 4464, so the total splits into sign 1 and radius 4464.
        TypeInto(dialog.FieldEdit(Field::Total1), "70000");
        QCOMPARE(dialog.FieldEdit(Field::Sign1)->Text(), QString("1"));
        QCOMPARE(dialog.FieldEdit(Field::Radius1)->Text(), QString("4464"));
        QCOMPARE(dialog.FieldEdit(Field::Total1)->Text(), QString("70000"));

        QTest::mouseClick(dialog.TypeButton(1), Qt::LeftButton);
        QVERIFY(dialog.FieldEdit(Field::Sign2)->isVisible());
        QCOMPARE(dialog.FieldEdit(Field::Total2)->Text(), QString("-1"));  // the first curve as it was loaded
        // Copying into curve 2 brings in the first curve's current total, 70000, not the loaded
        // one.
        QTest::mouseClick(dialog.CopyButton(2), Qt::LeftButton);
        QCOMPARE(dialog.FieldEdit(Field::Total2)->Text(), QString("70000"));

        TypeInto(dialog.FieldEdit(Field::Total2), "0");
        QCOMPARE(dialog.DeltaAngle(2)->text(), QString("0"));  // no curve, no angle
        // One step down from 0 gives a total of -1, which splits into sign -1 and radius 65535.
        QTest::mouseClick(dialog.FieldEdit(Field::Total2)->DownArrow(), Qt::LeftButton);
        QCOMPARE(dialog.FieldEdit(Field::Sign2)->Text(), QString("-1"));
        QCOMPARE(dialog.FieldEdit(Field::Radius2)->Text(), QString("65535"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(0);
    const quill::CcLineSector& s = f.doc->m_ccSectors[0];
    QCOMPARE(s.type, quill::kCcSectorTwoCurves);
    QCOMPARE(s.sign1, int16_t(1));
    QCOMPARE(s.radius1, uint16_t(4464));
    QCOMPARE(s.sign2, int16_t(-1));
    QCOMPARE(s.radius2, uint16_t(65535));
}

void TestCcSectorDialog::refusesWhatTheFieldsCannotHold() {
    CcFixture f;
    const quill::CcLineSector saved = f.doc->m_ccSectors[4];
    f.user = [&](CCcSectorDialog& dialog) {
        SpinField* length = dialog.FieldEdit(Field::Length);
        TypeInto(length, "-3");  // only digits can be typed
        QCOMPARE(length->Text(), QString("3"));
        // 256 is one past the 0 to 255 a one-byte length holds, so OK is refused with a message
        // and nothing is stored.
        TypeInto(length, "256");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages, QStringList{"Please enter an integer between 0 and 255."});
        QVERIFY(dialog.result() != QDialog::Accepted);
        dialog.reject();
    };
    f.DoubleClickRow(4);
    QVERIFY(SameBytes(f.doc->m_ccSectors[4], saved));
    QVERIFY(!f.doc->CanUndo());
}

// Totals are read at OK too; a text that does not read stays, marked, while
// other fields are typed in, spun, a type chosen or a curve copied; OK names
// each problem in turn and stores what was typed once they are mended.
void TestCcSectorDialog::aBadTextStaysUntilMendedAndOkStoresWhatWasTyped() {
    CcFixture f;
    const quill::CcLineSector saved = f.doc->m_ccSectors[1];
    QStringList problems;
    f.user = [&](CCcSectorDialog& dialog) {
        SpinField* total1 = dialog.FieldEdit(Field::Total1);
        SpinField* radius1 = dialog.FieldEdit(Field::Radius1);
        // 2147483648 is one past the largest 32-bit int and 70000 is past a radius's 65535; both
        // texts stay as typed, and the descriptions give each field's range.
        TypeInto(total1, "2147483648");
        TypeInto(radius1, "70000");  // not cut to 4464
        problems << total1->Edit()->accessibleDescription() << radius1->Edit()->accessibleDescription();
        TypeInto(dialog.FieldEdit(Field::Tightness), "12");
        // None of these later actions rewrite the bad texts, and copying the unreadable total
        // leaves curve 2's angle empty, as recorded below.
        QTest::mouseClick(dialog.TypeButton(1), Qt::LeftButton);
        QTest::mouseClick(dialog.CopyButton(2), Qt::LeftButton);
        QTest::mouseClick(dialog.FieldEdit(Field::Length)->UpArrow(), Qt::LeftButton);
        problems << total1->Text() << radius1->Text() << dialog.DeltaAngle(2)->text();
        // The first OK names the radius and focuses it; once it is mended to 500, the next OK
        // names and focuses the total.
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), radius1->Edit());
        TypeInto(radius1, "500");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), total1->Edit());
        total1->Edit()->selectAll();
        // An emptied total reads as no integer, giving the third message, and the dialog stays
        // open.
        QTest::keyClick(total1->Edit(), Qt::Key_Delete);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // 65636 = 65536 + 100, so the total sets sign 1 and replaces the mended radius 500 with
        // 100; OK now stores.
        TypeInto(total1, "65636");
        problems << radius1->Text();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(1);
    QCOMPARE(problems,
             (QStringList{"Please enter an integer between -2147483648 and 2147483647.",
                          "Please enter an integer between 0 and 65535.", "2147483648", "70000", "", "100"}));
    QCOMPARE(f.prompts.messages, (QStringList{"Please enter an integer between 0 and 65535.",
                                              "Please enter an integer between -2147483648 and 2147483647.",
                                              "Please enter an integer."}));
    const quill::CcLineSector& s = f.doc->m_ccSectors[1];
    QCOMPARE(s.type, quill::kCcSectorTwoCurves);
    // The length went up by one through its arrow while the bad texts were still present, and that
    // store was kept.
    QCOMPARE(s.length, uint8_t(saved.length + 1));
    QCOMPARE(s.tightness, int16_t(12));
    QCOMPARE(s.sign1, int16_t(1));
    QCOMPARE(s.radius1, uint16_t(100));
}

void TestCcSectorDialog::storesSurviveSavingAndReopeningAndMoveTheLine() {
    CcFixture f;
    QCOMPARE(f.doc->m_ccSectors[1].type, quill::kCcSectorOneCurve);
    // Keeps where sector 1's line ends in the computed layout, to show the store and its undo move
    // it.
    const quill::LayoutPoint endBefore = f.doc->Layout().m_ccLayout[1].end;
    f.user = [&](CCcSectorDialog& dialog) {
        // One curve becomes two: the record grows in the file.
        QTest::mouseClick(dialog.TypeButton(1), Qt::LeftButton);
        TypeInto(dialog.FieldEdit(Field::Total1), "70000");
        // 140000 = 2 × 65536 + 8928, so radius 2 keeps only the low 16 bits, 140000 & 0xFFFF, as
        // checked after reopening.
        TypeInto(dialog.FieldEdit(Field::Total2), "140000");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(1);
    const quill::LayoutPoint endAfter = f.doc->Layout().m_ccLayout[1].end;
    QVERIFY(endAfter.x != endBefore.x || endAfter.y != endBefore.y);  // the map draws the new line

    std::unique_ptr<Reopened> reopened = SaveAndReopen(*f.doc);
    QVERIFY(reopened);
    // The record grew to two curves, yet the reopened file holds the same number of sectors, each
    // with identical bytes.
    QCOMPARE(reopened->doc->m_ccSectorCount, f.doc->m_ccSectorCount);
    for (int i = 0; i < f.doc->m_ccSectorCount; ++i)
        QVERIFY2(SameBytes(reopened->doc->m_ccSectors[i], f.doc->m_ccSectors[i]), std::to_string(i).c_str());
    QCOMPARE(reopened->doc->m_ccSectors[1].radius2, uint16_t(140000 & 0xFFFF));

    // Undo restores the one-curve record and the layout is recomputed, so the end point returns
    // exactly to where it began.
    f.doc->Undo();
    const quill::LayoutPoint endUndone = f.doc->Layout().m_ccLayout[1].end;
    QCOMPARE(endUndone.x, endBefore.x);
    QCOMPARE(endUndone.y, endBefore.y);
}

QTEST_MAIN(TestCcSectorDialog)
#include "test_cc_sector_dialog.moc"
