/*
 * Builds one dialog for the texture mapping and default texture commands. There is a row per
 * argument, holding a value field bound to the TextureMappingState and a read-only description,
 * plus a location-code list beside the location argument and an ID button beside the texture id
 * argument. The location list and the texture chooser both write through the state and then
 * refresh only the field they changed. ShowLocation keeps the list's position in step with the
 * state whenever a field changes, and m_showing stops that programmatic update from being taken
 * for a user pick. The two launchers differ only in the state type they give the shared runner.
 */
#include "ui/commands/texture_mapping_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands/texture_location_codes.h"
#include "core/document/windows1252.h"
#include "ui/shared/spin_box.h"
#include "ui/textures/textures_dialog.h"

using quill::TextureMappingState;

namespace {

QString FromBytes(const std::string& bytes) {
    // The argument descriptions are Windows-1252 bytes; they are converted to UTF-8 before
    // becoming a QString.
    return QString::fromStdString(quill::Utf8FromWindows1252(bytes));
}

}  // namespace

CTextureMappingDialog::CTextureMappingDialog(const quill::LaunchContext& context, TextureMappingState& state)
    : CCommandEditorDialog(QString::fromStdString(state.Title()), context.prompts, context.parent),
      m_context(context),
      m_state(state) {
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
        // Only the texture id argument, and the location argument when there are eight arguments,
        // lose their arrows.
        const bool arrows = n != TextureMappingState::kTextureIdArgument &&
                            !(defaultTexture && n == TextureMappingState::kLocationArgument);
        // Each argument takes 0 to ArgumentMax(n). Plain fields and spin fields share this
        // binding, so typed values go through SetArgument either way.
        const quill::FieldBinding binding{0, TextureMappingState::ArgumentMax(n),
                                          [this, n] { return int64_t(m_state.Argument(n)); },
                                          [this, n](int64_t v) { return m_state.SetArgument(n, v); },
                                          [this, n](int step) { m_state.Step(n, step); }};
        QWidget* value = nullptr;
        if (arrows) {
            SpinField* spin = BindSpinField(label, name, binding);
            // Both branches push one line edit per argument, so ArgumentField(n) can always use
            // index n-1.
            m_fields.push_back(spin->Edit());
            value = spin;
        } else {
            m_fields.push_back(MakeField(label, name));
            // A plain field still has to be registered with Fields() so that typing in it reaches
            // the state and ShowField can refresh it.
            Fields().Add(m_fields.back(), label, binding);
            value = m_fields.back();
        }
        // Wide enough for six digits plus 40 pixels of margin.
        value->setFixedWidth(fontMetrics().horizontalAdvance("000000") + 40);
        auto* text = new QLineEdit(description, this);
        text->setObjectName(QString("description%1").arg(n));
        text->setAccessibleName(QString("Description of argument %1").arg(n));
        text->setReadOnly(true);
        text->setToolTip(description);
        // Cursor at 0, so a long description shows its start rather than its end.
        text->setCursorPosition(0);
        text->setMinimumWidth(text->fontMetrics().horizontalAdvance(description) + 16);
        m_descriptions.push_back(text);
        grid->addWidget(value, n - 1, 0);
        grid->addWidget(text, n - 1, 1);
    }

    m_locations = new QComboBox(this);
    m_locations->setObjectName("locationCodes");
    m_locations->setAccessibleName("Location code");
    // Without a location list the combo box stays empty and disabled.
    if (state.HasLocationList()) {
        for (int i = 0; i < int(quill::kTextureLocations.size()); ++i)
            m_locations->addItem(QString::fromStdString(quill::TextureLocationLine(i)));
    } else {
        m_locations->setEnabled(false);
    }
    // activated comes from user picks. m_showing also makes any call made while ShowLocation sets
    // the index do nothing.
    connect(m_locations, &QComboBox::activated, this, &CTextureMappingDialog::OnLocationChosen);
    // Placed in the location argument's row (rows count from 0, arguments from 1), in the column
    // after the descriptions.
    grid->addWidget(m_locations, TextureMappingState::kLocationArgument - 1, 2);

    m_chooseTexture = new QPushButton("ID", this);
    m_chooseTexture->setObjectName("chooseTexture");
    m_chooseTexture->setAccessibleName("ID");
    // With autoDefault off, Enter in a field does not press ID.
    m_chooseTexture->setAutoDefault(false);
    connect(m_chooseTexture, &QPushButton::clicked, this, &CTextureMappingDialog::OnChooseTexture);
    grid->addWidget(m_chooseTexture, TextureMappingState::kTextureIdArgument - 1, 2, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(ButtonRow());
    // The list follows argument 2 while it reads; otherwise it keeps the
    // last code that did.
    Fields().onChanged = [this] { ShowLocation(); };
    // Aligns the list with the state's starting location before the dialog is shown.
    ShowLocation();
}

void CTextureMappingDialog::ShowLocation() {
    // The flag is raised only for the setCurrentIndex call, so OnLocationChosen ignores it.
    m_showing = true;
    m_locations->setCurrentIndex(m_state.LocationPosition());
    m_showing = false;
}

// A pick from the list or the texture chooser sets its argument, whatever
// that field held; the other fields keep what was typed in them.
void CTextureMappingDialog::OnLocationChosen(int position) {
    if (m_showing) return;
    // The state writes the location argument; only that field, at index kLocationArgument-1, is
    // redrawn, and then the list is aligned with the state.
    m_state.ChooseLocation(position);
    Fields().ShowField(TextureMappingState::kLocationArgument - 1);
    ShowLocation();
}

void CTextureMappingDialog::OnChooseTexture() {
    // The chooser opens with the current texture id, under a context whose parent is this dialog.
    // If it returns nullopt, the argument is left as it was.
    const std::optional<uint16_t> chosen = quill::CTexturesDialog::Choose(
        m_context.From(this), uint16_t(m_state.Argument(TextureMappingState::kTextureIdArgument)));
    if (!chosen) return;
    m_state.SetTextureId(*chosen);
    // Only the texture id field is redrawn; the other fields keep what was typed in them.
    Fields().ShowField(TextureMappingState::kTextureIdArgument - 1);
}

quill::CommandEditorResult RunTextureMappingEditor(const quill::LaunchContext& context,
                                                   const quill::CommandRef& ref) {
    // Both launchers build the same dialog. They differ only in the state type, which sets the
    // title and the arguments.
    return RunCommandEditorDialog<CTextureMappingDialog, quill::TextureMappingEditorState>(context, ref);
}

quill::CommandEditorResult RunDefaultTextureEditor(const quill::LaunchContext& context,
                                                   const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CTextureMappingDialog, quill::DefaultTextureEditorState>(context, ref);
}
