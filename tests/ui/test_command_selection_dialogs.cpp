// "Select command" and "Scenery Editor": the lines, the preselection and
// what OK hands back; the sketch painted where the core's line list says.
#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/commands/command_catalogue.h"
#include "core/commands/scenery_sketch.h"
#include "fake_prompts.h"
#include "ui/commands/command_choice_list.h"
#include "ui/commands/scenery_editor_dialog.h"
#include "ui/commands/select_command_dialog.h"
#include "ui/commands/sketch_view.h"

class TestCommandSelectionDialogs : public QObject {
    Q_OBJECT
private slots:
    void selectCommandListsTheNamedCodesWithTheCurrentOneSelected();
    void selectCommandOkTakesTheClickedLineAndNothingWithoutOne();
    void scenerySketchIsPaintedWhereTheCoreSays();
};

namespace {

const quill::CommandCatalogue& Catalogue() {
    return quill::TrackCommandCatalogue(quill::kFlagFarView8Args);
}

}  // namespace

void TestCommandSelectionDialogs::selectCommandListsTheNamedCodesWithTheCurrentOneSelected() {
    CSelectCommandDialog dialog(Catalogue(), 0x85);
    QCOMPARE(dialog.windowTitle(), QString("Select command"));
    CommandChoiceList* list = dialog.List();
    QCOMPARE(list->topLevelItemCount(), 111);
    QCOMPARE(list->headerItem()->text(0), QString());
    QCOMPARE(list->columnWidth(0), 300);
    QCOMPARE(list->topLevelItem(5)->text(0), QString("0x85 Track Width Change"));
    QVERIFY(!list->topLevelItem(5)->icon(0).isNull());
    QCOMPARE(list->topLevelItem(110)->text(0), QString("0xee Ribbon structure"));
    QCOMPARE(list->SelectedRows(), std::vector<int>{5});
    QCOMPARE(dialog.ChosenCode(), std::optional<uint8_t>(0x85));

    // A code without a line (0xEF and above) starts with nothing selected.
    CSelectCommandDialog unnamed(Catalogue(), 0xF3);
    QVERIFY(unnamed.List()->SelectedRows().empty());
    QCOMPARE(unnamed.ChosenCode(), std::optional<uint8_t>());
}

void TestCommandSelectionDialogs::selectCommandOkTakesTheClickedLineAndNothingWithoutOne() {
    FakePrompts prompts;
    prompts.onDialog = [](QDialog& d) {
        auto& dialog = static_cast<CSelectCommandDialog&>(d);
        dialog.show();
        CommandChoiceList* list = dialog.List();
        QTreeWidgetItem* line = list->topLevelItem(0x6E);
        list->scrollToItem(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());
        return true;
    };
    QCOMPARE(CSelectCommandDialog::Ask(prompts, nullptr, Catalogue(), 0x85), std::optional<uint8_t>(0xEE));

    // OK with the line unselected (Ctrl+click) and no mark: treated as Cancel,
    // never code 0x7F.
    prompts.onDialog = [](QDialog& d) {
        auto& dialog = static_cast<CSelectCommandDialog&>(d);
        dialog.List()->clearSelection();
        dialog.List()->setCurrentItem(nullptr);
        return true;
    };
    QCOMPARE(CSelectCommandDialog::Ask(prompts, nullptr, Catalogue(), 0x85), std::optional<uint8_t>());
    // Only the mark: its line.
    prompts.onDialog = [](QDialog& d) {
        auto& dialog = static_cast<CSelectCommandDialog&>(d);
        dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0x2D), 0, QItemSelectionModel::NoUpdate);
        dialog.List()->clearSelection();
        return true;
    };
    QCOMPARE(CSelectCommandDialog::Ask(prompts, nullptr, Catalogue(), 0x85), std::optional<uint8_t>(0xAD));
    // Cancel: no change.
    prompts.onDialog = [](QDialog&) { return false; };
    QCOMPARE(CSelectCommandDialog::Ask(prompts, nullptr, Catalogue(), 0x85), std::optional<uint8_t>());
}

void TestCommandSelectionDialogs::scenerySketchIsPaintedWhereTheCoreSays() {
    CSceneryEditorDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Scenery Editor"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CSketchView* area = dialog.SketchArea();
    const QImage image = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const quill::CommandSketch sketch = quill::ScenerySketch(area->width(), area->height());
    QCOMPARE(sketch.lines.size(), size_t(100));
    const QRgb black = qRgb(0, 0, 0);
    int checked = 0;
    for (const quill::SketchLine& line : sketch.lines) {
        // Both ends, and the middle of the level lines (a slanted line's
        // pixels need not pass through its exact middle).
        std::vector<QPoint> points = {{line.x1, line.y1}, {line.x2, line.y2}};
        if (line.y1 == line.y2) points.emplace_back((line.x1 + line.x2) / 2, line.y1);
        for (QPoint p : points) {
            if (!image.rect().contains(p)) continue;
            QCOMPARE(image.pixel(p), black);
            ++checked;
        }
    }
    QVERIFY(checked > 200);
    // Beside the road, and inside the lowest trapezoid, the ground stays white.
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(image.pixel(5, 5), white);
    QCOMPARE(image.pixel(area->width() / 2, area->height() - 60), white);
    // Both buttons close it.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestCommandSelectionDialogs)
#include "test_command_selection_dialogs.moc"
