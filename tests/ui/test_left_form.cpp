// The navigator: each category's columns and rows, the published selection,
// the remembered scroll and selection, the popups, "U"/"D" and double-clicks.
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "core/geometry/track_layout.h"
#include "fixtures/sample_circuit.h"
#include "navigator_fixture.h"
#include "ui/panes/navigator_rows.h"
#include "ui/shared/launch_context.h"

// Qt Test runs each private slot below as its own case; every case builds a fresh
// NavigatorFixture, so no document, selection or hook carries over from one case to the next.
class TestLeftForm : public QObject {
    Q_OBJECT
private slots:
    void sectorColumnsAndRows();
    void otherCategoriesRows();
    void jamRowsAfterReset();
    void oneSectorListsItsCommands();
    void twoSectorsPublishBothAndEmptyTheLists();
    void clickBelowTheRowsEmptiesOnlyTheCommandList();
    void otherCategoriesPublishOrNot();
    void refillKeepsScrollAndFirstSelectedRow();
    void categorySwitchRestoresScrollAndSelection();
    void upAndDownAtTheEnds();
    void popupsPerCategory();
    void doubleClickOpensOnlyAnExistingEditor();
    void enterOpensTheFocusedRowsEditor();
    void sampleCircuitBrowseEditAndSave();
    void columnsFollowTheFontAndKeepADraggedWidth();
};

void TestLeftForm::sectorColumnsAndRows() {
    NavigatorFixture f;
    // Lengths 10, 16 and 4 make the DFS column a running sum of the sectors before each row: 0,
    // then 10, then 10 + 16 = 26.
    f.doc->m_trackSectors[0] = MakeSector(10, -5);
    f.doc->m_trackSectors[1] = MakeSector(16, 0, 256);  // climbs 22.5 degrees
    f.doc->m_trackSectors[2] = MakeSector(4, 7);
    // The count, not the filled array entries, decides how many rows appear: three track sectors
    // here, and one pit sector below.
    f.doc->m_trackSectorCount = 3;
    f.doc->m_pitSectors[0] = MakeSector(6, 3);
    f.doc->m_pitSectorCount = 1;
    f.Open();

    NavigatorList* list = f.form->ItemList();
    QCOMPARE(Headers(list), (QStringList{"Sector", "Le", "Cu", "He", "C grad", "C alt", "DFS"}));
    const int widths[] = {60, 35, 45, 35, 40, 50, 45};
    // Widths are compared through ShownWidth and not as raw design numbers, because the real width
    // also depends on the font (see columnsFollowTheFontAndKeepADraggedWidth).
    for (int i = 0; i < 7; ++i) QCOMPARE(list->columnWidth(i), ShownWidth(list, i, widths[i]));
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(Texts(list->topLevelItem(0)), (QStringList{"[00]", "10", "-5", "0", "0.0", "0.00", "0"}));
    QCOMPARE(Texts(list->topLevelItem(1)), (QStringList{"[01]", "16", "0", "256", "22.5", "15.13", "10"}));
    // Row 2 has He 0 yet still reads 22.5 in "C grad": the gradient reached at the end of sector 1
    // carries forward into the next sector.
    QCOMPARE(Texts(list->topLevelItem(2)), (QStringList{"[02]", "4", "7", "0", "22.5", "22.59", "26"}));

    // The icons follow the curvature: left 2, straight 1, right 3; pit lane 5, 4, 6.
    quill::TrackLayout layout;
    // Icons are not read from the widget; ItemRows builds the rows from the document and a layout,
    // so the test computes its own layout first.
    layout.ComputeLayout(*f.doc);
    std::vector<ListRow> rows = ItemRows(*f.doc, layout, kCategoryTrackSector);
    QCOMPARE(rows[0].icon, 2);
    QCOMPARE(rows[1].icon, 1);
    QCOMPARE(rows[2].icon, 3);
    // The single pit sector curves by +3 and gets 6, which is the pit lane's counterpart of the
    // track's right-curve icon 3.
    QCOMPARE(ItemRows(*f.doc, layout, kCategoryPitSector)[0].icon, 6);

    // Switching category refills the same NavigatorList object, so the `list` pointer taken above
    // stays valid.
    f.Category(kCategoryPitSector);
    QCOMPARE(Headers(list), (QStringList{"Sector", "Le", "Cu", "He", "C grad", "C alt", "DFS"}));
    QCOMPARE(Texts(list->topLevelItem(0)).mid(0, 3), (QStringList{"[00]", "6", "3"}));
}

void TestLeftForm::otherCategoriesRows() {
    NavigatorFixture f;
    quill::CQuillandrixDoc& d = *f.doc;
    // Fields run type, length, tightness, then the two radii as 16-bit words, so 0xFFFE shows as
    // -2 and 65535 in the next record as -1.
    d.m_ccSectors[0] = {quill::kCcSectorOneCurve, 12, -3, -1, 0xFFFE, 5, 7};  // radius1 -2
    // Only a two-curve record fills "Rad2"; the one-curve records below leave that column empty
    // even when the field holds a value.
    d.m_ccSectors[1] = {quill::kCcSectorTwoCurves, 8, 2, 0, 300, -1, 65535};  // radius2 -1
    d.m_ccSectors[2] = {quill::kCcSectorOneCurve, 3, 0, 0, 0, 0, 0};
    d.m_ccSectorCount = 3;
    // This word is shown as Pos 291, which is 0x123, so the high bits of 0xC123 do not reach that
    // column.
    d.m_cameras[0].words[0] = 0xC123;
    d.m_cameraCount = 1;
    // Object setups and shapes need only a count: their rows are numbered labels ("Object
    // setup[1]", "Shape 0") with no field values.
    d.m_objectSetupCount = 2;
    d.m_objectShapeCount = 1;
    // Both bump values are above 32767 and still show unchanged (65000, 40000), so they are listed
    // as unsigned numbers.
    d.m_bumps[0] = {65000, 40000};
    d.m_bumpCount = 1;
    d.m_trackSectors[0] = MakeSector(20);
    // No scenery array is filled in this case; the one scenery row, "[0] pos=3", appears alongside
    // these sector-0 commands.
    AddCommand(d.m_trackSectors[0], 0xAF, {3, 0, 0});
    AddCommand(d.m_trackSectors[0], 0xEE, {});
    d.m_trackSectorCount = 1;
    f.Open();
    NavigatorList* list = f.form->ItemList();

    struct Case {
        int category;
        QStringList headers;
        std::vector<int> widths;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {kCategoryCcSector,
         {"Sector", "Le", "Tight", "Rad1", "Rad2"},
         {60, 35, 40, 55, 55},
         {{"[00]", "12", "-3", "-2", ""}, {"[01]", "8", "2", "300", "-1"}, {"[02]", "3", "0", "0", ""}}},
        {kCategoryCamera, {"Camera", "Pos"}, {65, 40}, {{"cam [0]", "291"}}},
        {kCategoryScenery, {"Scenery"}, {100}, {{"[0] pos=3"}}},
        {kCategoryObjectSetting, {"Object Setup"}, {150}, {{"Object setup[0]"}, {"Object setup[1]"}}},
        {kCategoryObjectShaping, {"Object Shape"}, {150}, {{"Shape 0"}}},
        {kCategoryBumps, {"Bump", "DFS", "Value"}, {80, 50, 50}, {{"Bump 0", "65000", "40000"}}},
    };
    // One loop drives every category through the same list widget. The header, each design width,
    // the row count and every cell are checked after each switch.
    for (const Case& c : cases) {
        f.Category(c.category);
        QCOMPARE(Headers(list), c.headers);
        for (int i = 0; i < int(c.widths.size()); ++i)
            QCOMPARE(list->columnWidth(i), ShownWidth(list, i, c.widths[i]));
        QCOMPARE(list->topLevelItemCount(), int(c.rows.size()));
        for (int r = 0; r < int(c.rows.size()); ++r) QCOMPARE(Texts(list->topLevelItem(r)), c.rows[r]);
    }

    quill::TrackLayout layout;
    layout.ComputeLayout(d);
    std::vector<ListRow> cc = ItemRows(d, layout, kCategoryCcSector);
    QCOMPARE(cc[0].icon, 8);   // one curve, negative radius
    QCOMPARE(cc[1].icon, 12);  // two curves, positive radius
    QCOMPARE(cc[2].icon, 7);   // one curve, straight
    // Unlike sectors, these categories get one fixed icon whatever their record holds, so only row
    // 0 is checked for each.
    const std::pair<int, int> fixedIcons[] = {{kCategoryCamera, 13},
                                              {kCategoryScenery, 17},
                                              {kCategoryObjectSetting, 20},
                                              {kCategoryObjectShaping, 21},
                                              {kCategoryBumps, 16}};
    for (auto [category, icon] : fixedIcons) QCOMPARE(ItemRows(d, layout, category)[0].icon, icon);
}

void TestLeftForm::jamRowsAfterReset() {
    NavigatorFixture f;
    // The path is stored past kMaxJamFiles. It shows as row 2 with the "<2>" prefix, so the first
    // five rows list those extra slots and the "[n]" rows follow.
    std::strcpy(f.doc->m_jamFiles[quill::kMaxJamFiles + 2], "gp3jams\\genjam\\farcrwdb.jam");
    f.Open();
    f.Category(kCategoryJamfile);
    NavigatorList* list = f.form->ItemList();
    QCOMPARE(Headers(list), QStringList{"Filename"});
    QCOMPARE(list->columnWidth(0), ShownWidth(list, 0, 250));
    // Five "<n>" rows and sixteen "[n]" rows make up what the freshly reset document lists in this
    // category.
    QCOMPARE(list->topLevelItemCount(), 5 + 16);
    QCOMPARE(list->topLevelItem(2)->text(0), QString("<2> gp3jams\\genjam\\farcrwdb.jam"));
    QCOMPARE(list->topLevelItem(5)->text(0), QString("[0] "));
    QCOMPARE(list->topLevelItem(20)->text(0), QString("[15] "));
    // Nothing is published and the command list stays empty.
    f.doc->m_selectionKind = 3;
    f.ClickItem(6);
    QCOMPARE(f.doc->m_selectionKind, 3);
    // The command list is left without a single column, not merely without rows.
    QCOMPARE(f.form->CommandList()->columnCount(), 0);

    // Names are the file's 8-bit text.
    std::strcpy(f.doc->m_jamFiles[16], "gp3jams\\caf\xE9.jam");
    // A count of 17 adds the row "[16]" at index 5 + 16 = 21.
    f.doc->m_jamCount = 17;
    // Arrays written directly are followed by OnTrackDataReplaced and then UpdateAllViews, the
    // same pair used in every other case that fills data by hand after Open.
    f.doc->OnTrackDataReplaced();  // filled by hand
    f.doc->UpdateAllViews();
    QCOMPARE(list->topLevelItem(21)->text(0), QString::fromUtf8("[16] gp3jams\\caf\u00e9.jam"));

    quill::TrackLayout layout;
    layout.ComputeLayout(*f.doc);
    std::vector<ListRow> rows = ItemRows(*f.doc, layout, kCategoryJamfile);
    // Row 4 is the last "<n>" row and row 5 the first "[n]" row, so the two groups get different
    // icons.
    QCOMPARE(rows[4].icon, 18);
    QCOMPARE(rows[5].icon, 19);
}

void TestLeftForm::oneSectorListsItsCommands() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(10);
    f.doc->m_trackSectors[1] = MakeSector(10);
    // Sector 1 gets two commands; sector 0 gets none, so the list shows only what belongs to the
    // clicked sector.
    AddCommand(f.doc->m_trackSectors[1], 0x85, {0, 4, 6000});
    AddCommand(f.doc->m_trackSectors[1], 0xFF);
    f.doc->m_trackSectorCount = 2;
    f.Open();

    f.ClickItem(1);
    NavigatorList* commands = f.form->CommandList();
    QCOMPARE(Headers(commands), (QStringList{"Cmd", "Definition"}));
    QCOMPARE(commands->columnWidth(0), ShownWidth(commands, 0, 70));
    QCOMPARE(commands->columnWidth(1), ShownWidth(commands, 1, 200));
    QCOMPARE(Texts(commands->topLevelItem(0)), (QStringList{"[0] 0x85", "Track Width Change"}));
    // Code 0xff has no definition text, and its second cell stays empty.
    QCOMPARE(Texts(commands->topLevelItem(1)), (QStringList{"[1] 0xff", ""}));
    QCOMPARE(f.doc->m_selectionKind, kCategoryTrackSector);
    QCOMPARE(f.Published(), std::vector<int>{1});
    // The property pane follows the published selection; row 0 of its table shows the sector
    // index, 1.
    QCOMPARE(f.pane->Table()->topLevelItem(0)->text(1), QString("1"));

    // A click on a command shows it in the property pane.
    f.ClickCommand(0);
    // After a command click the pane switches to argument rows. Row 2 holds the third argument,
    // 6000.
    QCOMPARE(Headers(f.pane->Table()).first(), QString("Arg"));
    QCOMPARE(f.pane->Table()->topLevelItem(2)->text(1), QString("6000"));
}

void TestLeftForm::twoSectorsPublishBothAndEmptyTheLists() {
    NavigatorFixture f;
    for (int i = 0; i < 4; ++i) {
        f.doc->m_trackSectors[i] = MakeSector(5);
        AddCommand(f.doc->m_trackSectors[i], 0x85);
    }
    f.doc->m_trackSectorCount = 4;
    f.Open();
    f.ClickItem(2);
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 1);
    QVERIFY(f.pane->Table()->columnCount() > 0);

    // The spy starts after the single click, so it records only what the Ctrl-click publishes.
    QSignalSpy published(f.form, &CLeftForm::selectionPublished);
    f.ClickItem(0, Qt::ControlModifier);
    // The selection is published in ascending order, {0, 2}, even though row 2 was clicked first.
    QCOMPARE(f.Published(), (std::vector<int>{0, 2}));
    QCOMPARE(f.doc->m_selectionCount, 2);
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 0);
    QCOMPARE(f.form->CommandList()->columnCount(), 0);
    // With two sectors selected, both the command list and the pane lose all their columns, since
    // neither can show a single record.
    QCOMPARE(f.pane->Table()->columnCount(), 0);
    QVERIFY(!published.isEmpty());
}

void TestLeftForm::clickBelowTheRowsEmptiesOnlyTheCommandList() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(5);
    f.doc->m_trackSectors[1] = MakeSector(5);
    AddCommand(f.doc->m_trackSectors[1], 0x86);
    f.doc->m_trackSectorCount = 2;
    f.Open();
    f.ClickItem(1);
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 1);
    // The pane's row count is taken before the click so the test can show the pane is left
    // untouched.
    const int paneRows = f.pane->Table()->topLevelItemCount();

    NavigatorList* list = f.form->ItemList();
    // The click lands 5 pixels above the viewport's bottom edge, below both rows, so it hits no
    // item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
    QVERIFY(list->SelectedRows().empty());
    QCOMPARE(f.form->CommandList()->topLevelItemCount(), 0);
    // An empty click clears the list's own selection and the command list, but the document keeps
    // the last published selection {1}.
    QCOMPARE(f.Published(), std::vector<int>{1});
    QCOMPARE(f.pane->Table()->topLevelItemCount(), paneRows);
}

void TestLeftForm::otherCategoriesPublishOrNot() {
    NavigatorFixture f;
    // Only counts are set here, which is enough for clicks to reach row 2 in each category.
    f.doc->m_ccSectorCount = 3;
    f.doc->m_cameraCount = 3;
    f.doc->m_bumpCount = 3;
    f.doc->m_objectSetupCount = 3;
    f.Open();
    struct Case {
        int category;
        bool publishes;
        bool showsProperties;
    };
    const Case cases[] = {{kCategoryCcSector, true, true},
                          {kCategoryCamera, true, true},
                          {kCategoryBumps, true, false},
                          {kCategoryObjectSetting, false, false}};
    for (const Case& c : cases) {
        f.Category(c.category);
        // -7 is a sentinel: a category that does not publish leaves it in place after the click.
        f.doc->m_selectionKind = -7;
        f.ClickItem(2);
        QCOMPARE(f.doc->m_selectionKind, c.publishes ? c.category : -7);
        if (c.publishes) QCOMPARE(f.Published(), std::vector<int>{2});
        // Publishing and showing properties are separate: bumps publish but show no properties,
        // and object settings do neither.
        QCOMPARE(f.pane->Table()->columnCount() > 0, c.showsProperties);
    }
}

void TestLeftForm::refillKeepsScrollAndFirstSelectedRow() {
    NavigatorFixture f;
    for (int i = 0; i < 120; ++i) f.doc->m_trackSectors[i] = MakeSector(2);
    f.doc->m_trackSectorCount = 120;
    f.Open(400);
    NavigatorList* list = f.form->ItemList();
    // With 120 rows the list can scroll so that row 40 is the top row.
    list->ScrollToTopRow(40);
    QCOMPARE(list->TopRow(), 40);
    f.ClickItem(43);
    f.ClickItem(44, Qt::ControlModifier);
    f.ClickItem(46, Qt::ControlModifier);
    QCOMPARE(list->SelectedRows(), (std::vector<int>{43, 44, 46}));
    QCOMPARE(list->TopRow(), 40);

    // The refill that follows is triggered through the document, not through the list.
    f.doc->OnTrackDataReplaced();  // filled by hand

    f.doc->UpdateAllViews();
    // After the refill only the first selected row, 43, stays selected and marked, while the
    // scroll position of 40 is kept.
    QCOMPARE(list->SelectedRows(), std::vector<int>{43});
    QCOMPARE(list->MarkedRow(), 43);
    QCOMPARE(list->TopRow(), 40);
}

void TestLeftForm::categorySwitchRestoresScrollAndSelection() {
    NavigatorFixture f;
    for (int i = 0; i < 120; ++i) f.doc->m_trackSectors[i] = MakeSector(2);
    f.doc->m_trackSectorCount = 120;
    f.doc->m_cameraCount = 5;
    f.Open(400);
    NavigatorList* list = f.form->ItemList();
    list->ScrollToTopRow(60);
    // Track sectors are left at top row 60 with row 65 selected, so that the switch back can be
    // checked.
    f.ClickItem(65);

    f.Category(kCategoryCamera);
    QCOMPARE(list->topLevelItemCount(), 5);
    QVERIFY(list->SelectedRows().empty());
    QCOMPARE(f.pane->Table()->columnCount(), 0);  // the pane is emptied on a switch
    f.ClickItem(1);

    f.Category(kCategoryTrackSector);
    // Each category keeps its own scroll position and selection: sectors get back 60 and 65, and
    // cameras get back row 1.
    QCOMPARE(list->TopRow(), 60);
    QCOMPARE(list->SelectedRows(), std::vector<int>{65});
    f.Category(kCategoryCamera);
    QCOMPARE(list->SelectedRows(), std::vector<int>{1});
}

void TestLeftForm::upAndDownAtTheEnds() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(5);
    f.doc->m_trackSectors[1] = MakeSector(5);
    for (uint8_t code : {0x81, 0x82, 0x83}) AddCommand(f.doc->m_trackSectors[1], code);
    f.doc->m_trackSectorCount = 2;
    f.Open();
    // Reads codes from the document, not from the list, so each check shows what was actually
    // stored.
    auto codes = [&] {
        const quill::TrackSector& s = f.doc->m_trackSectors[1];
        return std::vector<int>{s.commands[0].code, s.commands[1].code, s.commands[2].code};
    };
    // The buttons are found by object name, so renaming "commandUp" or "commandDown" breaks this
    // case.
    QPushButton* up = f.form->findChild<QPushButton*>("commandUp");
    QPushButton* down = f.form->findChild<QPushButton*>("commandDown");
    QCOMPARE(up->accessibleName(), QString("Move command up"));
    QCOMPARE(down->accessibleName(), QString("Move command down"));
    f.ClickItem(1);

    f.ClickCommand(0);
    up->click();  // already first: nothing at all
    QCOMPARE(codes(), (std::vector<int>{0x81, 0x82, 0x83}));
    // A move that does nothing must also leave the modified flag clear.
    QVERIFY(!f.doc->IsModified());

    f.ClickCommand(1);
    up->click();
    QCOMPARE(codes(), (std::vector<int>{0x82, 0x81, 0x83}));
    // The marked row follows the moved command, from 1 to 0, so a second "U" or "D" acts on the
    // same command.
    QCOMPARE(f.form->CommandList()->MarkedRow(), 0);
    QCOMPARE(f.form->CommandList()->topLevelItem(0)->text(0), QString("[0] 0x82"));
    QVERIFY(f.doc->IsModified());

    down->click();  // the same command moves back down
    QCOMPARE(codes(), (std::vector<int>{0x81, 0x82, 0x83}));
    QCOMPARE(f.form->CommandList()->MarkedRow(), 1);

    // The flag is cleared so that the no-op at the end can be seen.
    f.doc->SetModifiedFlag(false);
    f.ClickCommand(2);
    down->click();  // the last one: nothing to swap, so no change and no step
    QCOMPARE(codes(), (std::vector<int>{0x81, 0x82, 0x83}));
    QVERIFY(!f.doc->IsModified());
    QCOMPARE(f.doc->UndoName(), std::string("Move Command Down"));  // the swap back, before
    // Moves act only on the selected sector's commands; sector 0 still has none.
    QCOMPARE(f.doc->m_trackSectors[0].commandCount, 0);
}

void TestLeftForm::popupsPerCategory() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(5);
    AddCommand(f.doc->m_trackSectors[0], 0x85);
    f.doc->m_trackSectorCount = 1;
    f.doc->m_cameraCount = 1;
    f.Open();
    // Separators are written as "-" so a whole menu compares as one list.
    auto texts = [](QMenu* menu) {
        QStringList t;
        for (QAction* a : menu->actions()) t << (a->isSeparator() ? "-" : a->text());
        return t;
    };
    f.ClickItem(0);
    // CreateItemMenu returns a new menu or null; unique_ptr takes ownership of it in either case.
    std::unique_ptr<QMenu> items(f.form->CreateItemMenu());
    QVERIFY(items);
    QCOMPARE(items->title(), QString("Sector"));
    QCOMPARE(texts(items.get()), (QStringList{"Insert Item", "Delete Item", "-", "Cut Item", "Copy Item",
                                              "Paste Before", "Paste After"}));
    std::unique_ptr<QMenu> commands(f.form->CreateCommandMenu());
    QVERIFY(commands);
    QCOMPARE(commands->title(), QString("Command"));
    QCOMPARE(texts(commands.get()), (QStringList{"Insert Command", "Delete Command", "-", "Cut Command",
                                                 "Copy Command", "Paste Before", "Paste After"}));

    // These four categories offer no popup at all, neither for items nor for commands.
    for (int category : {kCategoryCamera, kCategoryScenery, kCategoryObjectSetting, kCategoryObjectShaping}) {
        f.Category(category);
        QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateItemMenu()));
        QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateCommandMenu()));
    }
    f.Category(kCategoryBumps);
    // Bumps have an item menu but, having no commands, no command menu.
    QVERIFY(std::unique_ptr<QMenu>(f.form->CreateItemMenu()));
    QVERIFY(!std::unique_ptr<QMenu>(f.form->CreateCommandMenu()));
}

void TestLeftForm::doubleClickOpensOnlyAnExistingEditor() {
    NavigatorFixture f;
    for (int i = 0; i < 4; ++i) f.doc->m_trackSectors[i] = MakeSector(5);
    f.doc->m_trackSectorCount = 4;
    f.doc->m_cameraCount = 4;
    f.Open();
    NavigatorList* list = f.form->ItemList();

    // No editor: nothing happens, nothing changes.
    f.form->Hooks().itemEditors[kCategoryTrackSector] = nullptr;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->topLevelItem(1)).center());
    QVERIFY(!f.doc->IsModified());

    std::vector<int> given;
    bool answer = false;
    // An editor that ends with OK applies one edit; the navigator marks nothing itself.
    auto editor = [&](const quill::LaunchContext& context, const std::vector<int>& rows) {
        given = rows;
        if (answer)
            context.editor.Apply({"Camera", {kCategoryCamera, rows.front(), -1}, [](quill::TrackData& d) {
                                      d.m_cameras[2].words[0] ^= 1;
                                      return quill::Outcome{};
                                  }});
        return answer;
    };
    f.form->Hooks().itemEditors[kCategoryTrackSector] = editor;
    f.form->Hooks().itemEditors[kCategoryCamera] = editor;
    f.ClickItem(3);
    f.ClickItem(1, Qt::ControlModifier);
    f.form->OnItemDoubleClicked();
    // Track sectors pass every selected row in ascending order: clicked as 3 then 1, the editor
    // receives {1, 3}.
    QCOMPARE(given, (std::vector<int>{1, 3}));  // every selected row, ascending
    // Even with the hook installed, a Cancel leaves the document unmodified, since the navigator
    // marks nothing by itself.
    QVERIFY(!f.doc->IsModified());              // Cancel

    f.Category(kCategoryCamera);
    f.ClickItem(0);
    f.ClickItem(2, Qt::ControlModifier);  // marked row 2
    answer = true;
    f.form->OnItemDoubleClicked();
    // Cameras pass only the marked row, the last one Ctrl-clicked, instead of the whole selection
    // {0, 2}.
    QCOMPARE(given, std::vector<int>{2});  // the marked row only
    QVERIFY(f.doc->IsModified());

    // A command: the editor works on it, then its row and the pane show the result.
    f.Category(kCategoryTrackSector);
    AddCommand(f.doc->m_trackSectors[2], 0x81, {0, 300});
    f.doc->OnTrackDataReplaced();  // filled by hand
    f.doc->UpdateAllViews();
    f.ClickItem(2);
    f.ClickCommand(0);
    // The command hook receives the pit flag and the sector and command indexes, and it answers
    // with Apply's `ok`.
    f.form->Hooks().commandEditor = [](const quill::LaunchContext& context, bool pit, int sector,
                                       int command) {
        if (pit || sector != 2 || command != 0) return false;
        return context.editor
            .Apply({"Track command editor",
                    {kCategoryTrackSector, 2, 0},
                    [](quill::TrackData& d) {
                        d.m_trackSectors[2].commands[0].code = 0x82;
                        return quill::Outcome{};
                    }})
            .ok;
    };
    f.form->OnCommandDoubleClicked();
    QCOMPARE(Texts(f.form->CommandList()->topLevelItem(0)),
             (QStringList{"[0] 0x82", "View-Distance Behind"}));
    // Row 1 of the pane is the command's second argument, 300, which the edit left alone.
    QCOMPARE(f.pane->Table()->topLevelItem(1)->text(1), QString("300"));
    QCOMPARE(f.form->CommandList()->MarkedRow(), -1);  // "U" and "D" wait for the next click
}

void TestLeftForm::enterOpensTheFocusedRowsEditor() {
    NavigatorFixture f;
    f.doc->m_cameraCount = 5;
    f.Open();
    std::vector<int> given;
    f.form->Hooks().itemEditors[kCategoryCamera] = [&](const quill::LaunchContext&,
                                                       const std::vector<int>& rows) {
        given = rows;
        return false;
    };
    f.Category(kCategoryCamera);
    f.ClickItem(1);
    NavigatorList* list = f.form->ItemList();
    // Down moves the focus from row 1 to row 2; Return then opens the editor on the focused row
    // alone.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(given, std::vector<int>{2});
    QTest::keyClick(list, Qt::Key_Up);
    // The keypad Enter key, sent with KeypadModifier, opens the editor just as Return does.
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(given, std::vector<int>{1});
}

// The sample circuit shows every record in its category; sectors and commands
// edited from the navigator survive a save and a reopen.
void TestLeftForm::sampleCircuitBrowseEditAndSave() {
    NavigatorFixture f;
    quill::fixtures::BuildSampleCircuit(*f.doc);
    f.Open();
    const quill::CQuillandrixDoc& d = *f.doc;
    // Each category's expected row count comes from the document, with jam files adding the five
    // "<n>" rows. Category 4, whose count is not a single field here, is marked -1 and only
    // checked to have rows.
    const int expected[kCategoryCount] = {
        d.m_trackSectorCount, d.m_pitSectorCount,   d.m_ccSectorCount,    d.m_cameraCount, -1,
        5 + d.m_jamCount,     d.m_objectSetupCount, d.m_objectShapeCount, d.m_bumpCount};
    NavigatorList* list = f.form->ItemList();
    for (int category = 0; category < kCategoryCount; ++category) {
        f.Category(category);
        if (expected[category] >= 0)
            QCOMPARE(list->topLevelItemCount(), expected[category]);
        else
            QVERIFY(list->topLevelItemCount() > 0);  // the sample has ribbon structures
        // The category name is passed as the failure message, so an empty category is named if
        // this check fails.
        QVERIFY2(list->topLevelItemCount() > 0, kCategoryNames[category]);
        // Clicking row 0 in each category runs the selection path once over every kind of record.
        f.ClickItem(0);
    }

    f.Category(kCategoryTrackSector);
    const int sectors = d.m_trackSectorCount;
    f.ClickItem(2);
    f.form->OnCopyItem();
    f.ClickItem(5);
    // Pasting after row 5 inserts the copy at index 6, which raises the sector count by one.
    f.form->OnPasteItemAfter();  // a copy of sector 2 at 6
    f.ClickItem(6);
    const int commands = d.m_trackSectors[6].commandCount;
    // f.answer feeds the fixture's prompt for the insert; with {2, 0}, sector 6 gains two
    // commands.
    f.answer = {2, 0};
    f.form->OnInsertCommand();
    QCOMPARE(d.m_trackSectors[6].commandCount, commands + 2);

    QTemporaryDir dir;
    const std::string path = dir.filePath("edited.dat").toStdString();
    QVERIFY(f.doc->OnSaveDocument(path).ok);
    // A second fixture reopens the file, so the checks read data that came back from disk, not the
    // edited document in memory.
    NavigatorFixture reopened;
    QVERIFY(reopened.doc->OnOpenDocument(path).ok);
    QCOMPARE(int(reopened.doc->m_trackSectorCount), sectors + 1);
    QCOMPARE(int(reopened.doc->m_trackSectors[6].commandCount), commands + 2);
    QCOMPARE(reopened.doc->m_trackSectors[6].commands[0].code, 0x80);
}

// The design widths were made for an 8-point font: with a larger one every
// column grows to hold its heading and the texts of its rows (the icon
// beside the first). In the list's own font no row is cut either ("cam [10]"
// beside its icon was). A width the user drags stays through document
// updates while the category is shown.
void TestLeftForm::columnsFollowTheFontAndKeepADraggedWidth() {
    NavigatorFixture f;
    quill::fixtures::BuildSampleCircuit(*f.doc);
    f.Open();
    NavigatorList* list = f.form->ItemList();
    // sizeHintForColumn is called through a QAbstractItemView pointer because that base class
    // declares it public, while QTreeView overrides it as protected.
    const QAbstractItemView* view = list;  // what each column's rows need, as the view measures it
    for (int category = 0; category < kCategoryCount; ++category) {
        f.Category(category);
        for (int c = 0; c < list->columnCount(); ++c)
            QVERIFY2(list->columnWidth(c) >= view->sizeHintForColumn(c),
                     qPrintable(QStringLiteral("%1 column %2").arg(category).arg(c)));
    }
    f.Category(kCategoryTrackSector);
    // Row 22 is scrolled into view first so that the click reaches it.
    list->scrollToItem(list->topLevelItem(22));
    f.ClickItem(22);  // a sector with ribbon commands
    NavigatorList* commandList = f.form->CommandList();
    const QAbstractItemView* commands = commandList;
    QVERIFY(commandList->topLevelItemCount() > 0);
    for (int c = 0; c < commandList->columnCount(); ++c)
        QVERIFY(commandList->columnWidth(c) >= commands->sizeHintForColumn(c));

    QFont large = list->font();
    // A 24-pixel font is larger than the 8-point font the design widths were made for, so every
    // column has to grow.
    large.setPixelSize(24);
    list->setFont(large);
    for (int category : {kCategoryTrackSector, kCategoryPitSector, kCategoryCcSector, kCategoryCamera,
                         kCategoryScenery, kCategoryJamfile, kCategoryObjectSetting, kCategoryBumps}) {
        f.Category(category);
        // Row texts are measured with the list's font, and headings with the header's own font
        // metrics.
        const QFontMetrics rows(list->font());
        for (int c = 0; c < list->columnCount(); ++c) {
            const QString title = list->headerItem()->text(c);
            const int width = list->columnWidth(c);
            QVERIFY2(width > list->header()->fontMetrics().horizontalAdvance(title), qPrintable(title));
            int widest = 0;
            for (int r = 0; r < list->topLevelItemCount(); ++r)
                widest = std::max(widest, rows.horizontalAdvance(list->topLevelItem(r)->text(c)));
            // Column 0 must also make room for the row icon drawn beside the text.
            QVERIFY2(width > widest + (c == 0 ? list->iconSize().width() : 0), qPrintable(title));
        }
    }

    f.Category(kCategoryTrackSector);
    const int designed = list->columnWidth(4);
    // Resizing the header section is the same path that dragging the divider takes.
    list->header()->resizeSection(4, designed + 77);  // as a drag of the divider does
    f.ClickItem(3);
    f.doc->UpdateAllViews();
    // A click and a document update both keep the dragged width while the category stays shown.
    QCOMPARE(list->columnWidth(4), designed + 77);
    f.Category(kCategoryCamera);
    f.Category(kCategoryTrackSector);
    // Leaving the category and returning resets the column to its designed width.
    QCOMPARE(list->columnWidth(4), designed);
}

// QTEST_MAIN creates the application object, then runs every private slot of TestLeftForm in
// order.
QTEST_MAIN(TestLeftForm)
#include "test_left_form.moc"
