// What the "Magic data" dialog works on: a copy of the magic data block, its
// presence flag and the bumps, edited row by row, imported from a text file
// or removed, and stored back in one go.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/document/magic_data.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

class MagicDialogState {
public:
    static MagicDialogState From(const CQuillandrixDoc& doc);

    // A track without magic data asks, on opening, whether to import it.
    bool NeedsImportQuestion() const { return !m_copy.hasMagicData; }
    static const char* ImportQuestion() { return "Do you want to add the magic data from text file?"; }

    // One row of the list: "Value", "T" and "Def".
    std::string ValueText(int row) const { return MagicValueText(m_copy.magic, row); }
    // A finished edit of a row's value cell. A value within the row's range
    // is stored (the cell may show ValueText(row)); an empty text changes
    // nothing (the cell shows ValueText(row) again). Anything else is refused:
    // the cell keeps what was typed, and the row stays a problem until it is
    // typed again, so that OK can name it.
    MagicCellEdit EditValue(int row, std::string_view text);
    // The first refused row (-1 when none) and its message.
    int FirstProblemRow() const;
    std::string ProblemMessage(int row) const;

    // Only a track with magic data has values to edit: without it, typed
    // values would be dropped on saving.
    bool CanEditValues() const { return m_copy.hasMagicData != 0; }

    // Reads a magic data text file into the copy (the whole block and the
    // bumps, replacing whatever was typed); the list must be filled again
    // afterwards.
    Outcome Import(const std::string& path);

    // "Remove" takes the bumps with the block: the file stores them only
    // behind it. The question says so.
    std::string RemoveQuestion() const;
    void Remove();

    const MagicDataCopy& Copy() const { return m_copy; }
    // Stores the copy; refused while a row holds a refused text.
    Outcome Apply(TrackData& track) const;

private:
    MagicDataCopy m_copy;
    std::map<int, std::string> m_problems;  // refused row -> its message
};

}  // namespace quill
