#include "ui/commands/texture_mapping_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands/texture_location_codes.h"
#include "core/document/windows1252.h"
#include "ui/app/spin_box.h"
#include "ui/textures/textures_dialog.h"

using quill::TextureMappingState;

namespace {

QString FromBytes(const std::string& bytes) {
    return QString::fromStdString(quill::Utf8FromWindows1252(bytes));
}

}  // namespace

CTextureMappingDialog::CTextureMappingDialog(quill::CQuillandrixDoc& doc, TextureMappingState& state,
                                             quill::UserPrompts& prompts, QWidget* parent)
    : CCommandEditorDialog(QString::fromStdString(state.Title()), prompts, parent),
      m_doc(doc),
      m_state(state),
      m_prompts(prompts) {
    setObjectName("textureMappingDialog");
    const int count = state.ArgumentCount();
    // The default texture's location code is chosen from the list or typed:
    // it has no arrows, like the texture id of both dialogs.
    const bool defaultTexture = count == 8;
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    for (int n = 1; n <= count; ++n) {
        const QString description = FromBytes(state.Description(n));
        const QString label = QString("Argument %1: %2").arg(n).arg(description);
        const QString name = QString("arg%1").arg(n);
        const bool arrows = n != TextureMappingState::kTextureIdArgument &&
                            !(defaultTexture && n == TextureMappingState::kLocationArgument);
        QWidget* value = nullptr;
        if (arrows) {
            SpinField* spin = MakeSpinField(label, name, [this, n](int step) {
                m_state.Step(n, step);
                ShowValues();
            });
            m_fields.push_back(spin->Edit());
            value = spin;
        } else {
            m_fields.push_back(MakeField(label, name));
            value = m_fields.back();
        }
        value->setFixedWidth(fontMetrics().horizontalAdvance("000000") + 40);
        connect(m_fields.back(), &QLineEdit::textEdited, this, [this] {
            // Typing re-reads the fields; one that does not read yet waits for OK.
            if (!ReadFields() && m_locations) {
                m_showing = true;
                m_locations->setCurrentIndex(m_state.LocationPosition());
                m_showing = false;
            }
        });
        auto* text = new QLineEdit(description, this);
        text->setObjectName(QString("description%1").arg(n));
        text->setAccessibleName(QString("Description of argument %1").arg(n));
        text->setReadOnly(true);
        text->setToolTip(description);
        text->setCursorPosition(0);
        text->setMinimumWidth(text->fontMetrics().horizontalAdvance(description) + 16);
        m_descriptions.push_back(text);
        grid->addWidget(value, n - 1, 0);
        grid->addWidget(text, n - 1, 1);
    }

    m_locations = new QComboBox(this);
    m_locations->setObjectName("locationCodes");
    m_locations->setAccessibleName("Location code");
    if (state.HasLocationList()) {
        for (int i = 0; i < int(quill::kTextureLocations.size()); ++i)
            m_locations->addItem(QString::fromStdString(quill::TextureLocationLine(i)));
    } else {
        m_locations->setEnabled(false);
    }
    connect(m_locations, &QComboBox::activated, this, &CTextureMappingDialog::OnLocationChosen);
    grid->addWidget(m_locations, TextureMappingState::kLocationArgument - 1, 2);

    m_chooseTexture = new QPushButton("ID", this);
    m_chooseTexture->setObjectName("chooseTexture");
    m_chooseTexture->setAccessibleName("ID");
    m_chooseTexture->setAutoDefault(false);
    connect(m_chooseTexture, &QPushButton::clicked, this, &CTextureMappingDialog::OnChooseTexture);
    grid->addWidget(m_chooseTexture, TextureMappingState::kTextureIdArgument - 1, 2, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(ButtonRow());
    ShowValues();
}

void CTextureMappingDialog::ShowValues() {
    m_showing = true;
    for (int n = 1; n <= m_state.ArgumentCount(); ++n)
        m_fields[size_t(n - 1)]->setText(QString::fromStdString(m_state.Text(n)));
    m_locations->setCurrentIndex(m_state.LocationPosition());
    m_showing = false;
}

void CTextureMappingDialog::OnLocationChosen(int position) {
    if (m_showing) return;
    if (!ReadFieldsOrSayWhy()) return;
    m_state.ChooseLocation(position);
    ShowValues();
}

void CTextureMappingDialog::OnChooseTexture() {
    if (!ReadFieldsOrSayWhy()) return;
    const std::optional<uint16_t> chosen = quill::CTexturesDialog::Choose(
        m_doc, m_prompts, this, uint16_t(m_state.Argument(TextureMappingState::kTextureIdArgument)));
    if (chosen) m_state.SetTextureId(*chosen);
    ShowValues();
}

std::optional<quill::FieldRefusal> CTextureMappingDialog::ReadFields() {
    std::vector<std::string> texts;
    for (QLineEdit* field : m_fields) texts.push_back(field->text().toStdString());
    return m_state.ReadFields(texts);
}

QWidget* CTextureMappingDialog::FieldWidget(int field) const {
    return field >= 1 && field <= int(m_fields.size()) ? m_fields[size_t(field - 1)] : nullptr;
}

quill::CommandEditorResult RunTextureMappingEditor(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                                                   QWidget* parent, const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CTextureMappingDialog, quill::TextureMappingEditorState>(doc, prompts,
                                                                                           parent, ref);
}

quill::CommandEditorResult RunDefaultTextureEditor(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                                                   QWidget* parent, const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CTextureMappingDialog, quill::DefaultTextureEditorState>(doc, prompts,
                                                                                           parent, ref);
}
