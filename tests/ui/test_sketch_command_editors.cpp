// The banking, kerb, ribbon switch and ribbon structure editors: the sketch
// painted where the core's line list says, refused fields keeping the dialog
// open with nothing taken over, the check boxes and the zoom sliders; on the
// sample circuit, every editor's store and the editing cycle over the
// program's registry.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "test_launch.h"
#include "ui/commands/banking_dialog.h"
#include "ui/commands/command_editing.h"
#include "ui/commands/kerb_editor_dialog.h"
#include "ui/commands/ribbon_editor_dialog.h"
#include "ui/commands/sketch_view.h"
#include "ui/commands/switch_ribbons_dialog.h"
#include "ui/shared/spin_box.h"

using namespace quill;

// Qt Test fixture whose private slots QTEST_MAIN runs one after another on the same object, so the
// fields below carry over between tests and each test starts by calling SetUp or by rebuilding doc
// itself.
class TestSketchCommandEditors : public QObject {
    Q_OBJECT
private slots:
    void sketchesArePaintedWhereTheCoreSays();
    void refusedFieldsKeepTheDialogOpenWithWhatWasTyped();
    void aSpinKeepsWhatWasTypedElsewhere();
    void kerbSliderHasItsRangeBeforeTheFirstPaint();
    void kerbPointTwoShowsAtTheOpeningZoom();
    void zoomSlidersAreLabelled();
    void ribbonBoxesShowTheBitValue();
    void aBoxClickKeepsAnOffsetThatDoesNotRead();
    void typingRedrawsAndSpinsWrap();
    void sampleEditsSaveReadBackAndUndo();
    void theEditingCycleOpensEachCodesOwnEditor();

private:
    // Replaces doc with a new document holding one track sector with one command: the given code,
    // and args filled in order from args[0], the rest left as TrackCommand{} gives them. Any state
    // or dialog from before must not be used with the new doc.
    void SetUp(uint8_t code, std::initializer_list<uint16_t> args) {
        doc = std::make_unique<CQuillandrixDoc>(settings);
        doc->OnNewDocument();
        doc->m_trackSectorCount = 1;
        TrackSector& s = doc->m_trackSectors[0];
        s.commandCount = 1;
        s.commands[0] = TrackCommand{};
        s.commands[0].code = code;
        int i = 0;
        for (uint16_t a : args) s.commands[0].args[i++] = a;
    }
    // The single command SetUp creates: track list, sector 0, command 0.
    const CommandRef ref{SectorList::Track, 0, 0};
    // doc is built from settings in SetUp; settings is declared before doc, so it is destroyed
    // after it.
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc;
    // Tests read prompts.messages for the messages the dialogs showed, and set prompts.onDialog to
    // drive a dialog opened through a launcher.
    FakePrompts prompts;
};

namespace {

// Renders the view into an image; with SKETCH_DUMP set it also saves the whole window, named by
// the window's objectName.
QImage Grab(CSketchView* view) {
    QImage i = view->grab().toImage();
    // For looking at the dialogs: SKETCH_DUMP=dir saves each sketch's whole dialog there.
    if (qEnvironmentVariableIsSet("SKETCH_DUMP"))
        view->window()->grab().save(
            QString("%1/%2.png").arg(qEnvironmentVariable("SKETCH_DUMP"), view->window()->objectName()));
    return i;
}

// True when any pixel of the 3 x 3 block centred on (x, y) has exactly the colour; pixels outside
// the image are skipped, so a point on the edge is checked against its inside neighbours only.
bool Near(const QImage& image, int x, int y, QColor colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
        }
    return false;
}

// Whether a line drawn after line `index` runs within two pixels of (x, y).
bool CoveredLater(const std::vector<SketchLine>& lines, size_t index, double x, double y) {
    // Only lines after index are tested, since a later line is painted over an earlier one.
    for (size_t j = index + 1; j < lines.size(); ++j) {
        const SketchLine& l = lines[j];
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length2 = dx * dx + dy * dy;
        // t is the projection of (x, y) onto the line, clamped to the segment; a zero-length line
        // counts as its first end. Example: line (0,0)-(10,0) and point (5,1) give length2 = 100
        // and t = 50 / 100 = 0.5, nearest point (5,0).
        const double t = length2 ? std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / length2, 0.0, 1.0) : 0.0;
        // Continuing the example, the distance is 1, under 2, so the point counts as covered.
        if (std::hypot(l.x1 + t * dx - x, l.y1 + t * dy - y) < 2.0) return true;
    }
    return false;
}

// Every line of the core's list shows its colour at both ends and in the
// middle (within a pixel: the painter's rounding) wherever no later line
// covers it, and the area stays white where no line runs.
void CheckSketch(CSketchView* view, const CommandSketch& sketch) {
    // The image must come from the view at the size the sketch was computed for, or the
    // coordinates would not match.
    const QImage image = Grab(view);
    // rect() of the widget itself, so origin is (0,0) and the line coordinates are used as view
    // pixels.
    const QPoint origin = view->rect().topLeft();
    QVERIFY(!sketch.lines.empty());
    int checked = 0;
    for (size_t n = 0; n < sketch.lines.size(); ++n) {
        const SketchLine& line = sketch.lines[n];
        const QColor colour(line.colour.r, line.colour.g, line.colour.b);
        // The midpoint uses integer division, so (3 + 8) / 2 gives 5; Near's one-pixel tolerance
        // absorbs that rounding.
        const int xs[] = {line.x1, (line.x1 + line.x2) / 2, line.x2};
        const int ys[] = {line.y1, (line.y1 + line.y2) / 2, line.y2};
        for (int i = 0; i < 3; ++i) {
            const QPoint p = origin + QPoint(xs[i], ys[i]);
            // Points outside the view or under a later line are skipped rather than failed.
            if (!view->rect().contains(p) || CoveredLater(sketch.lines, n, xs[i], ys[i])) continue;
            ++checked;
            QVERIFY2(Near(image, p.x(), p.y(), colour),
                     qPrintable(QString("(%1, %2) is not %3").arg(p.x()).arg(p.y()).arg(colour.name())));
        }
    }
    // Of 3 points per line, at most two thirds may be skipped, so clipping or overlap cannot hide
    // a sketch drawn in the wrong place.
    QVERIFY(checked >= int(sketch.lines.size()));
    // Assumes no line of these sketches runs through (2, 2).
    QCOMPARE(image.pixelColor(origin + QPoint(2, 2)), QColor(Qt::white));
}

}  // namespace

void TestSketchCommandEditors::sketchesArePaintedWhereTheCoreSays() {
    SetUp(0xAD, {0, 10, 2500});
    BankingEditorState banking;
    QVERIFY(banking.Load(*doc, ref));
    CBankingDialog bankingDialog(banking, prompts);
    bankingDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bankingDialog));
    const QSize size = bankingDialog.SketchView()->size();
    // The sketch is recomputed at the view's current size, the same list the view paints from.
    const CommandSketch bankingSketch = banking.Sketch(size.width(), size.height());
    // 25 pixels: the black line clearly leaves the grey one.
    QCOMPARE(bankingSketch.lines[1].y1, size.height() / 2 + 25);
    CheckSketch(bankingDialog.SketchView(), bankingSketch);

    // Kerb command with seven words; SetUp replaced doc, but the banking dialog above only uses
    // its own state.
    SetUp(0xCA, {0, 1, 300, 900, 800, 300, 600});
    KerbEditorState kerb;
    QVERIFY(kerb.Load(*doc, ref));
    CKerbEditorDialog kerbDialog(kerb, prompts);
    kerbDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kerbDialog));
    const QSize kerbSize = kerbDialog.SketchView()->size();
    CheckSketch(kerbDialog.SketchView(), kerb.Sketch(kerbSize.width(), kerbSize.height()));

    // Ten points after args[0]: five at positive x and five mirrored at negative x, the second
    // word of each pair rising by 300. uint16_t(-1000) stores -1000 as its 16-bit two's complement
    // word, 64536.
    SetUp(0xEE, {0,
                 1000,
                 0,
                 1500,
                 300,
                 2000,
                 600,
                 2500,
                 900,
                 3000,
                 1200,  //
                 uint16_t(-1000),
                 0,
                 uint16_t(-1500),
                 300,
                 uint16_t(-2000),
                 600,
                 uint16_t(-2500),
                 900,
                 uint16_t(-3000),
                 1200});
    RibbonEditorState ribbon;
    QVERIFY(ribbon.Load(*doc, ref));
    CRibbonEditorDialog ribbonDialog(ribbon, prompts);
    ribbonDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ribbonDialog));
    const QSize ribbonSize = ribbonDialog.SketchView()->size();
    CheckSketch(ribbonDialog.SketchView(), ribbon.Sketch(ribbonSize.width(), ribbonSize.height()));

    // The zoom slider redraws at its new scale.
    ribbonDialog.ZoomSlider()->setValue(40);
    // Setting the slider alone updates the state's zoom, and the next check proves the view
    // repainted at it.
    QCOMPARE(ribbon.Zoom(), 40);
    CheckSketch(ribbonDialog.SketchView(), ribbon.Sketch(ribbonSize.width(), ribbonSize.height()));
}

void TestSketchCommandEditors::refusedFieldsKeepTheDialogOpenWithWhatWasTyped() {
    struct Case {
        uint8_t code;
        const char* field;
        const char* text;
        const char* message;
    };
    // Each row names a field, a refused text and the one message expected; the ranges show a1 and
    // offset take a byte, a2 a 16-bit unsigned word and x2 a signed one.
    const Case cases[] = {
        {0xAD, "a2", "70000", "Please enter an integer between 0 and 65535."},
        {0xAD, "a1", "300", "Please enter an integer between 0 and 255."},
        {0xAD, "a3", "steep", "Please enter an integer."},
        {0xCA, "height2", "x", "Please enter an integer."},
        {0xEA, "offset", "256", "Please enter an integer between 0 and 255."},
        {0xEE, "z7", "12a", "Please enter an integer."},
        {0xEE, "x2", "32768", "Please enter an integer between -32768 and 32767."},
    };
    for (const Case& c : cases) {
        // 21 words, 7 then 11 to 30, so args[20] is 30 and any stored change would show in the
        // checks below.
        SetUp(c.code, {7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
        BankingEditorState banking;
        KerbEditorState kerb;
        RibbonSwitchState switches;
        RibbonEditorState ribbon;
        std::unique_ptr<CCommandEditorDialog> dialog;
        // Only the state matching the code is loaded; a refused Load leaves dialog empty and the
        // QVERIFY fails.
        if (c.code == 0xAD && banking.Load(*doc, ref))
            dialog = std::make_unique<CBankingDialog>(banking, prompts);
        if (c.code == 0xCA && kerb.Load(*doc, ref))
            dialog = std::make_unique<CKerbEditorDialog>(kerb, prompts);
        if (c.code == 0xEA && switches.Load(*doc, ref))
            dialog = std::make_unique<CSwitchRibbonsDialog>(switches, prompts);
        if (c.code == 0xEE && ribbon.Load(*doc, ref))
            dialog = std::make_unique<CRibbonEditorDialog>(ribbon, prompts);
        QVERIFY(dialog);
        dialog->show();
        dialog->activateWindow();
        // The window must be active for the focus check after each click to mean anything.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* field = dialog->findChild<QLineEdit*>(c.field);
        QVERIFY2(field, c.field);
        // A valid change elsewhere first: it must not be taken over either.
        auto* first = dialog->findChildren<QLineEdit*>().first();
        // OK and Change Command must both refuse, each starting again from the same texts.
        for (QPushButton* button :
             {dialog->findChild<QPushButton*>("ok"), dialog->findChild<QPushButton*>("changeCommand")}) {
            // Cleared per button so each click must show exactly its one message.
            prompts.messages.clear();
            field->setText(c.text);
            if (first != field) first->setText("1");
            button->click();
            QCOMPARE(prompts.messages, QStringList{c.message});
            QVERIFY(dialog->isVisible());
            // 0 is QDialog::Rejected, the value before any accept or reject, so neither button
            // closed the dialog.
            QCOMPARE(dialog->result(), 0);
            // The refused field takes the focus so it can be mended at once.
            QCOMPARE(QApplication::focusWidget(), field);
        }
        // The document's command keeps its first, second and last words, so neither the refused
        // nor the valid field was written.
        TrackCommand& command = doc->m_trackSectors[0].commands[0];
        QCOMPARE(command.args[0], uint16_t(7));
        QCOMPARE(command.args[1], uint16_t(11));
        QCOMPARE(command.args[20], uint16_t(30));
        // What was typed stays, the refused text and the valid one.
        QCOMPARE(field->text(), QString(c.text));
        if (first != field) QCOMPARE(first->text(), QString("1"));
    }
}

// The kerb editor as a modder met it: with "Unk" cleared, Height 1 typed and
// a Distance to Height 2 arrow clicked, Height 1 stays as typed, the empty
// field is marked at once, OK names it, and once it is mended OK stores
// every value that was typed or stepped.
void TestSketchCommandEditors::aSpinKeepsWhatWasTypedElsewhere() {
    // Seven distinct words, so the expected list below shows which word each field stores into.
    SetUp(0xCA, {7, 11, 12, 13, 14, 15, 16});
    prompts.messages.clear();
    KerbEditorState kerb;
    QVERIFY(kerb.Load(*doc, ref));
    CKerbEditorDialog dialog(kerb, prompts);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto field = [&](const char* name) { return dialog.findChild<QLineEdit*>(name); };
    auto problem = [&](const char* name) { return field(name)->accessibleDescription(); };
    field("unk")->selectAll();
    QTest::keyClick(field("unk"), Qt::Key_Delete);
    // The problem is shown in the field's accessible description as soon as it is emptied, before
    // any button is pressed.
    QCOMPARE(problem("unk"), QString("Please enter an integer."));
    field("height1")->selectAll();
    QTest::keyClicks(field("height1"), "55");
    // The arrows belong to the SpinField that parents the line edit.
    auto* distance2 = qobject_cast<SpinField*>(field("distance2")->parentWidget());
    QVERIFY(distance2);
    QTest::mouseClick(distance2->UpArrow(), Qt::LeftButton);
    // distance2 held 13, the up arrow steps it to 14 without reverting the other fields.
    QCOMPARE(field("distance2")->text(), QString("14"));
    QCOMPARE(field("height1")->text(), QString("55"));
    QCOMPARE(field("unk")->text(), QString());
    QCOMPARE(problem("unk"), QString("Please enter an integer."));

    QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCOMPARE(prompts.messages, QStringList{"Please enter an integer."});
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), field("unk"));
    // The field is empty, so the typed text becomes "40000", above the signed 16-bit maximum of
    // 32767.
    QTest::keyClicks(field("unk"), "40000");
    QCOMPARE(problem("unk"), QString("Please enter an integer between -32768 and 32767."));
    // Select all then type replaces the whole text with "4".
    field("unk")->selectAll();
    QTest::keyClicks(field("unk"), "4");
    QCOMPARE(problem("unk"), QString());
    QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCOMPARE(dialog.Result(), CommandEditorResult::Ok);
    // Writes the state's values onto a copy of the document's command, so the state's values are
    // checked on top of the loaded words.
    TrackCommand stored = doc->m_trackSectors[0].commands[0];
    kerb.StoreInto(stored);
    // args[3] is distance2 (13 stepped to 14), args[4] is unk (4) and args[5] is height1 (55); the
    // rest keep the loaded words.
    const uint16_t expected[] = {7, 11, 12, 14, 4, 55, 16};
    QVERIFY(std::equal(std::begin(expected), std::end(expected), stored.args));
}

void TestSketchCommandEditors::kerbSliderHasItsRangeBeforeTheFirstPaint() {
    // Each distance 2 with the zoom the dialog opens at: 0 gives the slider's minimum 5, 2000 its
    // maximum 20, and 380 gives 11.
    const std::pair<uint16_t, int> cases[] = {{0, 5}, {380, 11}, {2000, 20}};
    for (const auto& [distance2, zoom] : cases) {
        SetUp(0xCA, {0, 0, 100, distance2, 800, 10, 20});
        KerbEditorState kerb;
        QVERIFY(kerb.Load(*doc, ref));
        // Never shown: range and starting value must already be set by the constructor.
        CKerbEditorDialog dialog(kerb, prompts);
        QCOMPARE(dialog.ZoomSlider()->minimum(), 5);
        QCOMPARE(dialog.ZoomSlider()->maximum(), 20);
        QCOMPARE(dialog.ZoomSlider()->value(), zoom);
        // QSlider clamps the value into its range, so the state's zoom becomes 5.
        dialog.ZoomSlider()->setValue(0);  // the slider keeps it at 5
        QCOMPARE(kerb.Zoom(), 5);
        // A widget that was never shown can still be rendered.
        QVERIFY(!Grab(dialog.SketchView()).isNull());
    }
}

void TestSketchCommandEditors::kerbPointTwoShowsAtTheOpeningZoom() {
    // Distance 2 from 0 up to where the opening zoom reaches its end (20).
    for (uint16_t distance2 : {38, 300, 380, 500, 699, 759}) {
        SetUp(0xCA, {0, 100, 50, distance2, 0, 10, 20});
        KerbEditorState kerb;
        QVERIFY(kerb.Load(*doc, ref));
        CKerbEditorDialog dialog(kerb, prompts);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize size = dialog.SketchView()->size();
        const CommandSketch sketch = kerb.Sketch(size.width(), size.height());
        // The label at index 1 must read "2"; at() throws if the sketch has fewer than two labels.
        const SketchLabel& two = sketch.labels.at(1);
        QCOMPARE(two.text, std::string("2"));
        // The point with room for its label's half width.
        QVERIFY2(two.x >= 0 && two.x + 6 < size.width() && two.y > 12 && two.y < size.height(),
                 qPrintable(QString("distance 2 = %1: point 2 at (%2, %3) in %4 x %5")
                                .arg(distance2)
                                .arg(two.x)
                                .arg(two.y)
                                .arg(size.width())
                                .arg(size.height())));
    }
}

void TestSketchCommandEditors::zoomSlidersAreLabelled() {
    // Finds the text of the label whose buddy is the slider, or an empty string when none is.
    auto labelOf = [](QDialog& dialog, QSlider* slider) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == slider) return label->text();
        return QString();
    };
    SetUp(0xCA, {0, 100, 50, 380, 0, 10, 20});
    KerbEditorState kerb;
    QVERIFY(kerb.Load(*doc, ref));
    CKerbEditorDialog kerbDialog(kerb, prompts);
    QCOMPARE(labelOf(kerbDialog, kerbDialog.ZoomSlider()), QString("Zoom"));
    SetUp(0xEE, {0, 1000, 0});
    RibbonEditorState ribbon;
    QVERIFY(ribbon.Load(*doc, ref));
    CRibbonEditorDialog ribbonDialog(ribbon, prompts);
    QCOMPARE(labelOf(ribbonDialog, ribbonDialog.ZoomSlider()), QString("Zoom"));
}

void TestSketchCommandEditors::ribbonBoxesShowTheBitValue() {
    // Offset 3 and bit value 0x0301, which is 769: bits 0, 8 and 9.
    SetUp(0xEA, {3, 0x0301});
    RibbonSwitchState switches;
    QVERIFY(switches.Load(*doc, ref));
    CSwitchRibbonsDialog dialog(switches, prompts);
    dialog.show();
    auto* bitValue = dialog.findChild<QLineEdit*>("bitValue");
    QCOMPARE(bitValue->text(), QString("769"));
    QStringList ticked;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->isChecked()) ticked << box->text();
    ticked.sort();
    // Three ticked boxes for the three set bits.
    QCOMPARE(ticked, (QStringList{"L1", "L5", "R1"}));

    if (qEnvironmentVariableIsSet("SKETCH_DUMP"))
        dialog.grab().save(qEnvironmentVariable("SKETCH_DUMP") + "/switchRibbonsDialog.png");
    // Unused6 is bit 15, worth 32768.
    dialog.findChild<QCheckBox*>("Unused6")->click();
    QCOMPARE(bitValue->text(), QString::number(769 + 32768));
    // L5 is bit 0: unticking it takes 769 + 32768 down by one, and box 0 then shows unticked.
    dialog.findChild<QCheckBox*>("L5")->click();
    QCOMPARE(bitValue->text(), QString::number(768 + 32768));
    QVERIFY(!dialog.SwitchBox(0)->isChecked());
    QCOMPARE(switches.BitValue(), uint16_t(768 + 32768));
}

void TestSketchCommandEditors::aBoxClickKeepsAnOffsetThatDoesNotRead() {
    // Offset 5 and bit value 0x0301 as above.
    SetUp(0xEA, {5, 0x0301});
    prompts.messages.clear();
    RibbonSwitchState switches;
    QVERIFY(switches.Load(*doc, ref));
    CSwitchRibbonsDialog dialog(switches, prompts);
    dialog.show();
    auto* offset = dialog.findChild<QLineEdit*>("offset");
    offset->selectAll();
    // Replaces the offset with 300, above its byte range, so the field no longer reads.
    QTest::keyClicks(offset, "300");
    // Clicked six pixels from the left, on the box's indicator.
    QTest::mouseClick(dialog.SwitchBox(4), Qt::LeftButton, {}, QPoint(6, dialog.SwitchBox(4)->height() / 2));
    QVERIFY(switches.IsOn(4));
    QCOMPARE(offset->text(), QString("300"));
    QCOMPARE(offset->accessibleDescription(), QString("Please enter an integer between 0 and 255."));
    // Bit 4 (0x10) is added to 0x0301, giving 0x0311, while the refused offset keeps its text and
    // its problem.
    QCOMPARE(dialog.findChild<QLineEdit*>("bitValue")->text(), QString::number(0x0311));
    QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    // OK still refuses the offset with its one message, and the dialog stays open.
    QCOMPARE(prompts.messages, QStringList{"Please enter an integer between 0 and 255."});
    QVERIFY(dialog.isVisible());
}

void TestSketchCommandEditors::typingRedrawsAndSpinsWrap() {
    // A ribbon command whose first word is 0.
    SetUp(0xEE, {0});
    RibbonEditorState ribbon;
    QVERIFY(ribbon.Load(*doc, ref));
    CRibbonEditorDialog dialog(ribbon, prompts);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* x6 = dialog.Field(RibbonEditorState::XField(6));
    x6->selectAll();
    QTest::keyClicks(x6, "-1000");
    QLineEdit* z6 = dialog.Field(RibbonEditorState::ZField(6));
    z6->selectAll();
    QTest::keyClicks(z6, "500");
    // The state follows each typed value as it is typed, with no button pressed.
    QCOMPARE(ribbon.Value(RibbonEditorState::XField(6)), int16_t(-1000));
    QCOMPARE(ribbon.Value(RibbonEditorState::ZField(6)), int16_t(500));
    // Point 6 at 100 pixels left of the centre and 50 above the base line,
    // reached from the right edge in the darkest red.
    const QRect area = dialog.SketchView()->rect();
    // m is the horizontal centre and g the base line, 50 pixels above the bottom; point 6 at x
    // -1000 and z 500 lands at (m - 100, g - 50), ten units to a pixel.
    const int m = area.width() / 2, g = area.height() - 50;
    const QImage image = Grab(dialog.SketchView());
    QVERIFY(Near(image, area.left() + m - 100, area.top() + g - 50, QColor(110, 0, 0)));
    // Samples the midpoint of the segment from (m + 20, g) to point 6; with a 400-pixel-wide view
    // that is x (220 + 100) / 2 = 160 at y g - 25.
    QVERIFY(Near(image, area.left() + (m + 20 + m - 100) / 2, area.top() + g - 25, QColor(80, 0, 0)));

    // The arrows beside z1: down from 0 wraps to -1, the field shows it; held
    // long enough, the step grows to 2048.
    QLineEdit* z1 = dialog.Field(RibbonEditorState::ZField(1));
    auto* spin = qobject_cast<SpinField*>(z1->parentWidget());
    QVERIFY(spin);
    double now = 0;
    // The fake clock lets the test say how long the arrow has been held.
    spin->SetClock([&now] { return now; });
    // One step down from 0 gives -1.
    spin->PressArrow(-1);
    QCOMPARE(z1->text(), QString("-1"));
    now = 8;
    // With the clock at 8 the repeat steps by 2048, so -1 becomes -2049; the release ends the
    // repeat.
    spin->RepeatArrow();
    spin->ReleaseArrow();
    QCOMPARE(z1->text(), QString("-2049"));
    QCOMPARE(ribbon.Value(RibbonEditorState::ZField(1)), int16_t(-2049));
}

namespace {

// Index of the first command in the sector with that code, or -1 when none has it.
int FindCode(const TrackSector& sector, uint8_t code) {
    for (int i = 0; i < sector.commandCount; ++i)
        if (sector.commands[i].code == code) return i;
    return -1;
}

}  // namespace

// Each editor of the registry on the sample circuit: its store is one step named after it,
// saves, checks sound and reads back; Cancel stores nothing; undoing every
// step brings back the sectors' bytes as they were.
void TestSketchCommandEditors::sampleEditsSaveReadBackAndUndo() {
    doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    fixtures::BuildSampleCircuit(*doc);
    prompts.messages.clear();
    // Snapshots of both sector arrays, compared after every step is undone.
    auto trackBefore = std::make_unique<TrackSector[]>(kMaxTrackSectors);
    auto pitBefore = std::make_unique<TrackSector[]>(kMaxPitSectors);
    std::memcpy(trackBefore.get(), doc->m_trackSectors, sizeof doc->m_trackSectors);
    std::memcpy(pitBefore.get(), doc->m_pitSectors, sizeof doc->m_pitSectors);

    struct Case {
        SectorList list;
        int sector;
        uint8_t code;
        const char* field;  // typed into, or a check box clicked
        const char* text;
        const char* button;
        CommandEditorResult result;
        // Rows and launchers are paired by index; the static_assert keeps their counts equal.
        int argument;  // index into args of the changed word
        uint16_t value;
        const char* stepName;
    };
    const Case cases[] = {
        {SectorList::Track, 2, 0xAD, "a3", "-450", "ok", CommandEditorResult::Ok, 2, uint16_t(-450),
         "Banking"},
        {SectorList::Track, 2, 0xCA, "height1", "55", "ok", CommandEditorResult::Ok, 5, 55, "Kerb Editor"},
        {SectorList::Track, 0, 0xEA, "Unused6", nullptr, "changeCommand", CommandEditorResult::ChangeCommand,
         1, 0x83FF, "Switch Ribbons"},
        {SectorList::Pit, 2, 0xEE, "x1", "900", "ok", CommandEditorResult::Ok, 1, 900, "Ribbon Editor"},
        {SectorList::Track, 8, 0x85, "argument3", "1250", "ok", CommandEditorResult::Ok, 2, 1250,
         "Track command editor"},
    };
    using Launcher = CommandEditorResult (*)(const LaunchContext&, const CommandRef&);
    const Launcher launchers[] = {&RunBankingEditor, &RunKerbEditor, &RunSwitchRibbonsEditor,
                                  &RunRibbonEditor, &RunGenericCommandEditor};
    static_assert(std::size(cases) == std::size(launchers));
    const int caseCount = int(std::size(cases));
    std::vector<CommandRef> refs;
    for (int i = 0; i < caseCount; ++i) {
        const Case& c = cases[i];
        const TrackSector& sector =
            (c.list == SectorList::Pit ? doc->m_pitSectors : doc->m_trackSectors)[c.sector];
        // The first command in the named sector with the row's code; a -1 fails the QVERIFY below.
        const CommandRef commandRef{c.list, c.sector, FindCode(sector, c.code)};
        QVERIFY(commandRef.command >= 0);
        refs.push_back(commandRef);

        // Cancel first: no step, nothing stored.
        prompts.onDialog = [&](QDialog& dialog) {
            if (c.text) dialog.findChild<QLineEdit*>(c.field)->setText(c.text);
            dialog.findChild<QPushButton*>("cancel")->click();
            return false;
        };
        // Compared as a yes/no, since the document only shows whether undo is possible.
        const int steps = doc->CanUndo() ? 1 : 0;
        QCOMPARE(launchers[i](TestLaunch(*doc, prompts), commandRef), CommandEditorResult::Cancel);
        QCOMPARE(doc->CanUndo() ? 1 : 0, steps);

        prompts.onDialog = [&](QDialog& dialog) {
            if (c.text)
                dialog.findChild<QLineEdit*>(c.field)->setText(c.text);
            else
                dialog.findChild<QCheckBox*>(c.field)->click();
            dialog.findChild<QPushButton*>(c.button)->click();
            return dialog.result() == QDialog::Accepted;
        };
        QCOMPARE(launchers[i](TestLaunch(*doc, prompts), commandRef), c.result);
        // The document's own command must hold the new word after the launcher returns.
        QCOMPARE(FindCommand(*doc, commandRef)->args[c.argument], c.value);
        // The step just added is named after the editor that made it.
        QCOMPARE(QString::fromStdString(doc->UndoName()), QString(c.stepName));
        QVERIFY(doc->IsModified());
    }
    // No editor showed a message in any of the runs.
    QCOMPARE(prompts.messages, QStringList());

    QTemporaryDir dir;
    const std::string path = dir.filePath("edited.dat").toStdString();
    // The temporary directory and the saved file are removed when dir goes out of scope.
    QVERIFY(doc->OnSaveDocument(path).ok);
    const auto bytes = ReadWholeFile(path);
    QVERIFY(bytes);
    QVERIFY(CheckTrackFile(*bytes).Sound());
    MemorySettingsStore otherSettings;
    // A separate settings store, so nothing carries from the first document's settings into the
    // read.
    CQuillandrixDoc reopened(otherSettings);
    QVERIFY(reopened.OnOpenDocument(path).ok);
    for (int i = 0; i < caseCount; ++i)
        QCOMPARE(FindCommand(reopened, refs[i])->args[cases[i].argument], cases[i].value);

    // Steps undo newest first, so the names are checked in reverse order of the rows.
    for (int i = caseCount - 1; i >= 0; --i) {
        QCOMPARE(QString::fromStdString(doc->UndoName()), QString(cases[i].stepName));
        doc->Undo();
    }
    QVERIFY(!doc->CanUndo());
    QVERIFY(std::memcmp(trackBefore.get(), doc->m_trackSectors, sizeof doc->m_trackSectors) == 0);
    QVERIFY(std::memcmp(pitBefore.get(), doc->m_pitSectors, sizeof doc->m_pitSectors) == 0);
}

// What a double-click runs (OpenCommand with the program's registry) opens
// each code's own editor, for the first command of every code in either list
// of the sample circuit; Cancel stores nothing and the banking store undoes
// to the loaded bytes.
void TestSketchCommandEditors::theEditingCycleOpensEachCodesOwnEditor() {
    doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    fixtures::BuildSampleCircuit(*doc);
    prompts.messages.clear();
    const char* const generic = "Track command editor";
    // The expected window title per code; every code not shown with its own editor opens the
    // generic editor.
    const std::map<uint8_t, const char*> titles = {
        {0x85, generic},          {0x86, generic},          {0x87, generic},
        {0x8E, generic},          {0x8F, generic},          {0x9F, generic},
        {0xA0, generic},          {0xA1, generic},          {0xA2, generic},
        {0xA3, generic},          {0xA4, generic},          {0xAD, "Banking"},
        {0xAF, generic},          {0xB4, generic},          {0xC0, generic},
        {0xC1, generic},          {0xCA, "Kerb Editor"},    {0xEA, "Switch Ribbons"},
        {0xEB, "Switch Ribbons"}, {0xEC, "Switch Ribbons"}, {0xED, "Switch Ribbons"},
        {0xEE, "Ribbon Editor"},
    };
    std::vector<CommandRef> firsts;
    std::set<std::pair<SectorList, uint8_t>> listed;
    // Walks both lists and keeps the first command of each code per list; insert's second is true
    // only the first time a pair is seen.
    for (SectorList list : {SectorList::Track, SectorList::Pit}) {
        const bool pit = list == SectorList::Pit;
        const TrackSector* sectors = pit ? doc->m_pitSectors : doc->m_trackSectors;
        const int count = pit ? doc->m_pitSectorCount : doc->m_trackSectorCount;
        for (int s = 0; s < count; ++s)
            for (int c = 0; c < sectors[s].commandCount; ++c)
                if (listed.insert({list, sectors[s].commands[c].code}).second) firsts.push_back({list, s, c});
    }
    std::set<uint8_t> opened;
    for (const CommandRef& commandRef : firsts) {
        const TrackCommand before = *FindCommand(*doc, commandRef);
        const uint8_t code = before.code;
        const auto title = titles.find(code);
        // arg(code, 0, 16) prints the code in hex.
        QVERIFY2(title != titles.end(),
                 qPrintable(QString("the sample's code 0x%1 has no row").arg(code, 0, 16)));
        opened.insert(code);
        QStringList shown;
        prompts.onDialog = [&](QDialog& dialog) {
            shown << dialog.windowTitle();
            // Every editor but banking is rejected, so nothing may be stored.
            if (code != 0xAD) {
                dialog.reject();
                return false;
            }
            // The banking editor stores 1234 into a3, which the document keeps as args[2].
            dialog.findChild<QLineEdit*>("a3")->setText("1234");
            dialog.findChild<QPushButton*>("ok")->click();
            return dialog.result() == QDialog::Accepted;
        };
        OpenCommand(TestLaunch(*doc, prompts), commandRef);
        QCOMPARE(shown, QStringList{title->second});
        if (code == 0xAD) {
            QCOMPARE(FindCommand(*doc, commandRef)->args[2], uint16_t(1234));
            // The banking step is undone at once, so each command starts from the loaded state.
            doc->Undo();
        }
        // No step remains after each run: a rejected editor added none and the banking step was
        // undone.
        QVERIFY(!doc->CanUndo());
        // Compares every byte of the command, not only its words.
        QVERIFY(std::memcmp(&before, FindCommand(*doc, commandRef), sizeof before) == 0);
    }
    // Every row's code was met, so titles holds no code the sample lacks.
    QCOMPARE(opened.size(), titles.size());  // no row for a code the sample does not have
    QCOMPARE(prompts.messages, QStringList());
}

// Creates the application and runs each private slot as a test.
QTEST_MAIN(TestSketchCommandEditors)
#include "test_sketch_command_editors.moc"
