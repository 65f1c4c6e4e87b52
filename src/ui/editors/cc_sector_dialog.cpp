/*
 * Builds and drives the dialog that edits one or several computer-car driving-line sectors held in
 * a CcSectorEditorState. The constructor makes one spin field per Field and registers each with
 * the FieldBinder, giving it the state's range, a getter, a setter and a spin step. Store-and-move
 * goes to RecordSteps. The type radios and copy buttons change m_state directly and then call
 * Show, which refreshes every bound field before ShowDerived. Typing in a field reaches only
 * ShowDerived, through the binder's onChanged. The static Edit opens the state from the document
 * and returns the result of running the dialog through the prompts.
 */
#include "ui/editors/cc_sector_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/document/quillandrix_doc.h"
#include "ui/editors/editor_dialog_parts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

using quill::CcSectorEditorState;
using Field = CcSectorEditorState::Field;

namespace {

// The order in which the fields are built. Each value, cast to int, indexes kFieldInfo, m_fields
// and labels, so kFieldInfo's entries must follow Field's numeric order.
constexpr Field kAllFields[] = {Field::Length, Field::Tightness, Field::Sign1,   Field::Radius1,
                                Field::Total1, Field::Sign2,     Field::Radius2, Field::Total2};

// label is given both to the field's QLabel and to the binder's Add; name becomes the spin's
// object name.
struct FieldInfo {
    const char* label;
    const char* name;
};
// By Field: the label and the object name.
const FieldInfo kFieldInfo[] = {{"Length", "length"}, {"Tight?", "tightness"}, {"Sign1", "sign1"},
                                {"Rad1", "radius1"},  {"Total", "total1"},     {"Sign2", "sign2"},
                                {"Rad2", "radius2"},  {"Total", "total2"}};

// Only the two Total fields get a step-acceleration table in the constructor.
bool IsTotal(Field field) {
    return field == Field::Total1 || field == Field::Total2;
}

// Like the edits of the dialog's template: only digits can be typed (the
// arrows reach negative values).
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Swallows a key press (returns true) whose first character is printable but not a digit. For
    // example, "a" or "-" is eaten, while Backspace, whose text is not printable, and keys with
    // empty text, such as the arrows, pass on to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit()) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// RecordSteps keeps references to m_state and the binder through its lambdas, so m_state must be
// constructed before m_steps. A store first lets the binder confirm the fields, with its prompts.
CCcSectorDialog::CCcSectorDialog(quill::DocumentEditor& editor, CcSectorEditorState state,
                                 quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      m_state(std::move(state)),
      m_prompts(prompts),
      m_binder(new quill::FieldBinder(this)),
      m_steps(
          editor, prompts, m_state, [this] { return m_binder->Confirm(m_prompts); },
          [this] {
              // After a move, ShowAll runs before Show, because Show's Refresh leaves a field
              // whose text did not read as typed.
              m_binder->ShowAll();
              Show();
          }) {
    setObjectName("ccSectorEditor");
    setWindowTitle("Computer Car Driving-Line Sector Editor");
    auto* digitsOnly = new DigitsOnly(this);
    // Wide enough for a sign and ten digits plus an 8-pixel margin. Length and Sector get half of
    // it, and the delta edits get 16 more.
    const int editWidth = fontMetrics().horizontalAdvance("-0000000000") + 8;

    m_sector = new SpinField(this);
    m_sector->setObjectName("sector");
    // The Sector spin's text cannot be typed; only its arrows act.
    m_sector->SetReadOnly(true);
    m_sector->Edit()->setAccessibleName("Sector");
    m_sector->Edit()->setMinimumWidth(editWidth / 2);
    // Only the sign of the step counts: a delta of 5 moves one sector forward. If the store is
    // refused, no move happens.
    connect(m_sector, &SpinField::stepped, this,
            [this](int delta) { m_steps.StoreAndMove(delta > 0 ? 1 : -1); });

    // m_types has two slots, and the group adds m_types[0] and m_types[1], so kOneCurve and
    // kTwoCurves must be 0 and 1.
    m_types[CcSectorEditorState::kOneCurve] = new QRadioButton("Cmd 0x50 (80)", this);
    m_types[CcSectorEditorState::kTwoCurves] = new QRadioButton("Cmd 0x70 (112)", this);
    for (int type : {CcSectorEditorState::kOneCurve, CcSectorEditorState::kTwoCurves}) {
        m_types[type]->setObjectName(type == CcSectorEditorState::kOneCurve ? "cmd50" : "cmd70");
        // Show after ChooseType both refreshes the fields and shows or hides the second curve's
        // widgets, through ShowsSecondCurve.
        connect(m_types[type], &QRadioButton::clicked, this, [this, type] {
            m_state.ChooseType(type);
            Show();
        });
    }
    auto* typeGroup = new QGroupBox("Command type", this);
    auto* typeLayout = new QHBoxLayout(typeGroup);
    typeLayout->addWidget(m_types[0]);
    typeLayout->addWidget(m_types[1]);

    // Kept until the grids are laid out. Sized by kFieldCount (8), which must match the entries of
    // kAllFields.
    QLabel* labels[kFieldCount] = {};
    for (Field field : kAllFields) {
        const int i = static_cast<int>(field);
        auto* spin = new SpinField(this);
        spin->setObjectName(kFieldInfo[i].name);
        spin->Edit()->setMinimumWidth(field == Field::Length ? editWidth / 2 : editWidth);
        // One shared filter serves every field edit. The read-only Sector spin does not get it.
        spin->Edit()->installEventFilter(digitsOnly);
        if (IsTotal(field))
            spin->SetAcceleration(
                {{0, 1}, {2, 5}, {3, 25}, {4, 100}, {5, 500}, {6, 1000}, {7, 5461}, {8, 16384}, {9, 32768}});
        // The binder reads the typed text within FieldMin..FieldMax and passes it to SetField,
        // whose result it receives. The spin arrows go to the state's own Spin.
        m_binder->Add(spin, kFieldInfo[i].label,
                      {CcSectorEditorState::FieldMin(field), CcSectorEditorState::FieldMax(field),
                       [this, field] { return FieldValue(field); },
                       [this, field](int64_t v) { return m_state.SetField(field, v); },
                       [this, field](int delta) { m_state.Spin(field, delta); }});
        m_fields[i] = spin;
        labels[i] = new QLabel(kFieldInfo[i].label, this);
        labels[i]->setBuddy(spin->Edit());
    }
    QLabel* deltaLabels[2] = {};
    // Curve numbers 1 and 2 map to indexes 0 and 1.
    for (int curve : {1, 2}) {
        m_deltas[curve - 1] = new QLineEdit(this);
        m_deltas[curve - 1]->setReadOnly(true);
        m_deltas[curve - 1]->setObjectName(QString("deltaAngle%1").arg(curve));
        m_deltas[curve - 1]->setAccessibleName("Delta Angle");
        m_deltas[curve - 1]->setMinimumWidth(editWidth + 16);
        deltaLabels[curve - 1] = new QLabel("Delta Angle", this);
    }
    m_copyTo2 = new QPushButton("Copy 1 to 2", this);
    m_copyTo1 = new QPushButton("Copy 2 to 1", this);
    m_copyTo2->setObjectName("copy1To2");
    m_copyTo1->setObjectName("copy2To1");
    // Both copy buttons change the state wholesale, so Show refreshes all fields, not just the
    // derived values.
    connect(m_copyTo2, &QPushButton::clicked, this, [this] {
        m_state.CopyFirstToSecond();
        Show();
    });
    connect(m_copyTo1, &QPushButton::clicked, this, [this] {
        m_state.CopySecondToFirst();
        Show();
    });
    // On a typed change, only the derived values, the sector number and the type are redrawn; a
    // full Refresh would overwrite the text being typed.
    m_binder->onChanged = [this] { ShowDerived(); };

    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Sector", this), 0, 0);
    top->addWidget(m_sector, 0, 1);
    top->addWidget(labels[int(Field::Length)], 1, 0);
    top->addWidget(m_fields[int(Field::Length)], 1, 1);
    top->addWidget(labels[int(Field::Tightness)], 2, 0);
    top->addWidget(m_fields[int(Field::Tightness)], 2, 1);
    // The type group spans rows 0–2 at the right, and the empty column 2 takes the stretch between
    // them.
    top->addWidget(typeGroup, 0, 3, 3, 1);
    top->setColumnStretch(2, 1);

    auto* curves = new QGridLayout;
    curves->setHorizontalSpacing(6);
    // Each curve row holds a label and a field for sign, radius and total, then the delta angle:
    // eight columns.
    const Field rows[2][3] = {{Field::Sign1, Field::Radius1, Field::Total1},
                              {Field::Sign2, Field::Radius2, Field::Total2}};
    for (int r = 0; r < 2; ++r) {
        int column = 0;
        for (Field field : rows[r]) {
            curves->addWidget(labels[int(field)], r, column++);
            curves->addWidget(m_fields[int(field)], r, column++);
        }
        curves->addWidget(deltaLabels[r], r, column++);
        curves->addWidget(m_deltas[r], r, column++);
    }
    auto* copies = new QHBoxLayout;
    copies->addStretch(1);
    copies->addWidget(m_copyTo2);
    copies->addWidget(m_copyTo1);
    // Both copy buttons belong with the second curve, so they hide when only one curve is shown.
    m_secondCurve = {labels[int(Field::Sign2)],
                     m_fields[int(Field::Sign2)],
                     labels[int(Field::Radius2)],
                     m_fields[int(Field::Radius2)],
                     labels[int(Field::Total2)],
                     m_fields[int(Field::Total2)],
                     deltaLabels[1],
                     m_deltas[1],
                     m_copyTo2,
                     m_copyTo1};

    for (QWidget* widget : m_secondCurve) {  // the dialog keeps its size when they hide
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    // Cancel is already wired to reject. m_steps wires Prev and Next to store and move, and OK to
    // store and accept only when the store succeeds.
    const StepButtons buttons = MakeStepButtons(this, "Prev", "Next");
    m_prev = buttons.prev;
    m_next = buttons.next;
    m_ok = buttons.ok;
    m_steps.Connect(this, m_prev, m_next, m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(curves);
    layout->addLayout(copies);
    layout->addSpacing(6);
    layout->addLayout(buttons.row);
    // With a fixed size constraint, the dialog stays at its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last, once every widget exists, to fill the fields, check a type and set the second
    // curve's visibility.
    Show();
}

// Paired fields map to curve number 1 or 2. The final return 0 is reached only for a value outside
// the enumerators.
int64_t CCcSectorDialog::FieldValue(Field field) const {
    switch (field) {
        case Field::Length:
            return m_state.Length();
        case Field::Tightness:
            return m_state.Tightness();
        case Field::Sign1:
        case Field::Sign2:
            return m_state.Sign(field == Field::Sign1 ? 1 : 2);
        case Field::Radius1:
        case Field::Radius2:
            return m_state.Radius(field == Field::Radius1 ? 1 : 2);
        case Field::Total1:
        case Field::Total2:
            return m_state.Total(field == Field::Total1 ? 1 : 2);
    }
    return 0;
}

// Shows the state after a button changed it; a field whose text could not
// be read keeps it.
void CCcSectorDialog::Show() {
    // The fields are refreshed first because ShowDerived checks each one's Problem.
    m_binder->Refresh();
    ShowDerived();
}

void CCcSectorDialog::ShowDerived() {
    m_sector->SetText(QString::number(m_state.Current()));
    // Type() indexes m_types. Checking one auto-exclusive radio clears the other.
    m_types[m_state.Type()]->setChecked(true);
    // An angle comes from the length and its curve (the second's also from
    // the first, whose zero total zeroes both); only while those read.
    const int length = int(Field::Length);
    const int first[] = {int(Field::Sign1), int(Field::Radius1), int(Field::Total1)};
    const int second[] = {int(Field::Sign2), int(Field::Radius2), int(Field::Total2)};
    // The first delta angle shows "?" if the length or any curve-1 field does not read. The second
    // also depends on the curve-2 fields.
    ShowDerivedValue(m_deltas[0], *m_binder, {length, first[0], first[1], first[2]},
                     QString::fromStdString(m_state.DeltaAngleText(1)));
    ShowDerivedValue(m_deltas[1], *m_binder,
                     {length, first[0], first[1], first[2], second[0], second[1], second[2]},
                     QString::fromStdString(m_state.DeltaAngleText(2)));
    // Applied on every redraw, so a type change from either the radios or the state takes effect.
    for (QWidget* widget : m_secondCurve) widget->setVisible(m_state.ShowsSecondCurve());
}

// Returns false without showing anything when Open gives no state. Otherwise the dialog lives on
// the stack for the run.
bool CCcSectorDialog::Edit(const quill::LaunchContext& context, const std::vector<int>& rows) {
    std::optional<CcSectorEditorState> state = CcSectorEditorState::Open(context.Document(), rows);
    if (!state) return false;
    CCcSectorDialog dialog(context.editor, std::move(*state), context.prompts, context.parent);
    return context.prompts.RunDialog(dialog);
}
