/*
 * Inserts, removes, copies, cuts and pastes records in the track data's fixed-capacity arrays:
 * track and pit-lane sectors, CC-line sectors and bumps. ArrayOf picks the track or pit-lane array
 * with its count and capacity, and each operation hands these to the shared editing helpers
 * (InsertRecords, RemoveRecords, Holds). Copy reads the document and fills its one-record
 * clipboard with a kind tag. Paste inserts only when that tag matches, and Cut is a Copy followed
 * by a one-index delete.
 */
#include "core/document/editing_sectors.h"

#include "core/document/editing_array.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// A view onto one sector array: count is a reference to the track's own counter, so helpers that
// change the number of records update the track directly.
struct SectorArray {
    TrackSector* records;
    uint16_t& count;
    int capacity;
    editing::RecordNames names;
};

// Any value other than Pit selects the main track array, with its own capacity and the place name
// used in messages.
SectorArray ArrayOf(TrackData& track, SectorList list) {
    if (list == SectorList::Pit)
        return {track.m_pitSectors,
                track.m_pitSectorCount,
                kMaxPitSectors,
                {"sector", "sectors", "the pit lane"}};
    return {
        track.m_trackSectors, track.m_trackSectorCount, kMaxTrackSectors, {"sector", "sectors", "the track"}};
}

// Record names handed to InsertRecords for the CC-line and bump arrays; CC records are called
// sectors but are placed on "the CC line".
const editing::RecordNames kCcNames{"sector", "sectors", "the CC line"};
const editing::RecordNames kBumpNames{"bump", "bumps", "the track"};

// Only these four fields are set, so any other bytes of the reused slot stay as they were.
void InitSector(TrackSector& s) {
    s.length = 5;
    s.curvature = 0;
    s.height = 0;
    s.commandCount = 0;
}

void InitCcSector(CcLineSector& s) {
    s.length = 5;
    s.tightness = 0;
    s.sign1 = 0;
    s.radius1 = 0;
    s.sign2 = 0;
}

}  // namespace

Outcome InsertSectors(TrackData& track, SectorList list, int marked, int count, int after) {
    Outcome outcome;
    SectorArray a = ArrayOf(track, list);
    if (editing::InsertRecords(a.records, a.count, a.capacity, marked, count, after, a.names, outcome,
                               InitSector) < 0)
        return outcome;
    return outcome;
}

void DeleteSectors(TrackData& track, SectorList list, std::span<const int> indices) {
    SectorArray a = ArrayOf(track, list);
    editing::RemoveRecords(a.records, a.count, a.capacity, indices);
}

// The index must pass Holds against the chosen list's count and capacity before anything is
// stored.
bool CopySector(const CQuillandrixDoc& doc, SectorList list, int index) {
    const TrackSector* records = list == SectorList::Pit ? doc.m_pitSectors : doc.m_trackSectors;
    const uint16_t count = list == SectorList::Pit ? doc.m_pitSectorCount : doc.m_trackSectorCount;
    if (!editing::Holds(count, list == SectorList::Pit ? kMaxPitSectors : kMaxTrackSectors, index))
        return false;
    // The whole record is copied, including its commands and command count, so a later Paste
    // reproduces the sector together with its commands.
    doc.m_clipboardSector = records[index];
    doc.m_clipboardKind = kClipboardSector;
    return true;
}

bool CutSector(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int index) {
    // Copying first checks the index and captures the record before DeleteSectors shifts later
    // sectors down over it; an invalid index leaves the list untouched.
    if (!CopySector(doc, list, index)) return false;
    const int one[] = {index};
    DeleteSectors(track, list, one);
    return true;
}

Outcome PasteSectors(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int marked, int count,
                     int after) {
    Outcome outcome;
    // Any other clipboard kind, including empty or a copied command, returns a default Outcome
    // with nothing inserted.
    if (doc.m_clipboardKind == kClipboardSector) {
        SectorArray a = ArrayOf(track, list);
        const TrackSector& clip = doc.m_clipboardSector;
        editing::InsertRecords(a.records, a.count, a.capacity, marked, count, after, a.names, outcome,
                               [&clip](TrackSector& s) { s = clip; });
    }
    return outcome;
}

Outcome InsertCcSectors(TrackData& track, int marked, int count, int after) {
    Outcome outcome;
    if (editing::InsertRecords(track.m_ccSectors, track.m_ccSectorCount, kMaxCcSectors, marked, count, after,
                               kCcNames, outcome, InitCcSector) < 0)
        return outcome;
    return outcome;
}

void DeleteCcSectors(TrackData& track, std::span<const int> indices) {
    editing::RemoveRecords(track.m_ccSectors, track.m_ccSectorCount, kMaxCcSectors, indices);
}

bool CopyCcSector(const CQuillandrixDoc& doc, int index) {
    if (!editing::Holds(doc.m_ccSectorCount, kMaxCcSectors, index)) return false;
    doc.m_clipboardCcSector = doc.m_ccSectors[index];
    doc.m_clipboardKind = kClipboardCcSector;
    return true;
}

bool CutCcSector(TrackData& track, const CQuillandrixDoc& doc, int index) {
    if (!CopyCcSector(doc, index)) return false;
    const int one[] = {index};
    DeleteCcSectors(track, one);
    return true;
}

Outcome PasteCcSectors(TrackData& track, const CQuillandrixDoc& doc, int marked, int count, int after) {
    Outcome outcome;
    // Only a CC-line clipboard pastes here; a copied track or pit sector does not.
    if (doc.m_clipboardKind == kClipboardCcSector) {
        const CcLineSector& clip = doc.m_clipboardCcSector;
        editing::InsertRecords(track.m_ccSectors, track.m_ccSectorCount, kMaxCcSectors, marked, count, after,
                               kCcNames, outcome, [&clip](CcLineSector& s) { s = clip; });
    }
    return outcome;
}

// Bumps have no clipboard kind, so this array offers insert and delete only.
Outcome InsertBumps(TrackData& track, int marked, int count, int after) {
    Outcome outcome;
    if (editing::InsertRecords(track.m_bumps, track.m_bumpCount, kMaxBumps, marked, count, after, kBumpNames,
                               outcome, [](Bump& b) { b.value = 0; }) < 0)
        return outcome;
    return outcome;
}

void DeleteBumps(TrackData& track, std::span<const int> indices) {
    editing::RemoveRecords(track.m_bumps, track.m_bumpCount, kMaxBumps, indices);
}

}  // namespace quill
