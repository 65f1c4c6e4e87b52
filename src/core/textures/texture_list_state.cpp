/*
 * Holds the Textures dialog's state over the document's texture catalogue and forwards each row
 * lookup to the table of the current form. Rows are positions in id order, so RowId and RowFile go
 * through Software(i) or Hardware(i), and LastRowWithId finds the last row with an id. A change of
 * form carries the selection over by id, not by row. DecodeSelected and Confirmed read the
 * selection, and -1 decodes and confirms nothing.
 */
#include "core/textures/texture_list_state.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/textures/jam_slots.h"

namespace quill {

// The form is still software here, so the chosen id is looked up in the software table; an id that
// is not there leaves -1 selected and no row to show.
TextureListState::TextureListState(const CQuillandrixDoc& doc, std::optional<uint16_t> chooseId)
    : m_doc(doc), m_chooseMode(chooseId.has_value()) {
    if (chooseId) {
        m_selected = LastRowWithId(*chooseId);
        m_rowToShow = m_selected;
    }
}

int TextureListState::RowCount() const {
    return m_form == TextureForm::Hardware ? m_doc.m_textures.HardwareCount()
                                           : m_doc.m_textures.SoftwareCount();
}

uint16_t TextureListState::RowId(int row) const {
    return m_form == TextureForm::Hardware ? m_doc.m_textures.Hardware(row).id
                                           : m_doc.m_textures.Software(row).id;
}

std::string TextureListState::RowFile(int row) const {
    if (m_form == TextureForm::Hardware)
        return JamHardwarePath(m_doc, m_doc.m_textures.Hardware(row).fileIndex);
    return JamRelativePath(m_doc, m_doc.m_textures.Software(row).fileIndex);
}

int TextureListState::LastRowWithId(int id) const {
    return m_form == TextureForm::Hardware ? m_doc.m_textures.LastHardwareWithId(id)
                                           : m_doc.m_textures.LastSoftwareWithId(id);
}

void TextureListState::SetForm(TextureForm form) {
    // The id is read before m_form changes, because RowId reads the current table; software row 4
    // with id 120 becomes the last hardware row with id 120, or -1.
    const int id = m_selected >= 0 ? RowId(m_selected) : -1;
    m_form = form;
    m_selected = id >= 0 ? LastRowWithId(id) : -1;
    m_rowToShow = m_selected;
}

void TextureListState::Select(int row) {
    // Any row outside 0 to RowCount()-1, -1 included, becomes -1.
    m_selected = row >= 0 && row < RowCount() ? row : -1;
}

void TextureListState::SetPalette(int palette) {
    // An out-of-range palette keeps the previous one.
    if (palette >= 0 && palette < kPaletteCount) m_palette = palette;
}

DecodedTexture TextureListState::DecodeSelected() const {
    return DecodeListedTexture(m_doc, m_form, m_selected, m_palette);
}

int TextureListState::Zoom(int areaWidth, int areaHeight, int textureWidth, int textureHeight) const {
    return TextureZoom(m_autoZoom, areaWidth, areaHeight, textureWidth, textureHeight);
}

std::optional<uint16_t> TextureListState::Confirmed() const {
    if (m_selected < 0) return std::nullopt;
    return RowId(m_selected);
}

int TextureZoom(bool autoZoom, int areaWidth, int areaHeight, int textureWidth, int textureHeight) {
    if (!autoZoom || textureWidth <= 0 || textureHeight <= 0) return 1;
    // Area 500x300 and texture 64x128 give min(300/128=2, 500/64=7) = 2; an area smaller than the
    // texture gives 0, raised to 1.
    return std::max(1, std::min(areaHeight / textureHeight, areaWidth / textureWidth));
}

}  // namespace quill
