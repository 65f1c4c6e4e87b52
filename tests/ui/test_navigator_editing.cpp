// Editing from the navigator: the "Sector" and "Command" popup handlers, the
// modified flag each leaves, capacity refusals shown as messages, and the
// keyboard and Edit menu acting on the focused list.
#include <QSignalSpy>
#include <QTest>

#include "navigator_fixture.h"
#include "ui/panes/navigator_rows.h"

namespace {

// Sectors 0..n-1 with length 10 + i and verge bytes i, so each is recognisable.
void FillTrack(quill::CQuillandrixDoc& doc, int n) {
    // Lengths start at 10 and rise by one, so n = 20 gives 10..29; the count is set last, after
    // every slot has been written.
    for (int i = 0; i < n; ++i) {
        doc.m_trackSectors[i] = MakeSector(uint8_t(10 + i));
        doc.m_trackSectors[i].leftVerge = uint8_t(i);
    }
    doc.m_trackSectorCount = uint16_t(n);
}

// Returns the lengths of the first count sectors, so a whole list can be compared in one check.
std::vector<int> Lengths(const quill::TrackSector* sectors, int count) {
    std::vector<int> lengths;
    for (int i = 0; i < count; ++i) lengths.push_back(sectors[i].length);
    return lengths;
}

// Returns the command codes of one sector in list order, up to its command count.
std::vector<int> Codes(const quill::TrackSector& s) {
    std::vector<int> codes;
    for (int i = 0; i < s.commandCount; ++i) codes.push_back(s.commands[i].code);
    return codes;
}

}  // namespace

// Each test fills the document by hand, opens the navigator with Open and drives it by clicks,
// keys and handler slots, then checks the track arrays, the lists and the modified flag.
class TestNavigatorEditing : public QObject {
    Q_OBJECT
private slots:
    void insertItemAtMarkedRow();
    void insertItemCancelAndNoMarkedRow();
    void insertItemRefusedAtCapacity();
    void bumpsNeedMagicData();
    void deleteItemRemovesTheSelectedRows();
    void cutCopyPasteSectorsAcrossLists();
    void pasteOfTheWrongKindChangesNothing();
    void commandHandlers();
    void insertCommandOpensTheEditorOnOne();
    void commandsOfThePitLaneStayThere();
    void keyboardActsOnTheFocusedList();
    void keyboardMovesPublishTheSelection();
};

void TestNavigatorEditing::insertItemAtMarkedRow() {
    NavigatorFixture f;
    FillTrack(*f.doc, 20);
    f.Open();
    f.ClickItem(10);
    // Inserting three records after marked row 10 puts new sectors in rows 11 to 13, each with
    // length 5 and no commands.
    f.answer = {3, 1};
    f.form->OnInsertItem();
    QCOMPARE(f.asked, 1);
    QCOMPARE(f.doc->m_trackSectorCount, 23);
    for (int k = 11; k <= 13; ++k) {
        const quill::TrackSector& s = f.doc->m_trackSectors[k];
        QCOMPARE(s.length, 5);
        QCOMPARE(s.commandCount, 0);
        QCOMPARE(s.leftVerge, k);  // the slot's old bytes stay
    }
    // The old sectors shift by three: length 21 moves from row 11 to row 14, and the last one, 29,
    // moves from row 19 to row 22.
    QCOMPARE(f.doc->m_trackSectors[14].length, 21);
    QCOMPARE(f.doc->m_trackSectors[22].length, 29);
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.form->ItemList()->topLevelItemCount(), 23);  // the list followed
}

void TestNavigatorEditing::insertItemCancelAndNoMarkedRow() {
    NavigatorFixture f;
    FillTrack(*f.doc, 4);
    f.Open();
    f.ClickItem(2);
    f.answer = {0, 0};  // Cancel: nothing changed, nothing marked
    f.form->OnInsertItem();
    QCOMPARE(f.doc->m_trackSectorCount, 4);
    QVERIFY(!f.doc->IsModified());
    QVERIFY(!f.doc->CanUndo());

    // Without a marked row, Before and After both insert at the start.
    for (int side : {0, 1}) {
        f.Category(kCategoryCcSector);
        f.doc->m_ccSectors[0].length = 77;
        f.doc->m_ccSectorCount = 1;
        f.doc->OnTrackDataReplaced();  // filled by hand
        f.doc->UpdateAllViews();
        // Clearing the current item leaves no marked row before each insertion.
        f.form->ItemList()->setCurrentItem(nullptr);
        f.answer = {1, side};
        f.form->OnInsertItem();
        // Each pass starts from a single sector of length 77 and ends with the new sector placed
        // before it.
        QCOMPARE(f.doc->m_ccSectorCount, 2);
        QCOMPARE(f.doc->m_ccSectors[0].length, 5);
        QCOMPARE(f.doc->m_ccSectors[1].length, 77);
    }
}

void TestNavigatorEditing::insertItemRefusedAtCapacity() {
    NavigatorFixture f;
    FillTrack(*f.doc, 10);
    // With two slots free, three more sectors would pass the limit, so the whole insertion is
    // refused and one message mentioning 500 is shown.
    f.doc->m_trackSectorCount = quill::kMaxTrackSectors - 2;
    f.Open();
    f.ClickItem(0);
    f.answer = {3, 0};
    f.form->OnInsertItem();
    QCOMPARE(f.doc->m_trackSectorCount, quill::kMaxTrackSectors - 2);
    QCOMPARE(f.messages.size(), size_t(1));
    QVERIFY(f.messages[0].contains("500"));
}

void TestNavigatorEditing::bumpsNeedMagicData() {
    NavigatorFixture f;
    f.Open();
    f.Category(kCategoryBumps);
    // Without magic data the bump list refuses before any dialog is asked, and the modified flag
    // stays clear.
    f.form->OnInsertItem();
    QCOMPARE(f.asked, 0);
    QCOMPARE(f.doc->m_bumpCount, 0);
    QCOMPARE(f.messages,
             std::vector<QString>{"No magic data defined,\nnot possible to create/edit bump data\nPlease "
                                  "create a magic data first (not supported yet)"});
    QVERIFY(!f.doc->IsModified());

    // Once the flag is set and the track is laid out again, the same command asks the dialog and
    // inserts two bumps, and the list shows both.
    f.doc->m_hasMagicData = 1;
    f.doc->OnTrackDataReplaced();  // filled by hand
    f.answer = {2, 0};
    f.form->OnInsertItem();
    QCOMPARE(f.doc->m_bumpCount, 2);
    QCOMPARE(f.form->ItemList()->topLevelItemCount(), 2);
}

void TestNavigatorEditing::deleteItemRemovesTheSelectedRows() {
    NavigatorFixture f;
    FillTrack(*f.doc, 10);
    f.Open();
    f.ClickItem(2);
    // Ctrl-click adds row 3 to the selected row 2, so the sectors of length 12 and 13 are both
    // removed.
    f.ClickItem(3, Qt::ControlModifier);
    f.form->OnDeleteItem();
    QCOMPARE(Lengths(f.doc->m_trackSectors, f.doc->m_trackSectorCount),
             (std::vector<int>{10, 11, 14, 15, 16, 17, 18, 19}));
    QVERIFY(f.doc->IsModified());
}

void TestNavigatorEditing::cutCopyPasteSectorsAcrossLists() {
    NavigatorFixture f;
    FillTrack(*f.doc, 3);
    AddCommand(f.doc->m_trackSectors[1], 0x85, {0, 2, 3});
    f.Open();
    f.ClickItem(1);
    // Copying the length-11 sector, with its command 0x85, leaves the document unmodified.
    f.form->OnCopyItem();
    QVERIFY(!f.doc->IsModified());

    // Into the empty pit lane: there is no row, so it goes to the start.
    f.Category(kCategoryPitSector);
    f.form->OnPasteItemAfter();
    QCOMPARE(f.doc->m_pitSectorCount, 1);
    QCOMPARE(f.doc->m_pitSectors[0].length, 11);
    QCOMPARE(Codes(f.doc->m_pitSectors[0]), std::vector<int>{0x85});
    // The pasted command keeps its arguments, here the third one, 3.
    QCOMPARE(f.doc->m_pitSectors[0].commands[0].args[2], 3);
    QVERIFY(f.doc->IsModified());  // a paste changes the track

    f.doc->SetModifiedFlag(false);
    f.Category(kCategoryTrackSector);
    f.ClickItem(0);
    // Cutting row 0 removes the length-10 sector and puts it on the clipboard, so the later paste
    // before row 1 gives 11, 10, 12.
    f.form->OnCutItem();
    QCOMPARE(Lengths(f.doc->m_trackSectors, f.doc->m_trackSectorCount), (std::vector<int>{11, 12}));
    QVERIFY(f.doc->IsModified());  // so is a cut
    f.ClickItem(1);
    f.form->OnPasteItemBefore();
    QCOMPARE(Lengths(f.doc->m_trackSectors, f.doc->m_trackSectorCount), (std::vector<int>{11, 10, 12}));
}

void TestNavigatorEditing::pasteOfTheWrongKindChangesNothing() {
    NavigatorFixture f;
    FillTrack(*f.doc, 2);
    // The two CC sectors are made by setting the count alone, which gives the list a row to paste
    // after.
    f.doc->m_ccSectorCount = 2;
    f.Open();
    f.ClickItem(0);
    f.form->OnCopyItem();  // a sector
    f.Category(kCategoryCcSector);
    f.ClickItem(0);
    // The clipboard holds a track sector, which the CC sector list does not take, so the flag
    // stays clear.
    f.form->OnPasteItemAfter();
    QCOMPARE(f.doc->m_ccSectorCount, 2);
    QVERIFY(!f.doc->IsModified());
}

void TestNavigatorEditing::commandHandlers() {
    NavigatorFixture f;
    FillTrack(*f.doc, 2);
    quill::TrackSector& s = f.doc->m_trackSectors[1];
    for (uint8_t code : {0xA1, 0xB1, 0xC1, 0xD1}) AddCommand(s, code);  // A, B, C, D
    f.Open();
    f.ClickItem(1);
    f.ClickCommand(1);
    // Ctrl-click adds command 2 to command 1, so Delete removes B and C and leaves A and D.
    f.Click(f.form->CommandList(), 2, Qt::ControlModifier);
    f.form->OnDeleteCommand();
    QCOMPARE(Codes(s), (std::vector<int>{0xA1, 0xD1}));
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 2);
    // Each row shows the command's index in brackets and its code in lowercase hex.
    QCOMPARE(f.form->CommandList()->topLevelItem(1)->text(0), QString("[1] 0xd1"));
    QVERIFY(f.doc->IsModified());

    f.doc->SetModifiedFlag(false);
    f.ClickCommand(1);
    f.form->OnCopyCommand();
    // Kind 20 marks a copied command, while a copied sector leaves kind 0.
    QCOMPARE(f.doc->m_clipboardKind, 20);
    f.ClickCommand(0);
    // Pasting D before command 0 gives D, A, D; cutting row 2 and then pasting after row 1 puts it
    // back in the same place.
    f.form->OnPasteCommandBefore();
    QCOMPARE(Codes(s), (std::vector<int>{0xD1, 0xA1, 0xD1}));
    QVERIFY(f.doc->IsModified());
    f.ClickCommand(2);
    f.form->OnCutCommand();
    QCOMPARE(Codes(s), (std::vector<int>{0xD1, 0xA1}));
    f.ClickCommand(1);
    f.form->OnPasteCommandAfter();
    QCOMPARE(Codes(s), (std::vector<int>{0xD1, 0xA1, 0xD1}));

    // A sector without commands takes a paste at its start.
    f.ClickItem(0);
    f.form->OnPasteCommandAfter();
    QCOMPARE(Codes(f.doc->m_trackSectors[0]), std::vector<int>{0xD1});
}

void TestNavigatorEditing::insertCommandOpensTheEditorOnOne() {
    NavigatorFixture f;
    FillTrack(*f.doc, 2);
    AddCommand(f.doc->m_trackSectors[1], 0x85);
    AddCommand(f.doc->m_trackSectors[1], 0x86);
    f.Open();
    std::vector<int> edited;
    // Replaces the command editor, so the test can see which command it was asked to open: the pit
    // flag, the sector and the command index.
    f.form->Hooks().newCommandEditor = [&](const quill::LaunchContext&, bool pit, int sector, int command) {
        edited = {pit, sector, command};
        return true;
    };
    f.ClickItem(1);
    f.ClickCommand(0);
    f.answer = {0, 0};
    f.form->OnInsertCommand();  // Cancel: nothing, not modified
    QCOMPARE(f.doc->m_trackSectors[1].commandCount, 2);
    QVERIFY(!f.doc->IsModified());

    // A single command inserted after command 0 goes in as 0x80 between 0x85 and 0x86, and the
    // editor is asked for track sector 1, command 1.
    f.answer = {1, 1};
    f.form->OnInsertCommand();
    QCOMPARE(Codes(f.doc->m_trackSectors[1]), (std::vector<int>{0x85, 0x80, 0x86}));
    QCOMPARE(edited, (std::vector<int>{0, 1, 1}));
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 3);
    QVERIFY(f.doc->IsModified());

    edited.clear();
    // Two more commands bring the count to 5, and the editor is not asked.
    f.answer = {2, 0};
    f.form->OnInsertCommand();
    QCOMPARE(f.doc->m_trackSectors[1].commandCount, 5);
    QVERIFY(edited.empty());  // the editor opens for a single command only
}

void TestNavigatorEditing::commandsOfThePitLaneStayThere() {
    NavigatorFixture f;
    FillTrack(*f.doc, 2);
    AddCommand(f.doc->m_trackSectors[1], 0x85);
    f.doc->m_pitSectors[0] = MakeSector(5);
    f.doc->m_pitSectors[1] = MakeSector(5);
    AddCommand(f.doc->m_pitSectors[1], 0x9F);
    f.doc->m_pitSectorCount = 2;
    f.Open();
    f.Category(kCategoryPitSector);
    f.ClickItem(1);
    f.ClickCommand(0);
    // Inserting two commands after pit command 0x9F and then cutting 0x9F leaves two 0x80 in pit
    // sector 1, while track sectors 0 and 1 keep their own commands.
    f.answer = {2, 1};
    f.form->OnInsertCommand();
    f.ClickCommand(0);
    f.form->OnCutCommand();
    QCOMPARE(Codes(f.doc->m_pitSectors[1]), (std::vector<int>{0x80, 0x80}));
    QCOMPARE(Codes(f.doc->m_trackSectors[1]), std::vector<int>{0x85});
    QCOMPARE(f.doc->m_trackSectors[0].commandCount, 0);
}

void TestNavigatorEditing::keyboardActsOnTheFocusedList() {
    NavigatorFixture f;
    FillTrack(*f.doc, 5);
    AddCommand(f.doc->m_trackSectors[2], 0x85);
    AddCommand(f.doc->m_trackSectors[2], 0x86);
    f.Open();
    NavigatorList* items = f.form->ItemList();
    f.ClickItem(2);
    items->setFocus();
    QVERIFY(f.form->CanCopy() && f.form->CanDelete() && f.form->CanInsert());
    // The clipboard starts empty, so Paste is not offered yet.
    QVERIFY(!f.form->CanPaste());

    // Ctrl+C on the item list copies sector 2 as clipboard kind 0, and Ctrl+V then puts a second
    // length-12 sector right after it.
    QTest::keyClick(items, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.doc->m_clipboardKind, 0);
    QVERIFY(f.form->CanPaste());
    QTest::keyClick(items, Qt::Key_V, Qt::ControlModifier);  // after the marked row
    QCOMPARE(Lengths(f.doc->m_trackSectors, f.doc->m_trackSectorCount),
             (std::vector<int>{10, 11, 12, 12, 13, 14}));
    f.answer = {0, 0};
    // The Insert key asks the same dialog; it is answered with Cancel, so the count stays at 6.
    QTest::keyClick(items, Qt::Key_Insert);
    QCOMPARE(f.asked, 1);
    QCOMPARE(f.doc->m_trackSectorCount, 6);

    // The command list: Delete removes the selected command from its sector.
    f.ClickItem(2);
    f.ClickCommand(0);
    f.form->CommandList()->setFocus();
    // The clipboard holds a sector, which the command list cannot take.
    QVERIFY(!f.form->CanPaste());
    QTest::keyClick(f.form->CommandList(), Qt::Key_Delete);
    QCOMPARE(Codes(f.doc->m_trackSectors[2]), std::vector<int>{0x86});

    // The Edit menu's slots act on the list that has the focus.
    f.ClickCommand(0);
    // Cut acts on the command list because that list has the focus, leaving sector 2 with no
    // commands and a command on the clipboard.
    f.form->Cut();
    QCOMPARE(f.doc->m_trackSectors[2].commandCount, 0);
    QCOMPARE(f.doc->m_clipboardKind, 20);

    // With the focus elsewhere in the window they do nothing, though a row is
    // selected and the clipboard holds a sector.
    f.ClickItem(1);
    QTest::keyClick(items, Qt::Key_C, Qt::ControlModifier);
    // With the focus on the category selector every action is off, and calling the slots leaves
    // the count, the asked total and the flag as they were.
    f.form->CategorySelector()->setFocus();
    QVERIFY(!f.form->CanCut() && !f.form->CanCopy() && !f.form->CanPaste());
    QVERIFY(!f.form->CanDelete() && !f.form->CanInsert());
    f.doc->SetModifiedFlag(false);
    f.form->Cut();
    f.form->Paste();
    f.form->Delete();
    f.form->Insert();
    QCOMPARE(f.doc->m_trackSectorCount, 6);
    QCOMPARE(f.asked, 1);
    QVERIFY(!f.doc->IsModified());

    // Nothing selected: Delete does nothing and leaves the flag alone.
    f.Category(kCategoryCamera);
    f.doc->SetModifiedFlag(false);
    items->setFocus();
    // The camera list has no row selected, so both checks fail.
    QVERIFY(!f.form->CanDelete() && !f.form->CanCut());
    QTest::keyClick(items, Qt::Key_Delete);
    QVERIFY(!f.doc->IsModified());
}

// A key that moves the selection publishes it as a click does: the map's
// selection, the command list and the property pane follow, and Delete then
// removes the highlighted row.
void TestNavigatorEditing::keyboardMovesPublishTheSelection() {
    NavigatorFixture f;
    FillTrack(*f.doc, 5);
    AddCommand(f.doc->m_trackSectors[3], 0x85, {0, 4, 6000});
    f.Open();
    NavigatorList* items = f.form->ItemList();
    f.ClickItem(2);
    items->setFocus();
    // Spies on the signal as well as reading the fixture's published list.
    QSignalSpy published(f.form, &CLeftForm::selectionPublished);

    // Down from row 2 publishes row 3; the pane then shows sector 3 and its length, 10 + 3 = 13,
    // and the command list shows its one command.
    QTest::keyClick(items, Qt::Key_Down);
    QCOMPARE(f.Published(), std::vector<int>{3});
    QVERIFY(!published.isEmpty());
    QCOMPARE(f.pane->Table()->topLevelItem(0)->text(1), QString("3"));   // "Sector"
    QCOMPARE(f.pane->Table()->topLevelItem(1)->text(1), QString("13"));  // "Length"
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 1);
    // Shift+Down extends the selection to rows 3 and 4, and Up goes back to row 3 alone.
    QTest::keyClick(items, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.Published(), (std::vector<int>{3, 4}));
    QTest::keyClick(items, Qt::Key_Up);
    QCOMPARE(f.Published(), std::vector<int>{3});

    // Delete removes the highlighted row, which is sector 3 of length 13.
    QTest::keyClick(items, Qt::Key_Delete);
    QCOMPARE(Lengths(f.doc->m_trackSectors, f.doc->m_trackSectorCount), (std::vector<int>{10, 11, 12, 14}));

    // In the command list a key shows the marked command in the property pane.
    f.ClickItem(2);
    AddCommand(f.doc->m_trackSectors[2], 0x85, {0, 4, 6000});
    AddCommand(f.doc->m_trackSectors[2], 0x85, {0, 8, 7000});
    // The commands were added by hand, so the views are refreshed before the test clicks them.
    f.doc->UpdateAllViews();
    f.ClickCommand(0);
    NavigatorList* commands = f.form->CommandList();
    commands->setFocus();
    // Down marks the second command, and the pane shows its 7000 in the third row.
    QTest::keyClick(commands, Qt::Key_Down);
    QCOMPARE(f.pane->Table()->topLevelItem(2)->text(1), QString("7000"));
}

QTEST_MAIN(TestNavigatorEditing)
#include "test_navigator_editing.moc"
