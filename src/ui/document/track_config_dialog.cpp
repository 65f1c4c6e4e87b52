/*
 * Builds the Track Config dialog over its own copy of a TrackConfigState. The left column holds
 * the start fields and the pit-side radio buttons. The right column holds "Kerb defs", a 4/6/8
 * kerb-count group, and eight kerb fields, each with a palette button. The spin fields go through
 * a FieldBinder to the state's Value, Set and Step. Field changes, radio clicks and accepted
 * colour picks all go to the state first; Refresh then redraws the check marks, enabled rows and
 * colour icons from it. OK confirms pending typing, validates, and focuses the field that fails.
 */
#include "ui/document/track_config_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/document/value_text.h"
#include "core/textures/game_palette.h"
#include "ui/document/dialog_parts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"
#include "ui/textures/palette_picker_dialog.h"

namespace quill {

namespace {

using F = TrackConfigField;

QIcon ColourIcon(uint16_t colour) {
    // Only the low byte picks the palette entry, so 0x0112 and 0x0012 both show entry 0x12.
    const Rgb rgb = GamePalette()[colour & 0xFF];
    QPixmap swatch(12, 12);
    swatch.fill(QColor(rgb.r, rgb.g, rgb.b));
    return QIcon(swatch);
}

// Sets the checked button of a group, or none.
void CheckOnly(QButtonGroup* group, QAbstractButton* checked) {
    // An exclusive group cannot have every button unchecked. Exclusivity is lifted while the
    // checks are set, so passing nullptr clears them all.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(b == checked);
    group->setExclusive(true);
}

}  // namespace

CTrackConfigDialog::CTrackConfigDialog(const TrackConfigState& state, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_fields(new FieldBinder(this)) {
    setObjectName(QStringLiteral("track_config"));
    setWindowTitle(QStringLiteral("Track Config"));

    // Registers each spin with the binder using the spec's low and high limits and the state's
    // accessors. It stores the spin at the field's index for Field() and Refresh, and returns the
    // label so a kerb row can be greyed out with it.
    auto addField = [this](QGridLayout* grid, int row, F field) {
        const ConfigFieldSpec& spec = TrackConfigFieldSpec(field);
        auto* label = new QLabel(QString::fromLatin1(spec.label), this);
        auto* spin = new SpinField(this);
        spin->setMinimumWidth(90);
        label->setBuddy(spin);
        m_fields->Add(spin, label->text(),
                      {spec.low, spec.high, [this, field] { return m_state.Value(field); },
                       [this, field](int64_t v) { return m_state.Set(field, v); },
                       [this, field](int delta) { m_state.Step(field, delta); }});
        m_spins[size_t(field)] = spin;
        grid->addWidget(label, row, 0);
        grid->addWidget(spin, row, 1);
        return label;
    };

    // Left: the start values, verges, pole and the pit side.
    auto* start = new QGridLayout;
    // The array's order sets grid rows 0 to 9; the pit-side buttons take the row after them.
    const F startFields[] = {F::StartX,        F::StartY,     F::StartZ,         F::StartAngle,
                             F::StartGradient, F::StartWidth, F::BeginLeftVerge, F::BeginRightVerge,
                             F::Pole,          F::Pitside};
    int row = 0;
    for (F field : startFields) addField(start, row++, field);
    m_left = new QRadioButton(QStringLiteral("Left"), this);
    m_right = new QRadioButton(QStringLiteral("Right"), this);
    m_sideGroup = new QButtonGroup(this);
    m_sideGroup->addButton(m_left);
    m_sideGroup->addButton(m_right);
    auto* sides = new QHBoxLayout;
    sides->addWidget(m_left);
    sides->addWidget(m_right);
    sides->addStretch();
    start->addLayout(sides, row++, 1);
    // After the loop, row is 10, so the side buttons sit in row 10 and the stretch in row 11
    // pushes everything up.
    start->setRowStretch(row, 1);
    connect(m_left, &QRadioButton::clicked, this, [this] {
        m_state.ChoosePitSide(PitSide::Left);
        // Refresh sets the check marks from the state, so the state, not the click, decides which
        // button stays checked.
        Refresh();
    });
    connect(m_right, &QRadioButton::clicked, this, [this] {
        m_state.ChoosePitSide(PitSide::Right);
        Refresh();
    });

    // Right: the kerb definitions, their number and the colours.
    auto* kerbs = new QGridLayout;
    addField(kerbs, 0, F::KerbDefs);
    auto* number = new QGroupBox(QStringLiteral("Number"), this);
    auto* numberRow = new QHBoxLayout(number);
    m_countGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // i = 0, 1, 2 gives counts 4, 6 and 8; KerbCountButton maps them back with (count - 4) /
        // 2.
        const int count = 4 + 2 * i;
        m_counts[size_t(i)] = new QRadioButton(QString::number(count), number);
        m_countGroup->addButton(m_counts[size_t(i)]);
        numberRow->addWidget(m_counts[size_t(i)]);
        connect(m_counts[size_t(i)], &QRadioButton::clicked, this, [this, count] {
            const std::string warning = m_state.ChooseKerbCount(count);
            // Refresh runs before the warning, so the new count is already shown when the message
            // appears.
            Refresh();
            if (!warning.empty()) m_prompts.ShowMessage(QString::fromStdString(warning));
        });
    }
    kerbs->addWidget(number, 1, 0, 1, 3);
    for (int k = 0; k < 8; ++k) {
        // Relies on Kerb1 to Kerb8 being consecutive enum values.
        const F field = F(int(F::Kerb1) + k);
        // Kerb rows occupy rows 2 to 9, below "Kerb defs" (row 0) and the Number box (row 1); the
        // stretch goes in row 10.
        m_kerbLabels[size_t(k)] = addField(kerbs, 2 + k, field);
        auto* color = new QPushButton(QStringLiteral("Color"), this);
        color->setAccessibleName(QStringLiteral("Color %1").arg(k + 1));
        m_colorButtons[size_t(k)] = color;
        kerbs->addWidget(color, 2 + k, 2);
        connect(color, &QPushButton::clicked, this, [this, k] { ChooseColour(k); });
    }
    kerbs->setRowStretch(10, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(start);
    columns->addSpacing(16);
    columns->addLayout(kerbs);
    StackWithButtons(this, columns, OkCancelButtons(this));

    m_fields->onChanged = [this] {
        Refresh();
        // While "Kerb defs" is being typed, its warning waits for the typing
        // to end; a spin step gives it at once, as the radio buttons do.
        if (!m_spins[size_t(F::KerbDefs)]->Edit()->hasFocus()) ShowTypedKerbWarning();
    };
    // Ending the typing by Enter or by losing focus delivers the warning that onChanged held back
    // while the edit had focus.
    connect(m_spins[size_t(F::KerbDefs)]->Edit(), &QLineEdit::editingFinished, this,
            &CTrackConfigDialog::ShowTypedKerbWarning);
    // The first Refresh sets the check marks, enabled rows and icons from the copied state.
    Refresh();
}

void CTrackConfigDialog::ShowTypedKerbWarning() {
    const std::string warning = m_state.TakeTypedKerbWarning();
    if (!warning.empty()) m_prompts.ShowMessage(QString::fromStdString(warning));
}

void CTrackConfigDialog::Refresh() {
    m_fields->Refresh();
    const PitSide side = m_state.Side();
    // A side other than Left or Right leaves both buttons unchecked.
    CheckOnly(m_sideGroup, side == PitSide::Left ? m_left : side == PitSide::Right ? m_right : nullptr);
    const int count = m_state.KerbCount();
    // A count of 0 checks nothing. Any other count must be 4, 6 or 8, or KerbCountButton indexes
    // outside m_counts.
    CheckOnly(m_countGroup, count ? KerbCountButton(count) : nullptr);
    for (int k = 0; k < 8; ++k) {
        const bool enabled = m_state.KerbEnabled(k);
        m_kerbLabels[size_t(k)]->setEnabled(enabled);
        m_spins[size_t(int(F::Kerb1) + k)]->setEnabled(enabled);
        m_colorButtons[size_t(k)]->setEnabled(enabled);
        // Disabled kerbs still get their colour icon.
        m_colorButtons[size_t(k)]->setIcon(ColourIcon(uint16_t(m_state.Value(F(int(F::Kerb1) + k)))));
    }
}

void CTrackConfigDialog::ChooseColour(int kerb) {
    const F field = F(int(F::Kerb1) + kerb);
    // The picker starts at the low byte of the kerb's current value.
    const uint8_t current = uint8_t(m_state.Value(field) & 0xFF);
    const std::optional<uint8_t> chosen = CPalettePickerDialog::Choose(current, m_prompts, this);
    if (!chosen) return;
    // The state can refuse the picked value. The message then gives the field's range and nothing
    // is redrawn.
    if (!m_state.Set(field, *chosen)) {
        const ConfigFieldSpec& spec = TrackConfigFieldSpec(field);
        m_prompts.ShowMessage(QString::fromStdString(EnterIntegerBetweenMessage(spec.low, spec.high)));
        return;
    }
    Refresh();
}

void CTrackConfigDialog::accept() {
    // Pending typing is confirmed first, so validation sees the text the user entered.
    if (!m_fields->Confirm(m_prompts)) return;
    TrackConfigState::Problem problem;
    if (!m_state.Validate(&problem)) {
        m_prompts.ShowMessage(QString::fromStdString(problem.message));
        // The dialog stays open, with focus on the field the state blames.
        m_spins[size_t(problem.field)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Any warning still held from typing is shown before the dialog closes.
    ShowTypedKerbWarning();
    QDialog::accept();
}

}  // namespace quill
