/*
 * Moves the track information table into and out of the information dialog. From converts each
 * canonical value from Windows-1252 to UTF-8, turning "\r\n" into "\n" for Misc. It keeps both the
 * bytes as read and the text as shown. Apply validates first, then normalises the table and writes
 * each field. A field the user left unchanged gets back its opened bytes, so the file keeps the
 * exact form it had. Laps, slot and tyre are compared as numbers and keep their opened bytes when
 * the number is unchanged.
 */
#include "core/document/info_dialog_state.h"

#include <cstring>

#include "core/document/info_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/windows1252.h"

namespace quill {

namespace {

// kFields is indexed by int(InfoField), so its order must follow the enum, while key gives the
// entry the field is stored in.
struct FieldSpec {
    const char* label;
    int key;  // canonical index
};

const FieldSpec kFields[kInfoFieldCount] = {
    {"Name:", kInfoName},
    {"Country:", kInfoCountry},
    {"Author:", kInfoAuthor},
    {"Year:", kInfoYear},
    {"Event:", kInfoEvent},
    {"Misc:", kInfoDesc},
    {"Lap Record (Race):", kInfoLapRecord},
    {"Lap Record (Qualify):", kInfoLapRecordQualify},
    {"Split1:", kInfoSplit1},
    {"Split2:", kInfoSplit2},
};

// The multi-line "Misc:" keeps Windows line breaks in the file; the dialog
// shows plain "\n".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are found left to right and never overlap; bytes between matches are copied one at a
    // time.
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

std::string StoredBytes(const InfoDialogState& state, int field) {
    // A field whose text still equals what the dialog showed returns the opened bytes as they
    // were, so a lone line feed, or a byte the UTF-8 round trip would change, is stored as read.
    if (state.texts[field] == state.opened.texts[field]) return state.opened.bytes[field];
    std::string bytes = Windows1252FromUtf8(state.texts[field]);
    // Only the Misc field gets its "\n" widened back to "\r\n".
    return field == int(InfoField::Desc) ? Replace(bytes, "\n", "\r\n") : bytes;
}

std::string NumberBytes(int32_t value, int32_t opened, const std::string& openedBytes) {
    // Example: an opened "12 laps" is read as 12. If the value is still 12, "12 laps" is stored;
    // if it is 13, "13" is stored.
    return value == opened ? openedBytes : std::to_string(value);
}

// Cut to what an entry holds; a cut between CR and LF drops the CR as well,
// so that no lone CR is left at the end.
std::string CutToEntry(std::string bytes) {
    // At most kInfoTextSize - 1 bytes are kept, leaving room for the NUL that ends an entry.
    if (bytes.size() <= size_t(kInfoTextSize - 1)) return bytes;
    bytes.resize(kInfoTextSize - 1);
    if (bytes.back() == '\r') bytes.pop_back();
    return bytes;
}

void SetValue(InfoEntry& entry, int key, const std::string& bytes) {
    // Resetting the entry first zero-fills it, so the value ends with a NUL, since at most
    // kInfoTextSize - 1 bytes are copied.
    entry = InfoEntry{};
    std::strncpy(entry.key, kInfoKeys[key], kInfoTextSize - 1);
    std::memcpy(entry.value, bytes.data(), std::min<size_t>(bytes.size(), kInfoTextSize - 1));
}

}  // namespace

const char* InfoFieldLabel(InfoField field) {
    return kFields[int(field)].label;
}

int32_t InfoLeadingNumber(std::string_view text) {
    int64_t value = 0;
    // Digits are read only from the first byte on, so "12 laps" gives 12 and " 12" gives 0. The
    // 64-bit sum lets the INT32_MAX check catch a large number before it could wrap.
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return int32_t(value);
}

InfoDialogState InfoDialogState::From(const CQuillandrixDoc& doc) {
    InfoDialogState state;
    for (int f = 0; f < kInfoFieldCount; ++f) {
        state.opened.bytes[f] = doc.InfoValue(kFields[f].key);
        std::string text = Utf8FromWindows1252(state.opened.bytes[f]);
        state.texts[f] = f == int(InfoField::Desc) ? Replace(text, "\r\n", "\n") : text;
        // texts and opened.texts start equal; StoredBytes relies on this to tell that a field was
        // left untouched.
        state.opened.texts[f] = state.texts[f];
    }
    state.opened.lapsBytes = doc.InfoValue(kInfoLaps);
    state.opened.slotBytes = doc.InfoValue(kInfoSlot);
    state.opened.tyreBytes = doc.InfoValue(kInfoTyre);
    state.laps = state.opened.laps = InfoLeadingNumber(state.opened.lapsBytes);
    state.slot = state.opened.slot = InfoLeadingNumber(state.opened.slotBytes);
    state.tyre = state.opened.tyre = InfoLeadingNumber(state.opened.tyreBytes);
    state.editor = Utf8FromWindows1252(doc.InfoValue(kInfoCreated));
    state.length = Utf8FromWindows1252(doc.InfoValue(kInfoLengthMeters)) + " meters";
    return state;
}

bool InfoDialogState::Validate(Problem* problem) const {
    for (int f = 0; f < kInfoFieldCount; ++f) {
        const std::string& text = texts[f];
        std::string message;
        // Fields are checked in dialog order and the first failing one is reported. Within a field
        // the separator check comes first. The Windows-1252 round trip then catches characters
        // with no byte in that code page, because they do not come back equal.
        if (text.find_first_of("|#") != std::string::npos)
            message = std::string("The text of \"") + kFields[f].label +
                      "\" contains '|' or '#'. The track file separates its information entries with "
                      "these characters, so they cannot be part of a text.";
        else if (Utf8FromWindows1252(Windows1252FromUtf8(text)) != text)
            message = std::string("The text of \"") + kFields[f].label +
                      "\" contains characters that a track file cannot store (it holds Western European "
                      "characters only, code page Windows-1252).";
        if (message.empty()) continue;
        if (problem) *problem = {InfoField(f), message};
        return false;
    }
    return true;
}

Outcome InfoDialogState::Apply(TrackData& doc) const {
    Outcome outcome;
    Problem problem;
    // A state that fails validation returns before NormaliseInfoTable, so the table is left
    // exactly as it was.
    if (!Validate(&problem)) return outcome.Fail(problem.message);

    // Normalising keeps every value, "Created" and "LengthMeters" included;
    // on a table that was never filled it provides the fifteen entries.
    NormaliseInfoTable(doc.m_info, doc.m_infoCount);
    for (int f = 0; f < kInfoFieldCount; ++f) {
        const std::string bytes = StoredBytes(*this, f);
        // The warning is judged on the full bytes, before CutToEntry, which may also drop a
        // trailing CR.
        if (bytes.size() > size_t(kInfoTextSize - 1))
            outcome.Add(std::string("The text of \"") + kFields[f].label + "\" was cut to its first " +
                        std::to_string(kInfoTextSize - 1) + " characters, as much as an entry holds.");
        SetValue(doc.m_info[kFields[f].key], kFields[f].key, CutToEntry(bytes));
    }
    SetValue(doc.m_info[kInfoLaps], kInfoLaps, NumberBytes(laps, opened.laps, opened.lapsBytes));
    SetValue(doc.m_info[kInfoSlot], kInfoSlot, NumberBytes(slot, opened.slot, opened.slotBytes));
    SetValue(doc.m_info[kInfoTyre], kInfoTyre, NumberBytes(tyre, opened.tyre, opened.tyreBytes));
    return outcome;
}

}  // namespace quill
