// What the "Textures" dialog works on: which table the list shows (software
// or hardware form), its rows in id order, the selected row, the palette and
// "AutoZoom", and in choose mode the id it hands back. The textures come
// from the document's texture cache, loaded before the state is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/textures/texture_decoder.h"

namespace quill {

class CQuillandrixDoc;

class TextureListState {
public:
    static constexpr int kPaletteCount = 4;

    // Browse mode without an id; choose mode with the id the command holds,
    // whose last row (the texture loaded last among equal ids) is selected.
    TextureListState(const CQuillandrixDoc& doc, std::optional<uint16_t> chooseId);

    bool ChooseMode() const { return m_chooseMode; }

    // The rows of the table the list shows, in id order.
    TextureForm Form() const { return m_form; }
    int RowCount() const;
    uint16_t RowId(int row) const;
    // The relative path (software) or hardware path of the row's file.
    std::string RowFile(int row) const;

    // Shows the other table (the "Jam type" buttons): the last row with the
    // id selected so far is selected in the new table, else none.
    void SetForm(TextureForm form);

    int SelectedRow() const { return m_selected; }
    // A row of the list, or -1 for none (a row outside the list selects none).
    void Select(int row);
    // The row the list must bring into view after it was filled; -1: none.
    int RowToShow() const { return m_rowToShow; }

    int Palette() const { return m_palette; }
    // Remap table 0 to 3; other values are ignored.
    void SetPalette(int palette);
    bool AutoZoom() const { return m_autoZoom; }
    void SetAutoZoom(bool on) { m_autoZoom = on; }

    // The selected texture decoded as the preview shows it: with the
    // palette for the software form. Decodes nothing when no row is selected.
    DecodedTexture DecodeSelected() const;
    // The scale of the preview for a texture in an area, by "AutoZoom".
    int Zoom(int areaWidth, int areaHeight, int textureWidth, int textureHeight) const;

    // The id OK hands back: the selected row's, nothing when no row is
    // selected (the command then keeps its id).
    std::optional<uint16_t> Confirmed() const;

private:
    int LastRowWithId(int id) const;

    const CQuillandrixDoc& m_doc;
    bool m_chooseMode;
    TextureForm m_form = TextureForm::Software;
    int m_selected = -1;
    int m_rowToShow = -1;
    int m_palette = 0;
    bool m_autoZoom = true;
};

// The preview's scale: 1 without "AutoZoom"; with it the largest whole
// factor at which the texture fits the area, at least 1. A texture with no
// width or height is drawn at 1 (there is nothing to fit).
int TextureZoom(bool autoZoom, int areaWidth, int areaHeight, int textureWidth, int textureHeight);

}  // namespace quill
