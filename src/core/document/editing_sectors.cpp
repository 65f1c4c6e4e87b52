#include "core/document/editing_sectors.h"

#include "core/document/editing_array.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

struct SectorArray {
    TrackSector* records;
    uint16_t& count;
    int capacity;
    editing::RecordNames names;
};

SectorArray ArrayOf(CQuillandrixDoc& doc, SectorList list) {
    if (list == SectorList::Pit)
        return {
            doc.m_pitSectors, doc.m_pitSectorCount, kMaxPitSectors, {"sector", "sectors", "the pit lane"}};
    return {doc.m_trackSectors, doc.m_trackSectorCount, kMaxTrackSectors, {"sector", "sectors", "the track"}};
}

const editing::RecordNames kCcNames{"sector", "sectors", "the CC line"};
const editing::RecordNames kBumpNames{"bump", "bumps", "the track"};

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

Outcome InsertSectors(CQuillandrixDoc& doc, SectorList list, int marked, int count, int after) {
    Outcome outcome;
    SectorArray a = ArrayOf(doc, list);
    if (editing::InsertRecords(a.records, a.count, a.capacity, marked, count, after, a.names, outcome,
                               InitSector) < 0)
        return outcome;
    return outcome;
}

void DeleteSectors(CQuillandrixDoc& doc, SectorList list, std::span<const int> indices) {
    SectorArray a = ArrayOf(doc, list);
    editing::RemoveRecords(a.records, a.count, a.capacity, indices);
}

bool CopySector(CQuillandrixDoc& doc, SectorList list, int index) {
    SectorArray a = ArrayOf(doc, list);
    if (!editing::Holds(a.count, a.capacity, index)) return false;
    doc.m_clipboardSector = a.records[index];
    doc.m_clipboardKind = kClipboardSector;
    return true;
}

bool CutSector(CQuillandrixDoc& doc, SectorList list, int index) {
    if (!CopySector(doc, list, index)) return false;
    const int one[] = {index};
    DeleteSectors(doc, list, one);  // updates the views
    return true;
}

Outcome PasteSectors(CQuillandrixDoc& doc, SectorList list, int marked, int count, int after) {
    Outcome outcome;
    if (doc.m_clipboardKind == kClipboardSector) {
        SectorArray a = ArrayOf(doc, list);
        const TrackSector& clip = doc.m_clipboardSector;
        editing::InsertRecords(a.records, a.count, a.capacity, marked, count, after, a.names, outcome,
                               [&clip](TrackSector& s) { s = clip; });
    }
    return outcome;
}

Outcome InsertCcSectors(CQuillandrixDoc& doc, int marked, int count, int after) {
    Outcome outcome;
    if (editing::InsertRecords(doc.m_ccSectors, doc.m_ccSectorCount, kMaxCcSectors, marked, count, after,
                               kCcNames, outcome, InitCcSector) < 0)
        return outcome;
    return outcome;
}

void DeleteCcSectors(CQuillandrixDoc& doc, std::span<const int> indices) {
    editing::RemoveRecords(doc.m_ccSectors, doc.m_ccSectorCount, kMaxCcSectors, indices);
}

bool CopyCcSector(CQuillandrixDoc& doc, int index) {
    if (!editing::Holds(doc.m_ccSectorCount, kMaxCcSectors, index)) return false;
    doc.m_clipboardCcSector = doc.m_ccSectors[index];
    doc.m_clipboardKind = kClipboardCcSector;
    return true;
}

bool CutCcSector(CQuillandrixDoc& doc, int index) {
    if (!CopyCcSector(doc, index)) return false;
    const int one[] = {index};
    DeleteCcSectors(doc, one);
    return true;
}

Outcome PasteCcSectors(CQuillandrixDoc& doc, int marked, int count, int after) {
    Outcome outcome;
    if (doc.m_clipboardKind == kClipboardCcSector) {
        const CcLineSector& clip = doc.m_clipboardCcSector;
        editing::InsertRecords(doc.m_ccSectors, doc.m_ccSectorCount, kMaxCcSectors, marked, count, after,
                               kCcNames, outcome, [&clip](CcLineSector& s) { s = clip; });
    }
    return outcome;
}

Outcome InsertBumps(CQuillandrixDoc& doc, int marked, int count, int after) {
    Outcome outcome;
    if (editing::InsertRecords(doc.m_bumps, doc.m_bumpCount, kMaxBumps, marked, count, after, kBumpNames,
                               outcome, [](Bump& b) { b.value = 0; }) < 0)
        return outcome;
    return outcome;
}

void DeleteBumps(CQuillandrixDoc& doc, std::span<const int> indices) {
    editing::RemoveRecords(doc.m_bumps, doc.m_bumpCount, kMaxBumps, indices);
}

}  // namespace quill
