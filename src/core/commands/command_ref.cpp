/*
 * Resolves a command reference to the record it names in the track or pit-lane sector list, or to
 * nullptr when the sector or place is out of range.
 */
#include "core/commands/command_ref.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"

namespace quill {

const TrackCommand* FindCommand(const TrackData& doc, const CommandRef& ref) {
    const bool pit = ref.list == SectorList::Pit;
    const TrackSector* sectors = pit ? doc.m_pitSectors : doc.m_trackSectors;
    // Stored counts are capped at the array capacities, so a count larger than the array never
    // leads to indexing past it.
    const int sectorCount = pit ? std::min<int>(doc.m_pitSectorCount, kMaxPitSectors)
                                : std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    if (ref.sector < 0 || ref.sector >= sectorCount) return nullptr;
    const TrackSector& sector = sectors[ref.sector];
    if (ref.command < 0 || ref.command >= std::min<int>(sector.commandCount, kMaxCommandsPerSector))
        return nullptr;
    return &sector.commands[ref.command];
}

TrackCommand* FindCommand(TrackData& track, const CommandRef& ref) {
    // The mutable overload reuses the const lookup; casting away const only restores what the
    // caller's non-const track already allows.
    return const_cast<TrackCommand*>(FindCommand(static_cast<const TrackData&>(track), ref));
}

}  // namespace quill
