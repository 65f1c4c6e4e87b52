/*
 * Lists the codes that may be removed, counts commands per code in one sector list, and removes
 * every command of the chosen codes by calling DeleteCommands one index at a time, sector by
 * sector, the track list before the pit list.
 */
#include "core/commands/command_removal.h"

#include <algorithm>
#include <array>

#include "core/commands/command_catalogue.h"
#include "core/document/editing_commands.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

std::vector<uint8_t> RemovableCommandCodes(const CommandCatalogue& catalogue) {
    std::vector<uint8_t> codes;
    // Codes 0xEF..0xFF are never offered whatever the table says, and a code whose argument count
    // is 0 is skipped too.
    for (int code = 0x80; code <= 0xEE; ++code)
        if (catalogue.ArgumentCount(uint8_t(code)) != 0) codes.push_back(uint8_t(code));
    return codes;
}

namespace {

// Counts are trusted only up to their capacities.
int SectorCount(const TrackData& doc, SectorList list) {
    return list == SectorList::Pit ? std::min<int>(doc.m_pitSectorCount, kMaxPitSectors)
                                   : std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
}

}  // namespace

CommandCodeCounts CountCommandCodes(const TrackData& doc, SectorList list) {
    // counts starts all zero; each command's code indexes it directly, since a uint8_t code always
    // fits the 256 slots.
    CommandCodeCounts counts{};
    const TrackSector* sectors = list == SectorList::Pit ? doc.m_pitSectors : doc.m_trackSectors;
    for (int s = 0; s < SectorCount(doc, list); ++s)
        for (int c = 0; c < std::min<int>(sectors[s].commandCount, kMaxCommandsPerSector); ++c)
            ++counts[sectors[s].commands[c].code];
    return counts;
}

int RemoveCommandsFromList(TrackData& doc, SectorList list, std::span<const uint8_t> codes) {
    // A 256-entry flag table makes each membership test a lookup; a code repeated in codes just
    // sets the same flag again.
    std::array<bool, 256> chosen{};
    for (uint8_t code : codes) chosen[code] = true;
    TrackSector* sectors = list == SectorList::Pit ? doc.m_pitSectors : doc.m_trackSectors;
    const int sectorCount = SectorCount(doc, list);
    int removed = 0;
    for (int s = 0; s < sectorCount; ++s) {
        int j = 0;
        // The bound is re-read on every pass because DeleteCommands shrinks commandCount, and j
        // stays put after a removal. E.g. chosen codes at places 2 and 3: removing 2 moves the old
        // 3 into place 2, which is tested next and removed too.
        while (j < std::min<int>(sectors[s].commandCount, kMaxCommandsPerSector)) {
            if (!chosen[sectors[s].commands[j].code]) {
                ++j;
                continue;
            }
            const int one[] = {j};
            DeleteCommands(doc, list, s, one);  // the next command moves into place j
            ++removed;
        }
    }
    return removed;
}

int RemoveCommandsFromLists(TrackData& doc, std::span<const uint8_t> codes, bool fromTrack, bool fromPit) {
    int removed = 0;
    if (fromTrack) removed += RemoveCommandsFromList(doc, SectorList::Track, codes);
    // With both flags false nothing is touched and 0 is returned.
    if (fromPit) removed += RemoveCommandsFromList(doc, SectorList::Pit, codes);
    return removed;
}

}  // namespace quill
