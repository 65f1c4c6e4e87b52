/*
 * Maps the rows of the magic data table onto the four arrays of MagicData: bytes, words, double
 * words and more words. It also gives each row a kind, a description, a maximum and a text form.
 * Each row accessor first checks the row with InTable and gives "", 0 or no change for a row
 * outside the table. The same row boundaries pick the array and index for every accessor.
 * MagicDataCopy takes the magic data and bumps out of a track and puts them back as one unit.
 */
#include "core/document/magic_data.h"

#include <algorithm>
#include <iterator>

#include "core/document/quillandrix_doc.h"
#include "core/document/value_text.h"

namespace quill {

namespace {

// Rows 0..9 are bytes, 10..42 words, 43..46 double words, 47..90 more words.
constexpr int kFirstWordRow = 10;
// Rows 43 to 46 are the double words; from row 47 on, rows are words again, so row 47 is
// moreWords[0].
constexpr int kFirstLongRow = 43;
constexpr int kFirstMoreWordRow = 47;

// Indexed by row; an empty string marks a row that has no description.
const char* const kDescriptions[kMagicRowCount] = {
    "fw",
    "rw",
    "1st",
    "2nd",
    "3rd",
    "4th",
    "5th",
    "6th",
    "hard tyre",
    "soft tyre",
    // 10
    ">= 50 tyretype 1 else 0",
    "unused",
    "unused",
    "unused",
    "unused",
    "track grip",
    "unused",
    "unused",
    "related to next value below",
    "ride height",
    // 20
    "air resistance?",
    "fuel???",
    "subtracted from diff between field_e2 of 2 cars and then compared to speed of first car",
    "tyre wear",
    "added to car.field_108. related to cc grip factor",
    "grip???",
    "cc power factor (ace)",
    "cc grip factor (ace)",
    "cc power factor (semi-pro)",
    "cc grip factor (semi-pro)",
    // 30
    "cc power factor (rookie)",
    "cc grip factor (rookie)",
    "cc random perf range min",
    "cc random perf range max",
    "some chance. same chance multiplied with race perc.",
    "segment count, range 1 to 256",
    "sectors to pit in 1",
    "sectors to pit in 2",
    "pre pit speed limit",
    "fuel consumption 1",
    // 40
    "fuel consumption 2",
    "cc shuffler???",
    "a segment nr before which flag 0x80 in car.flags_ce is not cleared",
    "timing factor? (dword!)",
    "timing factor finetune? (dword!)",
    "helps decide if a tyre set needs changing? (dword!)",
    "same as above (dword!)",
    "rain chance",
    "segment nr (start of some range)",
    "segment nr (end of some range)",
    // 50
    "another perf factor",
    "",
    "",
    "pitstop group 1 %",
    "stop 1",
    "pit window 1",
    "",
    "",
    "",
    "",
    // 60
    "",
    "pitstop group 2 %",
    "stop 1",
    "pit window 1",
    "stop 2",
    "pit window 2",
    "",
    "",
    "",
    "pitstop group 3 %",
    // 70
    "stop 1",
    "pit window 1",
    "stop 2",
    "pit window 2",
    "stop 3",
    "pit window 3",
    "",
    "failure chance : suspension",
    "failure chance : loosewheel",
    "failure chance : puncture",
    // 80
    "failure chance : engine",
    "failure chance : transmission",
    "failure chance : oilleak/waterleak",
    "failure chance : throttle/brake",
    "failure chance : electrics",
    "unused",
    "unused",
    "unused",
    "unused",
    "bump factor",
    // 90
    "bump shift",
};

bool InTable(int row) {
    return row >= 0 && row < kMagicRowCount;
}

}  // namespace

const char* MagicRowKind(int row) {
    if (!InTable(row)) return "";
    if (row < kFirstWordRow) return "B";
    if (row >= kFirstLongRow && row < kFirstMoreWordRow) return "DW";
    return "W";
}

const char* MagicRowDescription(int row) {
    return InTable(row) ? kDescriptions[row] : "";
}

// Example: row 12 reads words[2], row 44 reads longs[1] and row 50 reads moreWords[3].
uint32_t MagicValue(const MagicData& magic, int row) {
    if (!InTable(row)) return 0;
    if (row < kFirstWordRow) return magic.bytes[row];
    if (row < kFirstLongRow) return magic.words[row - kFirstWordRow];
    if (row < kFirstMoreWordRow) return magic.longs[row - kFirstLongRow];
    return magic.moreWords[row - kFirstMoreWordRow];
}

// The value is converted to the row's unsigned width without a check, so only its low bits are
// kept. SetMagicValueFromText bounds the value before calling this.
void SetMagicValue(MagicData& magic, int row, int64_t value) {
    if (!InTable(row)) return;
    if (row < kFirstWordRow)
        magic.bytes[row] = uint8_t(value);
    else if (row < kFirstLongRow)
        magic.words[row - kFirstWordRow] = uint16_t(value);
    else if (row < kFirstMoreWordRow)
        magic.longs[row - kFirstLongRow] = uint32_t(value);
    else
        magic.moreWords[row - kFirstMoreWordRow] = uint16_t(value);
}

std::string MagicValueText(const MagicData& magic, int row) {
    return std::to_string(MagicValue(magic, row));
}

uint32_t MagicRowMaximum(int row) {
    if (!InTable(row)) return 0;
    if (row < kFirstWordRow) return UINT8_MAX;
    if (row >= kFirstLongRow && row < kFirstMoreWordRow) return UINT32_MAX;
    return UINT16_MAX;
}

MagicCellEdit SetMagicValueFromText(MagicData& magic, int row, std::string_view text) {
    // Empty text is neither stored nor refused: the default MagicCellEdit is returned.
    if (text.empty() || !InTable(row)) return {};
    // The accepted range is 0 to the row's maximum; a result that has no value is refused with its
    // message.
    const IntegerField typed = ReadIntegerField(text, 0, MagicRowMaximum(row));
    if (!typed.value) return {MagicCellEdit::Refused, typed.message};
    SetMagicValue(magic, row, *typed.value);
    return {MagicCellEdit::Stored, {}};
}

int64_t LeadingDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint64_t value = 0;  // unsigned: wraps modulo 2^64 instead of overflowing
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + uint64_t(text[i] - '0');
    // Negation is done in unsigned arithmetic. Example: "-5" gives value 5, 0 - 5 wraps to 2^64 -
    // 5, and the conversion gives -5.
    return int64_t(negative ? 0 - value : value);
}

MagicDataCopy MagicDataCopy::From(const TrackData& track) {
    MagicDataCopy copy;
    copy.hasMagicData = track.m_hasMagicData;
    copy.magic = track.m_magic;
    copy.bumpCount = track.m_bumpCount;
    // The whole bump array is copied, not only bumpCount entries, so StoreInto puts back every
    // slot.
    std::copy(std::begin(track.m_bumps), std::end(track.m_bumps), copy.bumps);
    return copy;
}

void MagicDataCopy::StoreInto(TrackData& track) const {
    track.m_hasMagicData = hasMagicData;
    track.m_magic = magic;
    track.m_bumpCount = bumpCount;
    std::copy(std::begin(bumps), std::end(bumps), track.m_bumps);
}

}  // namespace quill
