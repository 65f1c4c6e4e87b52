// What the "Magic data" dialog works on: a copy of the magic data block, its
// presence flag and the bumps, edited row by row, imported from a text file
// or removed, and stored back in one go.
#pragma once

#include <string>
#include <string_view>

#include "core/document/magic_data.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;

class MagicDialogState {
public:
    static MagicDialogState From(const CQuillandrixDoc& doc);

    // A track without magic data asks, on opening, whether to import it.
    bool NeedsImportQuestion() const { return !m_copy.hasMagicData; }
    static const char* ImportQuestion() { return "Do you want to add the magic data from text file?"; }

    // One row of the list: "Value", "T" and "Def".
    std::string ValueText(int row) const { return MagicValueText(m_copy.magic, row); }
    // A finished edit of a row's value cell; false (nothing changed) for an
    // empty text. The cell then shows ValueText(row).
    bool EditValue(int row, std::string_view text) { return SetMagicValueFromText(m_copy.magic, row, text); }

    // Reads a magic data text file into the copy (the whole block and the
    // bumps); the list must be filled again afterwards.
    Outcome Import(const std::string& path) { return ImportMagicFile(path, m_copy); }

    // "Remove" takes the bumps with the block: the file stores them only
    // behind it. The question says so.
    std::string RemoveQuestion() const;
    void Remove();

    const MagicDataCopy& Copy() const { return m_copy; }
    Outcome Apply(CQuillandrixDoc& doc) const;

private:
    MagicDataCopy m_copy;
};

}  // namespace quill
