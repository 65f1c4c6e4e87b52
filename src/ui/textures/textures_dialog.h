// The "Textures" dialog: every texture of the track's jam files by id and
// file, and the selected one enlarged in any of its four palettes or in its
// hardware form. Browse mode comes from Jam > "Texture Preview"; choose mode
// from the texture mapping editors' "ID" buttons, and hands back the id the
// user confirms. When the textures are not loaded yet, the dialog loads them
// first, file by file, with the title "Loading all jamfiles... please wait"
// and a progress bar, staying responsive meanwhile.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/textures/texture_list_state.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

namespace quill {

class CQuillandrixDoc;
class CTexturePreview;
class DocumentEditor;
struct LaunchContext;
class JamLoadJob;
class UserPrompts;

inline constexpr const char* kLoadingTexturesTitle = "Loading all jamfiles... please wait";

class CTexturesDialog : public QDialog {
    Q_OBJECT
public:
    // chooseId: choose mode with the id the command holds; nothing: browse
    // mode. The context's editor loads the textures.
    CTexturesDialog(const LaunchContext& context, std::optional<uint16_t> chooseId);
    ~CTexturesDialog() override;

    // Jam > "Texture Preview" (the main window's dialog launcher).
    static void Browse(const LaunchContext& context);
    // The texture chooser: the id of the texture the user confirmed with OK
    // and a row selected; nothing otherwise (the command keeps its id).
    static std::optional<uint16_t> Choose(const LaunchContext& context, uint16_t currentId);

    // Whether the textures are still being loaded (the list is empty then).
    bool Loading() const { return m_loading; }
    // The list's state, once the textures are there.
    const TextureListState* State() const { return m_state ? &*m_state : nullptr; }
    // What OK confirmed.
    std::optional<uint16_t> ChosenId() const { return m_chosen; }

    QTreeWidget* List() const { return m_list; }
    CTexturePreview* Preview() const { return m_preview; }
    QLineEdit* SizeField() const { return m_size; }
    QCheckBox* AutoZoomBox() const { return m_autoZoom; }
    QRadioButton* PaletteButton(int palette) const { return m_palettes[size_t(palette)]; }
    QRadioButton* SoftwareButton() const { return m_software; }
    QRadioButton* HardwareButton() const { return m_hardware; }
    QProgressBar* Progress() const { return m_progress; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    void LoadSomeFiles();
    void EndLoading();
    void Populate();
    void FillList();
    void PreviewSelected();
    void Redraw();
    void SetControlsEnabled(bool enabled);

    const CQuillandrixDoc& m_doc;
    DocumentEditor& m_editor;
    UserPrompts& m_prompts;
    std::optional<uint16_t> m_chooseId;
    std::optional<TextureListState> m_state;
    std::optional<uint16_t> m_chosen;
    std::unique_ptr<JamLoadJob> m_job;
    bool m_loading = false;
    bool m_filling = false;
    QImage m_texture;  // the selected texture, one pixel per texel

    QTreeWidget* m_list = nullptr;
    CTexturePreview* m_preview = nullptr;
    QLineEdit* m_size = nullptr;
    QCheckBox* m_autoZoom = nullptr;
    std::array<QRadioButton*, TextureListState::kPaletteCount> m_palettes{};
    QRadioButton* m_software = nullptr;
    QRadioButton* m_hardware = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_loadTimer = nullptr;
};

}  // namespace quill
