// The magic data block as the dialog shows it: 91 rows (ten bytes, 33 words,
// four double words, 44 more words) with their kind and description, values
// read and stored cut to the row's width, and the ".md" text import.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/outcome.h"
#include "core/document/records.h"

namespace quill {

struct TrackData;

inline constexpr int kMagicRowCount = 91;

// "B", "W" or "DW".
const char* MagicRowKind(int row);
// The row's description ("" for rows without one and rows outside the table).
const char* MagicRowDescription(int row);

uint32_t MagicValue(const MagicData& magic, int row);
// Stores value cut to the row's width (a byte keeps the low 8 bits, a word
// the low 16, a double word the low 32). Rows outside the table are ignored.
void SetMagicValue(MagicData& magic, int row, int64_t value);
// The value as the dialog shows it ("%u").
std::string MagicValueText(const MagicData& magic, int row);
// The largest value a row holds: 255, 65535 or 4294967295 (0 outside the table).
uint32_t MagicRowMaximum(int row);
// An edited cell. An empty text changes nothing. An integer within the row's
// range (0 to MagicRowMaximum) is stored; anything else ("abc", "-5", 300 in
// a byte row) is refused with the standard message naming the range, and
// nothing changes.
struct MagicCellEdit {
    enum Kind { Stored, Empty, Refused } kind = Empty;
    std::string message;  // set when refused
};
MagicCellEdit SetMagicValueFromText(MagicData& magic, int row, std::string_view text);

// Leading signed decimal of a text after optional blanks, 0 when there are
// no digits. Kept modulo 2^64, so the low bits match the written number
// however long it is.
int64_t LeadingDecimal(std::string_view text);

// What the magic data dialog works on: the presence flag, the block and the
// bumps, copied from the document and stored back only on OK.
struct MagicDataCopy {
    int hasMagicData = 0;
    MagicData magic;
    uint8_t bumpCount = 0;
    Bump bumps[kMaxBumps];

    static MagicDataCopy From(const TrackData& track);
    void StoreInto(TrackData& track) const;
};

// Reads a magic data text: two heading lines, 91 value lines, three skipped
// lines, then one "position,value" bump line each. On success the copy gets
// the values and bumps and is marked as having magic data; on failure it is
// left as it was. The messages report skipped or dropped bump lines.
Outcome ReadMagicText(std::string_view text, MagicDataCopy& copy);
// The same from a file; "The file was not found" when it cannot be opened.
Outcome ImportMagicFile(const std::string& path, MagicDataCopy& copy);

}  // namespace quill
