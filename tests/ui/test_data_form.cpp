// The property pane: columns and rows for each kind of record and for a
// command, the empty cases, and what a document update leaves.
#include <QTest>
#include <QTreeWidget>

#include "navigator_fixture.h"
#include "ui/panes/navigator_rows.h"

namespace {

// Collects the column texts of every top-level row, top to bottom.
QList<QStringList> Rows(const QTreeWidget* table) {
    QList<QStringList> rows;
    for (int i = 0; i < table->topLevelItemCount(); ++i) rows << Texts(table->topLevelItem(i));
    return rows;
}

// Reads the current width of each column, in column order.
std::vector<int> Widths(const QTreeWidget* table) {
    std::vector<int> widths;
    for (int i = 0; i < table->columnCount(); ++i) widths.push_back(table->columnWidth(i));
    return widths;
}

// The widths columns of these design widths get in the table's font.
std::vector<int> Shown(const QTreeWidget* table, const std::vector<int>& design) {
    std::vector<int> widths;
    // For a table that is not a NavigatorList the cast gives null, the loop stops at once and the
    // empty result fails the comparison instead of crashing.
    const auto* list = qobject_cast<const NavigatorList*>(table);
    for (int i = 0; i < int(design.size()) && list; ++i) widths.push_back(ShownWidth(list, i, design[i]));
    return widths;
}

}  // namespace

class TestDataForm : public QObject {
    Q_OBJECT
private slots:
    void trackAndPitSectors();
    void commandArguments();
    void ccCameraAndScenery();
    void emptyCases();
    void documentUpdateKeepsTheTable();
};

void TestDataForm::trackAndPitSectors() {
    NavigatorFixture f;
    // MakeSector's three values come back as the Length, Angle/Length and Gradient/Length rows.
    quill::TrackSector s = MakeSector(16, -120, 256);
    s.leftVerge = 7;
    s.rightVerge = 200;
    // The flag bytes are shown in decimal: 0x0C is 12 and 0x84 is 132.
    s.kerbSignFlags = 0x0C;
    s.roadSignFlags = 0x84;
    // Sector 0 is a different, plain sector, so showing item 1 proves the pane reads the second
    // record.
    f.doc->m_trackSectors[0] = MakeSector(10);
    f.doc->m_trackSectors[1] = s;
    f.doc->m_trackSectorCount = 2;
    f.doc->m_pitSectors[0] = s;
    f.doc->m_pitSectorCount = 1;
    f.Open();
    QTreeWidget* table = f.pane->Table();

    // A command index of -1 shows the sector's own fields rather than a command's arguments.
    f.pane->ShowProperties(kCategoryTrackSector, 1, -1);
    QCOMPARE(Headers(table), (QStringList{"Name", "Data", "Description"}));
    QCOMPARE(Widths(table), Shown(table, {100, 60, 300}));
    // The last two rows are derived values, not stored fields, and are printed with three
    // decimals.
    QCOMPARE(Rows(table), (QList<QStringList>{{"Sector", "1", ""},
                                              {"Length", "16", ""},
                                              {"Angle/Length", "-120", ""},
                                              {"Gradient/Length", "256", ""},
                                              {"Left Verge", "7", ""},
                                              {"Right Verge", "200", ""},
                                              {"Kerbvalue", "12", ""},
                                              {"Roadsignvalue", "132", ""},
                                              {"Gradient (degree)", "22.500", ""},
                                              {"Altitude (meters)", "15.125", ""}}));

    // The same sector shown as a pit sector gets other row names, such as Angle and
    // Heightbusiness.
    f.pane->ShowProperties(kCategoryPitSector, 0, -1);
    // The design's 60 pixels of "Name" would cut "Heightbusiness" and the
    // names below it: that column widens to its rows, the others keep theirs.
    const std::vector<int> widths = Widths(table), design = Shown(table, {60, 60, 300});
    QVERIFY(widths[0] > design[0]);
    // At least as wide as Qt reckons the column's contents need.
    QVERIFY(widths[0] >= static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(0));
    QCOMPARE(widths[1], design[1]);
    QCOMPARE(widths[2], design[2]);
    QCOMPARE(table->topLevelItem(2)->text(0), QString("Angle"));
    QCOMPARE(table->topLevelItem(3)->text(0), QString("Heightbusiness"));
    QCOMPARE(table->topLevelItem(0)->text(1), QString("0"));
    QCOMPARE(table->topLevelItem(8)->text(1), QString("22.500"));
}

void TestDataForm::commandArguments() {
    NavigatorFixture f;
    quill::TrackSector s = MakeSector(5);
    // In 0x85's arguments, 0xFFFF shows unsigned as 65535.
    AddCommand(s, 0x85, {1, 0xFFFF, 6000});
    AddCommand(s, quill::kCmdFarViewSection, {1, 2, 3, 4, 5, 6, 7, 8});
    // uint16_t(-1500) stores 64036; the third row of this command shows it back as -1500, while
    // its second row keeps 0xFFFF unsigned.
    AddCommand(s, 0xAD, {1, 0xFFFF, uint16_t(-1500)});  // banking: only the height is signed
    f.doc->m_pitSectors[0] = s;
    f.doc->m_pitSectorCount = 1;
    f.Open();
    QTreeWidget* table = f.pane->Table();

    // Command index 0 switches the table to argument rows, numbered from "Arg [1]".
    f.pane->ShowProperties(kCategoryPitSector, 0, 0);
    QCOMPARE(Headers(table), (QStringList{"Arg", "Data", "Description"}));
    QCOMPARE(Widths(table), Shown(table, {60, 60, 300}));
    QCOMPARE(Rows(table), (QList<QStringList>{{"Arg [1]", "1", "Offset Into Sector"},
                                              {"Arg [2]", "65535", "Transition Length"},
                                              {"Arg [3]", "6000", "New Width"}}));

    f.pane->ShowProperties(kCategoryPitSector, 0, 2);
    QCOMPARE(table->topLevelItem(1)->text(1), QString("65535"));
    QCOMPARE(table->topLevelItem(2)->text(1), QString("-1500"));

    // 0xC5 shows as many arguments as the header flags give it at the time.
    for (int count : {7, 8}) {
        // Only the header flag changes between the two passes. The command still holds eight
        // values, so row count - 1 shows the value count (7 or 8), because the arguments were 1 to
        // 8.
        f.doc->m_trackHeader.flags = count == 8
                                         ? uint16_t(f.doc->m_trackHeader.flags | quill::kFlagFarView8Args)
                                         : uint16_t(f.doc->m_trackHeader.flags & ~quill::kFlagFarView8Args);
        f.pane->ShowProperties(kCategoryPitSector, 0, 1);
        QCOMPARE(table->topLevelItemCount(), count);
        QCOMPARE(table->topLevelItem(count - 1)->text(1), QString::number(count));
    }
}

void TestDataForm::ccCameraAndScenery() {
    NavigatorFixture f;
    // The values appear in row order; kCcSectorTwoCurves shows as "0x70 (112)", and the 65535 and
    // 40000 radii show unsigned.
    f.doc->m_ccSectors[0] = {quill::kCcSectorTwoCurves, 9, -4, -1, 65535, -2, 40000};
    f.doc->m_ccSectorCount = 1;
    // Every word exceeds the int16 range, so words shown as signed come out negative.
    for (int k = 0; k < quill::kCameraWords; ++k) f.doc->m_cameras[0].words[k] = uint16_t(60000 + k);
    f.doc->m_cameraCount = 1;
    f.doc->m_trackSectors[0] = MakeSector(30);
    // This command's first argument, 12, is the value the Scenery view later shows as Position.
    AddCommand(f.doc->m_trackSectors[0], 0xC0, {12, 0});
    AddCommand(f.doc->m_trackSectors[0], 0xEE, {});
    f.doc->m_trackSectorCount = 1;
    f.Open();
    QTreeWidget* table = f.pane->Table();

    f.pane->ShowProperties(kCategoryCcSector, 0, -1);
    QCOMPARE(Widths(table), Shown(table, {100, 70, 300}));
    QCOMPARE(Rows(table), (QList<QStringList>{{"Command", "0x70 (112)", ""},
                                              {"Length", "9", ""},
                                              {"Tight", "-4", ""},
                                              {"Sign1", "-1", ""},
                                              {"Rad1", "65535", ""},
                                              {"Sign2", "-2", ""},
                                              {"Rad2", "40000", ""}}));

    f.pane->ShowProperties(kCategoryCamera, 0, -1);
    QCOMPARE(Widths(table), Shown(table, {100, 60, 300}));
    const QStringList names{"Campos", "Cam to track", "Height 2", "Unk1",    "Unk2",  "Next",
                            "Obj 1",  "Obj 2",        "Zoom",     "Zoom",    "Unk 3", "Unk 4",
                            "Unk 5",  "Unk 6",        "Unk 7",    "Height 1"};
    QCOMPARE(table->topLevelItemCount(), 16);
    // The position and next-camera words carry flag bits and are unsigned; the others signed.
    for (int k = 0; k < 16; ++k) {
        // For example k = 2 gives 60002 - 65536 = -5534, while words 0 and 5 keep 60000 and 60005.
        const int value = k == 0 || k == 5 ? 60000 + k : 60000 + k - 65536;
        QCOMPARE(Texts(table->topLevelItem(k)), (QStringList{names[k], QString::number(value), ""}));
    }

    f.pane->ShowProperties(kCategoryScenery, 0, -1);
    QCOMPARE(Widths(table), Shown(table, {100, 120, 300}));
    QCOMPARE(Rows(table), (QList<QStringList>{{"Position", "12", ""}}));
}

void TestDataForm::emptyCases() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(5);
    // Added with no argument list.
    AddCommand(f.doc->m_trackSectors[0], 0xFF);  // a code whose count is 0
    f.doc->m_trackSectorCount = 1;
    // One bump exists, yet the Bumps category still shows no properties.
    f.doc->m_bumpCount = 1;
    f.Open();
    QTreeWidget* table = f.pane->Table();
    struct Case {
        int category, item, command;
        int columns;
    };
    // Item -1, the categories without properties, and indices that name no
    // record or command (shown as nothing rather than read past the arrays).
    const Case cases[] = {
        {kCategoryTrackSector, -1, -1, 0},  {kCategoryJamfile, 0, -1, 0}, {kCategoryObjectSetting, 0, -1, 0},
        {kCategoryObjectShaping, 0, -1, 0}, {kCategoryBumps, 0, -1, 0},   {kCategoryTrackSector, 1, -1, 0},
        {kCategoryTrackSector, 0, 5, 0},    {kCategoryCamera, 0, -1, 0},  {kCategoryScenery, 0, -1, 0}};
    for (const Case& c : cases) {
        // A filled sector is shown first each time, so an empty result proves the table was
        // cleared, not merely left empty.
        f.pane->ShowProperties(kCategoryTrackSector, 0, -1);
        QVERIFY(table->columnCount() > 0);
        f.pane->ShowProperties(c.category, c.item, c.command);
        QCOMPARE(table->columnCount(), c.columns);
        QCOMPARE(table->topLevelItemCount(), 0);
    }
    // A code whose count is 0: the columns, no rows.
    f.pane->ShowProperties(kCategoryTrackSector, 0, 0);
    // The argument header is still set up even though there are no rows.
    QCOMPARE(Headers(table), (QStringList{"Arg", "Data", "Description"}));
    QCOMPARE(table->topLevelItemCount(), 0);
}

void TestDataForm::documentUpdateKeepsTheTable() {
    NavigatorFixture f;
    f.doc->m_trackSectors[0] = MakeSector(5);
    AddCommand(f.doc->m_trackSectors[0], 0x85, {0, 1, 2});
    f.doc->m_trackSectorCount = 1;
    f.doc->m_bumpCount = 2;
    f.Open();
    QTreeWidget* table = f.pane->Table();

    // One track sector selected: an update shows the sector again, replacing
    // the command on display.
    f.ClickItem(0);
    f.ClickCommand(0);
    QCOMPARE(Headers(table).first(), QString("Arg"));
    // Called by hand because the sector was filled directly, before the views are told to update.
    f.doc->OnTrackDataReplaced();  // filled by hand
    f.doc->UpdateAllViews();
    QCOMPARE(Headers(table).first(), QString("Name"));
    QCOMPARE(table->topLevelItem(0)->text(0), QString("Sector"));

    // In the Bumps category the pane keeps what it shows.
    f.Category(kCategoryBumps);
    f.pane->ShowProperties(kCategoryTrackSector, 0, 0);
    f.doc->OnTrackDataReplaced();  // filled by hand
    f.doc->UpdateAllViews();
    QCOMPARE(Headers(table).first(), QString("Arg"));
}

QTEST_MAIN(TestDataForm)
#include "test_data_form.moc"
