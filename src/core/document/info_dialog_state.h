// What the "GP3Info" dialog works on: the circuit's information texts as the
// user sees them (UTF-8), the three numbers, and the two display-only values.
// Stored back in canonical order on OK; "Created" and "LengthMeters" are
// never written by the dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

// The edit fields of the dialog, each backed by one canonical key.
enum class InfoField {
    Name,
    Country,
    Author,
    Year,
    Event,
    Desc,
    LapRecord,
    LapRecordQualify,
    Split1,
    Split2,
};
inline constexpr int kInfoFieldCount = 10;

// The dialog's label of a field ("Name:", "Misc:", ...).
const char* InfoFieldLabel(InfoField field);

// The number a text starts with: its leading decimal digits, 0 when there
// are none. A number too large for the dialog's field (above 2147483647)
// gives 2147483647.
int32_t InfoLeadingNumber(std::string_view text);

struct InfoDialogState {
    std::string texts[kInfoFieldCount];  // UTF-8; line breaks of "Misc:" are "\n"
    int32_t laps = 0;
    int32_t slot = 0;
    int32_t tyre = 0;
    std::string editor;  // "Created", shown only
    std::string length;  // "<LengthMeters> meters", shown only

    // What the table held when the dialog opened, and what the fields then
    // showed: a field the user leaves as it was shown is stored back byte for
    // byte (an empty "Tyre" stays empty, "12 laps" stays "12 laps", a lone
    // line feed in "Misc:" stays lone).
    struct Opened {
        std::string bytes[kInfoFieldCount];
        std::string texts[kInfoFieldCount];
        std::string lapsBytes, slotBytes, tyreBytes;
        int32_t laps = 0, slot = 0, tyre = 0;
    };
    Opened opened;

    static InfoDialogState From(const CQuillandrixDoc& doc);

    std::string& Text(InfoField field) { return texts[int(field)]; }
    const std::string& Text(InfoField field) const { return texts[int(field)]; }

    // The texts a track file cannot hold are refused: a '|' or '#' would
    // split the stored table, and characters outside Windows-1252 have no
    // byte. Fails with the message and names the field to put right.
    struct Problem {
        InfoField field;
        std::string message;
    };
    bool Validate(Problem* problem = nullptr) const;

    // Writes the fifteen entries in canonical order; a table that was never
    // normalised (a new document) is normalised first, so that every value
    // is stored. Fields left as they opened keep their stored bytes; changed
    // values are cut at the 199 bytes an entry holds (the outcome says so),
    // never between the two bytes of a line break. A state that does not
    // validate stores nothing and fails.
    Outcome Apply(TrackData& track) const;
};

}  // namespace quill
