// What the jam name dialog works on: the relative path of one of the track's
// jam slots, as the user edits it (UTF-8), and the step that stores it. The
// navigator's "Jamfile" list shows the five fixed files first (rows 0..4),
// then the track's slots, so row r from 5 on stands for slot r - 5.
#pragma once

#include <optional>
#include <string>

#include "core/document/edit_path.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

inline constexpr const char* kJamNamePrompt = "Jam file name";
inline constexpr int kFixedJamRows = 5;
// A slot holds 199 characters and the terminating NUL; what follows is the
// hardware path, which a longer name would run into.
inline constexpr int kMaxJamNameLength = 199;

class JamNameState {
public:
    // The track slot behind a row of the navigator's "Jamfile" list; nothing
    // for a fixed file's row, no row (-1) or a row past the list. Only such a
    // slot can be renamed.
    static std::optional<int> SlotOfRow(const TrackData& track, int row);

    // Loads the slot's path; false when the slot is not one of the track's.
    bool Load(const CQuillandrixDoc& doc, int slot);

    int Slot() const { return m_slot; }
    const std::string& Text() const { return m_text; }
    void SetText(std::string utf8) { m_text = std::move(utf8); }

    // Why the text cannot be stored, or nothing: longer than a slot holds,
    // or characters a track file cannot store (it is Windows-1252).
    std::optional<std::string> Refusal() const;

    // The OK step, "Rename Jamfile": the slot's path becomes the text (the
    // rest of its 200 bytes cleared), and the textures are read again on
    // next use. A refused text or a slot that has gone stores nothing and
    // fails with the message.
    PendingEdit MakeEdit() const;

private:
    int m_slot = -1;
    std::string m_text;
};

}  // namespace quill
