/*
 * Holds one track slot number and its name as edited UTF-8. Load fills both from the document,
 * Refusal checks that the text survives conversion to Windows-1252 and fits a slot, and MakeEdit
 * captures the slot, the verdict and the converted bytes in a closure that writes the name when
 * the edit is applied.
 */
#include "core/textures/jam_name_state.h"

#include <algorithm>
#include <cstring>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/windows1252.h"
#include "core/textures/jam_slots.h"

namespace quill {

std::optional<int> JamNameState::SlotOfRow(const TrackData& track, int row) {
    // Row 5 gives slot 0; rows 0..4 come out negative and are rejected.
    const int slot = row - kFixedJamRows;
    if (slot < 0 || slot >= std::clamp<int>(track.m_jamCount, 0, kMaxJamFiles)) return std::nullopt;
    return slot;
}

bool JamNameState::Load(const CQuillandrixDoc& doc, int slot) {
    // The slot is turned back into a row so the one range check serves both.
    if (!SlotOfRow(doc, slot + kFixedJamRows)) return false;
    m_slot = slot;
    m_text = Utf8FromWindows1252(JamRelativePath(doc, slot));
    return true;
}

std::optional<std::string> JamNameState::Refusal() const {
    const std::string bytes = Windows1252FromUtf8(m_text);
    // A round trip that changes the text means some character has no Windows-1252 byte. A NUL
    // would cut the stored name short.
    if (Utf8FromWindows1252(bytes) != m_text || bytes.find('\0') != std::string::npos)
        return std::string(
            "The jam file name contains characters that a track file cannot store (it holds Western "
            "European characters only, code page Windows-1252).");
    // The length is counted in converted bytes, one per character.
    if (bytes.size() > size_t(kMaxJamNameLength))
        return "A jam file name holds at most " + std::to_string(kMaxJamNameLength) +
               " characters; this one has " + std::to_string(bytes.size()) + ".";
    return std::nullopt;
}

PendingEdit JamNameState::MakeEdit() const {
    const int slot = m_slot;
    // The verdict and the bytes are fixed now, so a later SetText does not change an edit already
    // made.
    const std::optional<std::string> refusal = Refusal();
    const std::string bytes = Windows1252FromUtf8(m_text);
    return PendingEdit{"Rename Jamfile", EditFocus{kCategoryJamfile, slot + kFixedJamRows, -1},
                       [slot, refusal, bytes](TrackData& doc) {
                           Outcome outcome;
                           if (refusal) return outcome.Fail(*refusal);
                           // The slot is checked again when the edit is applied, since m_jamCount
                           // may have shrunk meanwhile.
                           if (!SlotOfRow(doc, slot + kFixedJamRows))
                               return outcome.Fail("The jam file no longer exists.");
                           char* text = doc.m_jamFiles[slot];
                           // Only the 200 name bytes are cleared; the hardware path and results
                           // are left alone.
                           std::memset(text, 0, kJamNameTextSize);
                           std::memcpy(text, bytes.data(), bytes.size());
                           return outcome;
                       }};
}

}  // namespace quill
