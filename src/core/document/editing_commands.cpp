/*
 * Inserts, deletes, swaps, copies, cuts and pastes commands inside one track or pit sector. Every
 * operation first finds the sector through SectorOf. An index past the sector count gives nullptr,
 * and the operation then does nothing. Insertion and removal use the shared array moves, which
 * keep commandCount within kMaxCommandsPerSector.
 */
#include "core/document/editing_commands.h"

#include "core/document/editing_array.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Fills the refusal as "Cannot insert 3 commands: a sector holds at most" and then the capacity.
const editing::RecordNames kCommandNames{"command", "commands", "a sector"};

// The sector the operation works in, or nullptr when the index names none.
template <typename Track>
auto SectorOf(Track& doc, SectorList list, int sector) -> decltype(&doc.m_trackSectors[0]) {
    // This is a template so that a const document yields a const sector and TrackData yields a
    // writable one. Only Pit selects the pit arrays; every other list falls through to the track
    // sectors.
    if (list == SectorList::Pit)
        return editing::Holds(doc.m_pitSectorCount, kMaxPitSectors, sector) ? &doc.m_pitSectors[sector]
                                                                            : nullptr;
    return editing::Holds(doc.m_trackSectorCount, kMaxTrackSectors, sector) ? &doc.m_trackSectors[sector]
                                                                            : nullptr;
}

void InitCommand(TrackCommand& c) {
    // A new command gets code 0x80 with its first argument 0; the rest of the slot keeps whatever
    // it held.
    c.code = 0x80;
    c.args[0] = 0;
}

}  // namespace

Outcome InsertCommands(TrackData& track, SectorList list, int sector, int marked, int count, int after) {
    Outcome outcome;
    // An unknown sector gives an Outcome without a failure.
    if (TrackSector* s = SectorOf(track, list, sector))
        editing::InsertRecords(s->commands, s->commandCount, kMaxCommandsPerSector, marked, count, after,
                               kCommandNames, outcome, InitCommand);
    return outcome;
}

void DeleteCommands(TrackData& track, SectorList list, int sector, std::span<const int> indices) {
    if (TrackSector* s = SectorOf(track, list, sector))
        editing::RemoveRecords(s->commands, s->commandCount, kMaxCommandsPerSector, indices);
}

void SwapCommands(TrackData& track, SectorList list, int sector, int from, int to) {
    TrackSector* s = SectorOf(track, list, sector);
    // When s is null the count is 0, so the bounds check returns before s is used.
    const int count = s ? std::min<int>(s->commandCount, kMaxCommandsPerSector) : 0;
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    std::swap(s->commands[from], s->commands[to]);
}

bool CopyCommand(const CQuillandrixDoc& doc, SectorList list, int sector, int index) {
    const TrackSector* s = SectorOf(doc, list, sector);
    if (!s || !editing::Holds(s->commandCount, kMaxCommandsPerSector, index)) return false;
    doc.m_clipboardCommand = s->commands[index];
    doc.m_clipboardKind = kClipboardCommand;
    return true;
}

bool CutCommand(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int sector, int index) {
    if (!CopyCommand(doc, list, sector, index)) return false;
    // Passes a single index as the span.
    const int one[] = {index};
    DeleteCommands(track, list, sector, one);
    return true;
}

Outcome PasteCommands(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int sector, int marked,
                      int count, int after) {
    Outcome outcome;
    TrackSector* s = SectorOf(track, list, sector);
    // With a clipboard of another kind, nothing is pasted and the Outcome carries no failure.
    // Otherwise each of the count new slots receives a copy of the clipboard command.
    if (s && doc.m_clipboardKind == kClipboardCommand) {
        const TrackCommand& clip = doc.m_clipboardCommand;
        editing::InsertRecords(s->commands, s->commandCount, kMaxCommandsPerSector, marked, count, after,
                               kCommandNames, outcome, [&clip](TrackCommand& c) { c = clip; });
    }
    return outcome;
}

}  // namespace quill
