/*
 * Recognises the game's own circuits by a file's checksum word and fills its information entries
 * from a fixed table. FindStockTrack picks the row, and ApplyStockTrackInfo writes that row's
 * values, or placeholders when no row matches, followed by a common set of defaults.
 */
#include "core/document/stock_tracks.h"

#include <cstdio>
#include <cstring>

namespace quill {

const StockTrack kStockTracks[kStockTrackCount] = {
    {"Melbourne", "Australia", "58", 0xED4211DE},
    {"Interlagos", "Brazil", "72", 0x318873FA},
    {"Buenos Aires", "Argentina", "72", 0x3380CAF4},
    {"Imola", "San Marino", "62", 0xF1FEFAB1},
    {"Barcelona", "Spain", "65", 0x5911FB6C},
    {"Monte Carlo", "Monaco", "78", 0xE8F587B3},
    {"Montreal", "Canada", "69", 0x2AB15CC1},
    {"Magny Cours", "France", "71", 0xC3CA57B4},
    {"Silverstone", "United Kingdom", "70", 0x62D42A63},
    {"A1-ring", "Austria", "71", 0xB69DB076},
    {"Hockenheim", "Germany", "45", 0x35C0F73C},
    {"Hungaroring", "Hungary", "77", 0x56A03D48},
    {"Spa-Francochamps", "Belgium", "44", 0xFB04DAA1},
    {"Monza", "Italy", "53", 0xD3A03733},
    {"Nurburgring", "Germany", "67", 0x18EFD02A},
    {"Suzuka", "Japan", "51", 0xA402ACBF},
};

// Scanning to the end instead of returning at the first hit makes a duplicated checksum word
// resolve to the later row.
int FindStockTrack(uint32_t checksumWord) {
    int found = -1;
    for (int row = 0; row < kStockTrackCount; ++row)
        if (kStockTracks[row].checksumWord == checksumWord) found = row;
    return found;
}

void ApplyStockTrackInfo(InfoEntry* entries, int count, uint32_t checksumWord) {
    auto set = [&](const char* key, const char* value) {
        // Every entry with the key is written, not only the first; a key absent from the table is
        // skipped silently, and the loop never passes kMaxInfoEntries even if count is larger.
        for (int i = 0; i < count && i < kMaxInfoEntries; ++i) {
            if (std::strncmp(entries[i].key, key, kInfoTextSize) != 0) continue;
            // Clearing the whole value before the bounded copy keeps it zero-terminated even when
            // the new text fills kInfoTextSize - 1 characters.
            std::memset(entries[i].value, 0, kInfoTextSize);
            std::strncpy(entries[i].value, value, kInfoTextSize - 1);
        }
    };
    int row = FindStockTrack(checksumWord);
    if (row >= 0) {
        const StockTrack& t = kStockTracks[row];
        char slot[16];
        // The slot is the row's index as decimal text, so the first row gives "0" and the
        // sixteenth "15".
        std::snprintf(slot, sizeof slot, "%d", row);
        set("Name", t.circuit);
        set("Country", t.country);
        set("Created", "");
        set("Author", "Microprose");
        set("Year", "1998");
        set("Event", "Formula 1");
        set("Laps", t.laps);
        set("Slot", slot);
    } else {
        set("Name", "Unknown");
        set("Country", "Unknown");
        set("Laps", "100");
        set("Slot", "0");
    }
    set("Desc", "");
    set("Tyre", "25000");
    set("LapRecord", "None Entered");
    set("LapRecordQualify", "None Entered");
    set("Split1", "0x0");
    set("Split2", "0x0");
}

}  // namespace quill
