// Reading the text form of the track information table: '#', a tag, then
// '|' key '|' value pairs, then '|' '#'. The track file carries it after the
// jam names; a companion ".inf" file beside the track may carry it too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/document/records.h"

namespace quill {

struct InfoParseResult {
    size_t end = 0;    // position after the last byte read
    int count = 0;     // entries stored, at most kMaxInfoEntries
    int dropped = 0;   // entries after the 30th: read over, not kept
    int textsCut = 0;  // keys or values of 200 characters or more, cut to 199
};

// Companion file: a leading '#' and everything up to the first '|' is the
// tag; without the '#' the pairs start at the first byte.
InfoParseResult ParseCompanionInfo(const uint8_t* data, size_t size, InfoEntry* entries);

// Track file: the byte at pos must be '#' (else the table is empty and one
// byte was read); nothing at or after limit is read.
InfoParseResult ParseTrackInfoText(const uint8_t* data, size_t limit, size_t pos, InfoEntry* entries);

// The canonical fifteen keys in order: unknown keys are dropped, missing
// ones get empty values, the last of several entries with one key wins.
void NormaliseInfoTable(InfoEntry* entries, uint16_t& count);

}  // namespace quill
