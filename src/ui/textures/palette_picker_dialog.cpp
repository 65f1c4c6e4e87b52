#include "ui/textures/palette_picker_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/textures/game_palette.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// The swatch of the chosen colour, below the controls right of the grid:
// from (260, 220) up to but not including (320, 260), outline included, as
// the grid's squares end before their far corner.
const QRect kSwatch(QPoint(260, 220), QSize(60, 40));
constexpr int kColumnLeft = 262;
constexpr int kColumnWidth = 84;

QColor PaletteColour(int index) {
    const Rgb rgb = GamePalette()[size_t(index & 0xFF)];
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

CPalettePickerDialog::CPalettePickerDialog(uint8_t initial, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(initial), m_prompts(prompts), m_fields(new FieldBinder(this)) {
    setObjectName(QStringLiteral("choose_color"));
    setWindowTitle(QStringLiteral("Choose Color"));
    setFixedSize(348, 276);

    // The grid fills the top-left 256 x 256 pixels; the controls stand in a
    // column to its right.
    auto* label = new QLabel(QStringLiteral("Color"), this);
    label->setGeometry(kColumnLeft, 4, kColumnWidth, 18);
    m_field = new SpinField(this);
    m_field->setGeometry(kColumnLeft, 24, kColumnWidth, 26);
    label->setBuddy(m_field);
    m_fields->Add(m_field, QStringLiteral("Color"),
                  {0, 255, [this] { return int64_t(m_state.Index()); },
                   [this](int64_t v) {
                       m_state.SetIndex(uint8_t(v));
                       return true;
                   },
                   [this](int delta) { m_state.Step(delta); }});
    m_fields->onChanged = [this] { update(); };

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(kColumnLeft, 130, kColumnWidth, 28);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(kColumnLeft, 164, kColumnWidth, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPalettePickerDialog::accept() {
    if (!m_fields->Confirm(m_prompts)) return;
    QDialog::accept();
}

std::optional<uint8_t> CPalettePickerDialog::Choose(uint8_t initial, UserPrompts& prompts, QWidget* parent) {
    CPalettePickerDialog dialog(initial, prompts, parent);
    if (!prompts.RunDialog(dialog)) return std::nullopt;
    return dialog.State().Index();
}

void CPalettePickerDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int cell = PalettePickerState::kCellSize;
    for (int index = 0; index < 256; ++index)
        p.fillRect(PalettePickerState::CellLeft(index), PalettePickerState::CellTop(index), cell, cell,
                   PaletteColour(index));
    p.setPen(Qt::black);
    p.setBrush(PaletteColour(m_state.Index()));
    // A one-pixel outline of a w x h rectangle covers w + 1 x h + 1 pixels.
    p.drawRect(kSwatch.adjusted(0, 0, -1, -1));
}

void CPalettePickerDialog::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_state.Click(at.x(), at.y())) {
        m_fields->ShowAll();
        update();
        return;
    }
    QDialog::mousePressEvent(event);
}

}  // namespace quill
