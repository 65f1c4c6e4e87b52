// The "Track Sector" dialog opened from the navigator on the sample circuit:
// what it shows, what OK, "OK && Next" and Cancel store, and that every store
// is one undoable step that marks the document and reaches the views.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "item_editor_fixture.h"
#include "test_launch.h"
#include "ui/app/navigator_defaults.h"
#include "ui/editors/track_sector_dialog.h"
#include "ui/view/track_view.h"

namespace {

// Fixture for every test here: the navigator opened on the sample circuit, with both sector
// categories routed to CTrackSectorDialog and every prompt routed to this fixture's FakePrompts.
struct SectorDialogFixture : NavigatorFixture {
    // Records the messages shown, and through onDialog decides what happens to each modal dialog
    // and whether it counts as accepted.
    FakePrompts prompts;

    SectorDialogFixture() {
        quill::fixtures::BuildSampleCircuit(*doc);
        Open();
        // The navigator's own editors, with the prompts of the test.
        QVERIFY(DefaultNavigatorHooks().itemEditors[kCategoryTrackSector]);
        QVERIFY(DefaultNavigatorHooks().itemEditors[kCategoryPitSector]);
        // The hook captures this fixture, so prompts is reached through the fixture for as long as
        // the form uses it.
        form->Hooks().prompts = [this]() -> quill::UserPrompts& { return prompts; };
        // Each editor captures its own list by value, so track rows open the dialog on the track
        // list and pit rows open it on the pit list.
        for (auto list : {quill::SectorList::Track, quill::SectorList::Pit}) {
            const int category = list == quill::SectorList::Track ? kCategoryTrackSector : kCategoryPitSector;
            form->Hooks().itemEditors[category] = [list](const quill::LaunchContext& context,
                                                         const std::vector<int>& rows) {
                return CTrackSectorDialog::Edit(context, list, rows);
            };
        }
    }

    // Double-clicks row `row` of the current category and runs `work` on the
    // dialog it opens; row -1 presses Enter instead, which opens on the rows
    // selected as they are (a double-click would select its row alone).
    void OpenOn(int row, const std::function<void(CTrackSectorDialog&)>& work) {
        // The hook copies `work`, so it never leans on the caller's reference. A dialog of any
        // other type is declined with false, and that counts as not accepted.
        prompts.onDialog = [work](QDialog& dialog) {
            auto* sector = dynamic_cast<CTrackSectorDialog*>(&dialog);
            if (!sector) return false;
            dialog.show();
            work(*sector);
            // The result is read before hide(). The launcher gets true only when `work` ended in
            // an accept.
            const bool ok = dialog.result() == QDialog::Accepted;
            dialog.hide();
            return ok;
        };
        // The dialog opens from the key or double-click below, and onDialog runs inside that
        // event.
        NavigatorList* list = form->ItemList();
        if (row < 0)
            QTest::keyClick(list, Qt::Key_Return);
        else
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->topLevelItem(row)).center());
    }
};

// Spin fields are named "field" followed by the enum's integer value. For example, a field whose
// enum value is 3 is found as "field3". This returns null if no such child exists.
SpinField* Field(QDialog& dialog, quill::SectorField field) {
    return dialog.findChild<SpinField*>(QString("field%1").arg(int(field)));
}

// QVERIFY2 reports the missing button's name and leaves the helper without clicking.
void Click(QDialog& dialog, const char* button) {
    QPushButton* b = dialog.findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a check box on its indicator (its middle may lie past its text).
void ClickBox(QDialog& dialog, const char* box) {
    QCheckBox* b = dialog.findChild<QCheckBox*>(box);
    QVERIFY2(b, box);
    // The click lands 6 pixels from the left edge at half the height, which is where the indicator
    // sits.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

QString Shown(QDialog& dialog, const char* edit) {
    return dialog.findChild<QLineEdit*>(edit)->text();
}

// Copies sizeof(TrackSector) times count raw bytes, so two snapshots compare byte for byte. A
// count of 0 gives an empty vector.
std::vector<char> Bytes(const quill::TrackSector* sectors, int count) {
    std::vector<char> bytes(sizeof(quill::TrackSector) * count);
    std::memcpy(bytes.data(), sectors, bytes.size());
    return bytes;
}

}  // namespace

class TestTrackSectorDialog : public QObject {
    Q_OBJECT
private slots:
    // Each slot builds its own fixture, so no document, selection or undo history carries from one
    // test to the next.
    void okIsOneStepThatUndoTakesBack();
    void okAndNextThenCancelKeepsTheFirstStore();
    void severalSectorsShowMixedBoxesAndApplyOnlyTheCheckedValues();
    void textTheFieldCannotTakeKeepsTheDialogOpen();
    void storesSurviveSavingAndReopening();
    void okThatCannotStoreKeepsTheDialogOpen();
    void thePitLaneEditorSaysSoAndFitsTheScreen();
};

void TestTrackSectorDialog::okIsOneStepThatUndoTakesBack() {
    SectorDialogFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    // The byte snapshot lets the test check, after Undo, that every byte of every sector is back,
    // not just the length field.
    const std::vector<char> saved = Bytes(d.m_trackSectors, d.m_trackSectorCount);
    const int length = d.m_trackSectors[2].length;  // 32, curvature 512: right 90
    // Sector 3 starts where sector 2 ends, so its first unit moves by exactly the change in sector
    // 2's length.
    const int nextStart = d.Layout().m_trackSectorLayout[3].firstUnit;
    CTrackView map(f.doc.get());
    map.resize(500, 400);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    map.OnZoomBest();
    auto mapImage = [&map] { return map.viewport()->grab().toImage(); };
    // The highlight is made before the `before` image is taken, so it shows in both images and
    // only the edit can make them differ.
    f.ClickItem(2);  // the map highlights sector 2 from here on
    const QImage before = mapImage();

    f.OpenOn(2, [&](CTrackSectorDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Track Sector"));
        QCOMPARE(Field(dialog, quill::SectorField::Length)->Text(), QString::number(length));
        // The shown degrees are per unit: the 90-degree total over 32 units gives 90 / 32 =
        // 2.8125.
        QCOMPARE(Shown(dialog, "curvatureDegrees"), QString("2.8125"));
        QCOMPARE(Shown(dialog, "curvatureTotalDelta"), QString("90"));
        QCOMPARE(dialog.findChild<SpinField*>("sector")->Text(), QString("2"));
        QCOMPARE(Shown(dialog, "distanceFrom"), QString::number(d.Layout().m_trackSectorLayout[2].firstUnit));
        QCOMPARE(dialog.findChild<QCheckBox*>("kerbRight")->checkState(), Qt::Checked);
        // With one sector, the apply boxes are hidden and the From/To distances are shown.
        QVERIFY(!dialog.findChild<QCheckBox*>("apply0")->isVisible());
        QVERIFY(dialog.findChild<QLineEdit*>("distanceTo")->isVisible());

        TypeInto(Field(dialog, quill::SectorField::Length), "40");
        // The total follows the typed length at once: 40 units × 2.8125 = 112.5 degrees.
        QCOMPARE(Shown(dialog, "curvatureTotalDelta"), QString("112.5"));
        QCOMPARE(Shown(dialog, "distanceTo"),
                 QString::number(d.Layout().m_trackSectorLayout[2].firstUnit + 40));
        Click(dialog, "okButton");
    });

    QCOMPARE(int(d.m_trackSectors[2].length), 40);
    QVERIFY(d.IsModified());
    QCOMPARE(d.UndoName(), std::string("Track Sector 2"));
    // The map's layout and the navigator follow.
    QCOMPARE(d.Layout().m_trackSectorLayout[3].firstUnit, nextStart + 40 - length);
    // Column 1 of the navigator row holds the length and column 6 holds the first unit, as the
    // comparisons here and below show.
    QCOMPARE(f.form->ItemList()->topLevelItem(2)->text(1), QString("40"));
    QCOMPARE(f.form->ItemList()->topLevelItem(3)->text(6), QString::number(nextStart + 40 - length));
    QVERIFY(mapImage() != before);

    // One Undo restores every byte and leaves nothing more to undo, which proves OK stored a
    // single step.
    d.Undo();
    QVERIFY(Bytes(d.m_trackSectors, d.m_trackSectorCount) == saved);
    QVERIFY(!d.CanUndo());
    QCOMPARE(f.form->ItemList()->topLevelItem(2)->text(1), QString::number(length));
    QVERIFY(mapImage() == before);
}

void TestTrackSectorDialog::okAndNextThenCancelKeepsTheFirstStore() {
    SectorDialogFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    // This switches the navigator to pit sectors, so rows and stores go to m_pitSectors.
    f.Category(kCategoryPitSector);
    const int last = d.m_pitSectorCount - 1;
    const std::vector<char> saved = Bytes(d.m_pitSectors, d.m_pitSectorCount);
    const int curvature = d.m_pitSectors[last].curvature;
    f.ClickItem(last);

    f.OpenOn(last, [&](CTrackSectorDialog& dialog) {
        SpinField* spin = Field(dialog, quill::SectorField::Curvature);
        // Pressing the down arrow and releasing it steps the curvature by exactly one.
        spin->PressArrow(-1);
        spin->ReleaseArrow();
        QCOMPARE(spin->Text(), QString::number(curvature - 1));
        Click(dialog, "okNextButton");
        // The last pit sector wraps to the first, edited alone.
        QCOMPARE(dialog.findChild<SpinField*>("sector")->Text(), QString("0"));
        QCOMPARE(Field(dialog, quill::SectorField::Length)->Text(),
                 QString::number(d.m_pitSectors[0].length));
        TypeInto(Field(dialog, quill::SectorField::Length), "99");
        // Cancel after OK && Next keeps the store already made and drops the 99 typed for sector
        // 0.
        Click(dialog, "cancelButton");
    });

    QCOMPARE(int(d.m_pitSectors[last].curvature), curvature - 1);
    QVERIFY(d.m_pitSectors[0].length != 99);
    QVERIFY(d.IsModified());
    // The step is named after the sector it stored, using its index in the pit list.
    QCOMPARE(d.UndoName(), "Pitlane Sector " + std::to_string(last));
    d.Undo();
    QVERIFY(Bytes(d.m_pitSectors, d.m_pitSectorCount) == saved);
    QVERIFY(!d.CanUndo());
    // Undoing back to the opening state also clears the modified flag.
    QVERIFY(!d.IsModified());
}

void TestTrackSectorDialog::severalSectorsShowMixedBoxesAndApplyOnlyTheCheckedValues() {
    SectorDialogFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    // The chicane: 5 and 7 have the left kerb, 6 the right one.
    f.ClickItem(5);
    // Shift extends the selection from 5 to 6, and Control adds 7, which gives rows 5, 6 and 7.
    f.ClickItem(6, Qt::ShiftModifier);
    f.ClickItem(7, Qt::ControlModifier);
    const int curvatures[] = {d.m_trackSectors[5].curvature, d.m_trackSectors[6].curvature,
                              d.m_trackSectors[7].curvature};

    // Enter is used because a double-click would reduce the selection to one row.
    f.OpenOn(-1, [&](CTrackSectorDialog& dialog) {
        QVERIFY(dialog.State().MultiSector());
        // Sectors that disagree on a flag show it as partially checked.
        QCOMPARE(dialog.findChild<QCheckBox*>("kerbLeft")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(dialog.findChild<QCheckBox*>("kerbRight")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(dialog.findChild<QCheckBox*>("pitlaneExit")->checkState(), Qt::Unchecked);
        QVERIFY(dialog.findChild<QCheckBox*>("apply1")->isVisible());
        QVERIFY(dialog.findChild<QLabel*>("applyHeading")->isVisible());
        QCOMPARE(dialog.findChild<QLabel*>("sectorList")->text(), QString("3 sectors: 5, 6, 7"));
        QVERIFY(!dialog.findChild<QLineEdit*>("distanceFrom")->isVisible());
        ClickBox(dialog, "kerbLeft");
        // One click on a partially checked box goes to Unchecked, not Checked, so the flag is
        // cleared on every selected sector.
        QCOMPARE(dialog.findChild<QCheckBox*>("kerbLeft")->checkState(), Qt::Unchecked);
        TypeInto(Field(dialog, quill::SectorField::Curvature), "-7");  // no apply box: not written
        TypeInto(Field(dialog, quill::SectorField::LeftVerge), "33");
        // Ticking this apply box makes the typed left verge reach all three sectors, as the checks
        // after the dialog show.
        ClickBox(dialog, "apply3");
        // The store covers all three sectors, then the dialog goes on with sector 6 by itself,
        // showing its own kerbs and distances.
        Click(dialog, "okNextButton");
        // Stored; the sector after the first goes on alone.
        QCOMPARE(dialog.findChild<SpinField*>("sector")->Text(), QString("6"));
        QVERIFY(!dialog.findChild<QCheckBox*>("apply1")->isVisible());
        QVERIFY(!dialog.findChild<QLabel*>("sectorList")->isVisible());
        QVERIFY(dialog.findChild<QLineEdit*>("distanceFrom")->isVisible());
        QCOMPARE(dialog.findChild<QCheckBox*>("kerbRight")->checkState(), Qt::Checked);
        Click(dialog, "cancelButton");
    });

    for (int i = 5; i <= 7; ++i) {
        // Bit 0x08 is the left kerb cleared by the box, and it is now zero in every sector.
        QCOMPARE(d.m_trackSectors[i].kerbSignFlags & 0x08, 0);
        QCOMPARE(int(d.m_trackSectors[i].curvature), curvatures[i - 5]);
        QCOMPARE(int(d.m_trackSectors[i].leftVerge), 33);
    }
    QCOMPARE(d.m_trackSectors[6].kerbSignFlags & 0x04, 0x04);  // the mixed "Right" kept each sector's bit
    QCOMPARE(d.m_trackSectors[5].kerbSignFlags & 0x04, 0);
    // A store over several sectors is one step named for how many sectors it touched.
    QCOMPARE(d.UndoName(), std::string("3 Track Sectors"));
    QVERIFY(d.IsModified());
}

void TestTrackSectorDialog::textTheFieldCannotTakeKeepsTheDialogOpen() {
    SectorDialogFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    f.ClickItem(4);
    f.OpenOn(4, [&](CTrackSectorDialog& dialog) {
        // 300 is outside 0 to 255, the range the OK message below asks for.
        TypeInto(Field(dialog, quill::SectorField::Length), "300");
        // Nothing is derived from a length that does not read; the start is.
        QCOMPARE(Shown(dialog, "distanceTo"), QString());
        QCOMPARE(Shown(dialog, "curvatureTotalDelta"), QString());
        TypeInto(Field(dialog, quill::SectorField::Height), "-40");  // a typed minus sign is taken
        QCOMPARE(Shown(dialog, "heightTotalDelta"), QString());
        // The empty total explains itself through its tool tip.
        QCOMPARE(dialog.findChild<QLineEdit*>("heightTotalDelta")->toolTip(),
                 QString("Length does not read"));
        // Values that don't depend on the length, such as the start and the height per unit, are
        // still shown.
        QVERIFY(!Shown(dialog, "distanceFrom").isEmpty());
        QVERIFY(!Shown(dialog, "heightDegrees").isEmpty());
        Click(dialog, "okButton");
        QCOMPARE(f.prompts.messages, QStringList{"Please enter an integer between 0 and 255."});
        // The refused OK shows the range message and leaves the dialog open.
        QVERIFY(dialog.isVisible());
        TypeInto(Field(dialog, quill::SectorField::Length), "x");
        Click(dialog, "okNextButton");
        // Text that isn't a number gets a different message than a number out of range.
        QCOMPARE(f.prompts.messages.last(), QString("Please enter an integer."));
        QVERIFY(!d.CanUndo());  // nothing stored
        TypeInto(Field(dialog, quill::SectorField::Length), "25");
        // A valid length brings back the derived To distance: start + 25.
        QCOMPARE(Shown(dialog, "distanceTo"), QString::number(dialog.State().DistanceFrom() + 25));
        Click(dialog, "okButton");
    });
    QCOMPARE(int(d.m_trackSectors[4].length), 25);
    // The height typed while the length was invalid is stored together with the valid length.
    QCOMPARE(int(d.m_trackSectors[4].height), -40);
}

void TestTrackSectorDialog::storesSurviveSavingAndReopening() {
    SectorDialogFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    f.ClickItem(9);
    f.OpenOn(9, [&](CTrackSectorDialog& dialog) {
        TypeInto(Field(dialog, quill::SectorField::Curvature), "-300");
        TypeInto(Field(dialog, quill::SectorField::Height), "-12");
        ClickBox(dialog, "pitlaneEntrance");
        ClickBox(dialog, "bridgedLeft");
        auto* signs = dialog.findChild<QComboBox*>("roadSigns");
        signs->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // dialog's handler just as a user's choice would.
        emit signs->activated(5);
        QCOMPARE(Shown(dialog, "roadByte"),
                 QString::number(0x88 | 0x20 | 0x01));  // sign 5, bridged, entrance
        // OK && Previous stores sector 9, then moves to sector 8.
        Click(dialog, "okPrevButton");
        QCOMPARE(dialog.findChild<SpinField*>("sector")->Text(), QString("8"));
        TypeInto(Field(dialog, quill::SectorField::RightVerge), "77");
        Click(dialog, "okButton");
    });
    // The last step named is the store of sector 8, made after sector 9's store.
    QCOMPARE(d.UndoName(), std::string("Track Sector 8"));

    // Each field is compared between the live document and the reopened one for both edited
    // sectors, then checked against the typed values.
    std::unique_ptr<Reopened> reopened = SaveAndReopen(d);
    QVERIFY(reopened);
    for (int i : {8, 9}) {
        const quill::TrackSector& a = d.m_trackSectors[i];
        const quill::TrackSector& b = reopened->doc->m_trackSectors[i];
        QCOMPARE(b.curvature, a.curvature);
        QCOMPARE(b.height, a.height);
        QCOMPARE(b.rightVerge, a.rightVerge);
        QCOMPARE(b.roadSignFlags, a.roadSignFlags);
        QCOMPARE(b.kerbSignFlags, a.kerbSignFlags);
        QCOMPARE(b.commandCount, a.commandCount);
    }
    QCOMPARE(int(reopened->doc->m_trackSectors[9].curvature), -300);
    QCOMPARE(int(reopened->doc->m_trackSectors[8].rightVerge), 77);
}

// OK stores before the dialog closes: a sector gone meanwhile gets the
// message, the dialog stays, and the launcher does not report OK.
void TestTrackSectorDialog::okThatCannotStoreKeepsTheDialogOpen() {
    SectorDialogFixture f;
    bool stayed = false;
    // This hook drives the dialog itself, since Edit is called directly below and not through the
    // navigator.
    f.prompts.onDialog = [&](QDialog& dialog) {
        dialog.show();
        TypeInto(Field(dialog, quill::SectorField::Length), "25");
        // Sector 4 goes meanwhile, by an edit of another part of the editor.
        quill::ApplyEdit(*f.doc, {"Delete Sector", {}, [](quill::TrackData& d) {
                                      d.m_trackSectorCount = 3;
                                      return quill::Outcome{};
                                  }});
        Click(dialog, "okButton");
        // This is read before reject() below, which would change both the visibility and the
        // result.
        stayed = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        dialog.reject();
        return false;
    };
    // Edit returns false because the hook returned false after the rejection.
    QVERIFY(!CTrackSectorDialog::Edit(TestLaunch(*f.doc, f.prompts), quill::SectorList::Track, {4}));
    QVERIFY(stayed);
    QCOMPARE(f.prompts.messages.size(), 1);
    // Only the deletion is on the undo stack, and one Undo empties it.
    QCOMPARE(f.doc->UndoName(), std::string("Delete Sector"));  // the refused store made no step
    f.doc->Undo();
    QVERIFY(!f.doc->CanUndo());
}

void TestTrackSectorDialog::thePitLaneEditorSaysSoAndFitsTheScreen() {
    SectorDialogFixture f;
    for (auto list : {quill::SectorList::Track, quill::SectorList::Pit}) {
        QString title;
        QSize size;
        f.prompts.onDialog = [&](QDialog& dialog) {
            dialog.show();
            title = dialog.windowTitle();
            size = dialog.size();
            return false;
        };
        // This opens on two rows of each list. Only the title and the size seen while the dialog
        // is shown are kept.
        CTrackSectorDialog::Edit(TestLaunch(*f.doc, f.prompts), list, {0, 1});
        QCOMPARE(title, QString(list == quill::SectorList::Pit ? "Pitlane Sector" : "Track Sector"));
        // On failure, the message shows the actual size.
        QVERIFY2(size.width() <= 1024 && size.height() <= 768,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
    }
}

// QTEST_MAIN builds the application and runs each private slot in declaration order.
QTEST_MAIN(TestTrackSectorDialog)
#include "test_track_sector_dialog.moc"
