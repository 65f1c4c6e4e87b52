// The texture mapping editors: "Map jip/jam into track surface" (0xE8)
// titled "Texture mapping" for 0xE9 and "Map Jip/Jam onto track surface" for
// and "Default texture" (0xC8). One row per argument: its
// value, its name from the command catalogue, the location-code list beside
// argument 2 and the "ID" button beside argument 4, which picks the texture
// in the "Textures" list.
#pragma once

#include <QString>
#include <vector>

#include "core/commands/texture_mapping_state.h"
#include "ui/commands/command_editor_dialog.h"

class QComboBox;

class CTextureMappingDialog : public CCommandEditorDialog {
    Q_OBJECT
public:
    // The context's document and editor serve the texture chooser.
    CTextureMappingDialog(const quill::LaunchContext& context, quill::TextureMappingState& state);

    // Argument n's value field (n from 1).
    QLineEdit* ArgumentField(int n) const { return m_fields[size_t(n - 1)]; }
    QLineEdit* DescriptionField(int n) const { return m_descriptions[size_t(n - 1)]; }
    QComboBox* LocationList() const { return m_locations; }
    QPushButton* TextureButton() const { return m_chooseTexture; }

private:
    void ShowLocation();
    void OnLocationChosen(int position);
    void OnChooseTexture();

    quill::LaunchContext m_context;
    quill::TextureMappingState& m_state;
    std::vector<QLineEdit*> m_fields;
    std::vector<QLineEdit*> m_descriptions;
    QComboBox* m_locations = nullptr;
    QPushButton* m_chooseTexture = nullptr;
    bool m_showing = false;
};

// The launchers the command editor registry runs: 0xE8 and 0xE9, and 0xC8.
quill::CommandEditorResult RunTextureMappingEditor(const quill::LaunchContext& context,
                                                   const quill::CommandRef& ref);
quill::CommandEditorResult RunDefaultTextureEditor(const quill::LaunchContext& context,
                                                   const quill::CommandRef& ref);
