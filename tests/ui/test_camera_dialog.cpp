// The "Camera Editor" opened from the navigator on the sample circuit: its
// fields, wraps and refusals, and every store as one undoable step.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "core/document/edit_path.h"
#include "item_editor_fixture.h"
#include "ui/app/navigator_defaults.h"
#include "ui/editors/camera_dialog.h"
#include "ui/shared/spin_box.h"

// Tests open the camera editor by double-clicking a navigator row of the sample circuit, and the
// fixture's `user` callback acts inside the dialog before control returns and the document is
// checked. Each store made by OK, Next or Prev is expected as one undo step named after the
// camera, and a store that changes nothing adds no step. Word 0 is shown as a position below 16384
// with bits 14 and 15 as check boxes, and typed negatives are kept in 16-bit two's complement.
// Other tests cover refusals with prompt messages, wrapping at the list ends, arrow speed-up and a
// save and reopen.
class TestCameraDialog : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheNavigatorAndOkIsOneUndoableStep();
    void nextStoresAndCancelKeepsWhatWasStored();
    void showsTheCameraAsItsFieldsAndBoxes();
    void refusesPositionsThatWouldSpillOrEndTheList();
    void arrowsWrapAndSpeedUp();
    void storesSurviveSavingAndReopening();
};

namespace {

// Copies all kCameraWords words of one camera, including any past m_cameraWordCount, so a whole
// record can be compared before and after with one QCOMPARE.
std::vector<uint16_t> Words(const quill::CQuillandrixDoc& doc, int camera) {
    return std::vector<uint16_t>(doc.m_cameras[camera].words,
                                 doc.m_cameras[camera].words + quill::kCameraWords);
}

// The sample circuit in a navigator whose camera editor runs through `prompts`:
// `onDialog` does what the user would, then the dialog's result is returned.
struct CameraFixture : ItemEditorFixture<CCameraDialog> {
    CameraFixture() : ItemEditorFixture(quill::kCategoryCamera) {}
};

}  // namespace

void TestCameraDialog::opensFromTheNavigatorAndOkIsOneUndoableStep() {
    // The default hooks must register an editor for the camera category, or double-clicking a row
    // would open nothing.
    QVERIFY(DefaultNavigatorHooks().itemEditors[quill::kCategoryCamera]);
    CameraFixture f;
    const std::vector<uint16_t> saved = Words(*f.doc, 3);
    int opened = 0;
    f.user = [&](CCameraDialog& dialog) {
        ++opened;
        QCOMPARE(dialog.windowTitle(), QString("Camera Editor"));
        QCOMPARE(dialog.NumberEdit()->text(), QString("3"));
        TypeInto(dialog.Field(0), "777");
        // -5 is kept as its 16-bit two's complement, 65536 - 5 = 65531 = 0xFFFB, as checked after
        // OK.
        TypeInto(dialog.Field(8), "-5");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(3);
    QCOMPARE(opened, 1);
    QCOMPARE(f.doc->m_cameras[3].words[0], uint16_t(777));
    QCOMPARE(f.doc->m_cameras[3].words[8], uint16_t(0xFFFB));
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.doc->UndoName(), std::string("Camera 3"));
    // The navigator shows the new position.
    QCOMPARE(f.form->ItemList()->topLevelItem(3)->text(1), QString("777"));

    f.doc->Undo();
    QCOMPARE(Words(*f.doc, 3), saved);
    // OK made exactly one step, so undoing it both restores every word and empties the stack.
    QVERIFY(!f.doc->CanUndo());
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestCameraDialog::nextStoresAndCancelKeepsWhatWasStored() {
    CameraFixture f;
    const int last = f.doc->m_cameraCount - 1;
    const std::vector<uint16_t> firstCamera = Words(*f.doc, 0);
    f.user = [&](CCameraDialog& dialog) {
        TypeInto(dialog.Field(2), "123");
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);  // the last camera wraps to camera 0
        QCOMPARE(dialog.NumberEdit()->text(), QString("0"));
        // 20 is camera 0's first word in the sample, so the fields were reloaded from camera 0
        // rather than keeping the 123 typed before Next.
        QCOMPARE(dialog.Field(0)->Text(), QString("20"));
        TypeInto(dialog.Field(2), "456");
        QTest::mouseClick(ButtonWithText(dialog, "Cancel"), Qt::LeftButton);
    };
    f.DoubleClickRow(last);
    QCOMPARE(f.doc->m_cameras[last].words[2], uint16_t(123));
    QCOMPARE(Words(*f.doc, 0), firstCamera);  // never stored
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.doc->UndoName(), std::string("Camera " + std::to_string(last)));
    f.doc->Undo();
    QVERIFY(!f.doc->CanUndo());

    // "Prev" on camera 0 goes to the last one.
    f.user = [&](CCameraDialog& dialog) {
        QTest::mouseClick(dialog.PrevButton(), Qt::LeftButton);
        QCOMPARE(dialog.NumberEdit()->text(), QString::number(last));
        dialog.reject();
    };
    f.DoubleClickRow(0);
    QVERIFY(!f.doc->CanUndo());  // a store that changed nothing is no step
}

void TestCameraDialog::showsTheCameraAsItsFieldsAndBoxes() {
    CameraFixture f;
    // 0xC123 is 291 (0x123) with bits 15 and 14 set, and 0x8123 is 291 with only bit 15 set; boxes
    // 0 and 1 show word 0's top bits, boxes 2 and 3 show word 5's.
    f.doc->m_cameras[1].words[0] = 0xC123;
    f.doc->m_cameras[1].words[5] = 0x8123;
    // Tells the document its words were changed directly, so anything derived from them is brought
    // up to date before the editor opens.
    f.doc->OnTrackDataReplaced();
    QVERIFY(f.doc->m_layoutUnitCount > 0);
    f.user = [&](CCameraDialog& dialog) {
        QCOMPARE(dialog.Field(0)->Text(), QString("291"));
        QVERIFY(dialog.FlagBox(0)->isChecked());
        QVERIFY(dialog.FlagBox(1)->isChecked());
        QCOMPARE(dialog.Field(5)->Text(), QString("291"));
        QVERIFY(!dialog.FlagBox(2)->isChecked());
        QVERIFY(dialog.FlagBox(3)->isChecked());
        QCOMPARE(dialog.Field(1)->Text(), QString("768"));
        // The largest distance shown is the last layout unit, m_layoutUnitCount - 1, the same
        // bound the position arrows wrap at.
        QCOMPARE(dialog.MaxDistance()->text(), QString::number(f.doc->m_layoutUnitCount - 1));
        QCOMPARE(dialog.Field(1)->Edit()->accessibleName(), QString("Camera to Track (DFC)"));
        QCOMPARE(dialog.FlagBox(0)->text(), QString("bit 14"));  // each box says which bit it is
        QCOMPARE(dialog.FlagBox(3)->text(), QString("bit 15"));
        // The sample's cameras carry 16 words: no rows for words 16 to 18.
        QVERIFY(dialog.Field(15)->isVisible());
        QVERIFY(!dialog.Field(16)->isVisible());
        QVERIFY(!dialog.Field(18)->isVisible());
        // Unticking bit 14 turns word 0 from 0xC123 into 0x8123 while word 5 stays as it was.
        QTest::mouseClick(dialog.FlagBox(0), Qt::LeftButton);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(1);
    QCOMPARE(f.doc->m_cameras[1].words[0], uint16_t(0x8123));
    QCOMPARE(f.doc->m_cameras[1].words[5], uint16_t(0x8123));

    // With 19 words per camera the row for word 16 appears; the dialog reads the count each time
    // it opens.
    f.doc->m_cameraWordCount = 19;
    f.user = [&](CCameraDialog& dialog) {
        QVERIFY(dialog.Field(16)->isVisible());
        dialog.reject();
    };
    f.DoubleClickRow(1);
}

void TestCameraDialog::refusesPositionsThatWouldSpillOrEndTheList() {
    CameraFixture f;
    const std::vector<uint16_t> saved = Words(*f.doc, 2);
    bool accepted = true;
    f.user = [&](CCameraDialog& dialog) {
        // 16384 needs bit 14, so it cannot fit the position range 0 to 16383 and OK is refused
        // with the range message.
        TypeInto(dialog.Field(0), "16384");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages, QStringList{"Please enter an integer between 0 and 16383."});
        TypeInto(dialog.Field(5), "x");
        TypeInto(dialog.Field(0), "16383");
        // Next stores before it moves, so the unreadable field 5 blocks the move and the camera
        // number stays 2.
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages.last(), QString("Please enter an integer."));
        QCOMPARE(dialog.NumberEdit()->text(), QString("2"));  // stayed
        TypeInto(dialog.Field(5), "100");
        // With position 16383 and both boxes changed, the third message names 0xFFFF, the value
        // that would end the list, and the dialog is not accepted.
        QTest::mouseClick(dialog.FlagBox(0), Qt::LeftButton);
        QTest::mouseClick(dialog.FlagBox(1), Qt::LeftButton);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages.size(), 3);
        QVERIFY(f.prompts.messages.last().contains("0xFFFF"));
        accepted = dialog.result() == QDialog::Accepted;
        dialog.reject();
    };
    f.DoubleClickRow(2);
    QVERIFY(!accepted);
    QCOMPARE(Words(*f.doc, 2), saved);
    // None of the refused attempts stored anything, so the words are unchanged and there is no
    // step.
    QVERIFY(!f.doc->CanUndo());
}

void TestCameraDialog::arrowsWrapAndSpeedUp() {
    CameraFixture f;
    const int units = f.doc->m_layoutUnitCount;
    f.user = [&](CCameraDialog& dialog) {
        SpinField* position = dialog.Field(0);
        TypeInto(position, "0");
        // Down from 0 wraps to units - 1, and up from there wraps back to 0.
        QTest::mouseClick(position->DownArrow(), Qt::LeftButton);
        QCOMPARE(position->Text(), QString::number(units - 1));
        QTest::mouseClick(position->UpArrow(), Qt::LeftButton);
        QCOMPARE(position->Text(), QString("0"));

        double now = 0;
        SpinField* zoom = dialog.Field(8);
        // Arrow timing reads this fake clock, so the repeat can be placed 8.5 seconds after the
        // press without waiting.
        zoom->SetClock([&now] { return now; });
        zoom->PressArrow(+1);
        now = 8.5;
        zoom->RepeatArrow();
        zoom->ReleaseArrow();
        // Camera 0's zoom starts at 1200: the press adds 1 and the repeat at 8.5 adds 2048, giving
        // 3249, which OK stores in word 8.
        QCOMPARE(zoom->Text(), QString::number(1200 + 1 + 2048));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(0);
    QCOMPARE(f.doc->m_cameras[0].words[0], uint16_t(0));
    QCOMPARE(f.doc->m_cameras[0].words[8], uint16_t(3249));
}

void TestCameraDialog::storesSurviveSavingAndReopening() {
    CameraFixture f;
    f.user = [&](CCameraDialog& dialog) {
        TypeInto(dialog.Field(0), "16383");  // the largest position, with one flag: not the end mark
        QTest::mouseClick(dialog.FlagBox(1), Qt::LeftButton);
        QTest::mouseClick(dialog.FlagBox(2), Qt::LeftButton);
        TypeInto(dialog.Field(14), "-32768");
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        TypeInto(dialog.Field(9), "-1");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    };
    f.DoubleClickRow(4);
    // 16383 is 0x3FFF; with bit 15 set by box 1 and bit 14 clear, word 0 becomes 0xBFFF rather
    // than the 0xFFFF end mark.
    QCOMPARE(f.doc->m_cameras[4].words[0], uint16_t(0xBFFF));
    // Next stored camera 4 and moved to camera 5, where the -1 typed in field 9 is stored as
    // 0xFFFF.
    QCOMPARE(f.doc->m_cameras[5].words[9], uint16_t(0xFFFF));

    std::unique_ptr<Reopened> reopened = SaveAndReopen(*f.doc);
    QVERIFY(reopened);
    // Only the first m_cameraWordCount words of each camera are compared, the same count the
    // dialog shows rows for.
    QCOMPARE(reopened->doc->m_cameraCount, f.doc->m_cameraCount);  // no camera lost
    for (int i = 0; i < f.doc->m_cameraCount; ++i)
        for (int k = 0; k < f.doc->m_cameraWordCount; ++k)
            QCOMPARE(reopened->doc->m_cameras[i].words[k], f.doc->m_cameras[i].words[k]);
}

QTEST_MAIN(TestCameraDialog)
#include "test_camera_dialog.moc"
