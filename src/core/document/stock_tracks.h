// The game's sixteen own circuits. Their files carry no information text;
// the reader recognises them by the checksum word the file ends with and
// fills the information table from this table.
#pragma once

#include <cstdint>

#include "core/document/records.h"

namespace quill {

struct StockTrack {
    const char* circuit;    // at most 16 characters
    const char* country;    // at most 14
    const char* laps;       // at most 2
    uint32_t checksumWord;  // the final checksum field of the game's file
};

inline constexpr int kStockTrackCount = 16;
extern const StockTrack kStockTracks[kStockTrackCount];

// The row whose checksum word matches (the last one, should several), or -1.
int FindStockTrack(uint32_t checksumWord);

// Writes the stock values into the entries with the matching keys (the
// table is normalised, so each key is there once). Without a matching row,
// "Name" and "Country" become "Unknown" and "Created", "Author", "Year" and
// "Event" keep their values.
void ApplyStockTrackInfo(InfoEntry* entries, int count, uint32_t checksumWord);

}  // namespace quill
