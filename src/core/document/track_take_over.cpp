/*
 * Copies one TrackData over another member by member, so that a track read into a separate record
 * can replace the open document's data. Scalars and small structs are assigned, and fixed byte
 * arrays are copied whole. Every counted array goes only as far as its count, capped at its
 * capacity: the jam slots, sectors, cameras, shapes, setups and bumps. CopySectors and CopyRecords
 * do the per-array copying, and each cap keeps a corrupt count from copying past the end of either
 * array.
 */
#include "core/document/track_take_over.h"

#include <algorithm>
#include <cstring>

namespace quill {

namespace {

// Fields are assigned one by one rather than the whole record, so the padding between them is not
// copied; commands go only as far as the sector's own count, and any command slots past it keep
// what `to` held.
void CopySectors(TrackSector* to, const TrackSector* from, int count) {
    for (int i = 0; i < count; ++i) {
        TrackSector& t = to[i];
        const TrackSector& f = from[i];
        t.length = f.length;
        t.curvature = f.curvature;
        t.height = f.height;
        t.leftVerge = f.leftVerge;
        t.rightVerge = f.rightVerge;
        t.roadSignFlags = f.roadSignFlags;
        t.kerbSignFlags = f.kerbSignFlags;
        t.commandCount = f.commandCount;
        std::copy_n(f.commands, std::min<int>(f.commandCount, kMaxCommandsPerSector), t.commands);
    }
}

template <typename Record>
void CopyRecords(Record* to, const Record* from, int count, int capacity) {
    // The clamp makes a negative count copy nothing and a count above capacity copy only capacity
    // records: count 70 with capacity 64 copies 64.
    std::copy_n(from, std::clamp(count, 0, capacity), to);
}

}  // namespace

void TakeOverTrack(TrackData& to, const TrackData& from) {
    // Every member of TrackData, in its declared order: a member added there
    // must be added here.
    to.m_fileHeaderWord0 = from.m_fileHeaderWord0;
    to.m_fileHeaderWord1 = from.m_fileHeaderWord1;
    to.m_sectionOffsets = from.m_sectionOffsets;
    to.m_fileChecksum = from.m_fileChecksum;
    std::memcpy(to.m_preJamBytes, from.m_preJamBytes, sizeof to.m_preJamBytes);
    to.m_cameraWordCount = from.m_cameraWordCount;
    to.m_historyCount = from.m_historyCount;
    to.m_history = from.m_history;
    to.m_jamCount = from.m_jamCount;
    // Only the first m_jamCount slots are copied; the fixed slots after kMaxJamFiles are copied in
    // full on the next line whatever the count.
    std::memcpy(to.m_jamFiles, from.m_jamFiles,
                size_t(std::min<int>(from.m_jamCount, kMaxJamFiles)) * kJamNameSize);
    std::memcpy(to.m_jamFiles[kMaxJamFiles], from.m_jamFiles[kMaxJamFiles], kFixedJamFiles * kJamNameSize);
    to.m_ccLinePadding = from.m_ccLinePadding;
    to.m_ccLineHeader = from.m_ccLineHeader;
    to.m_trackSectorCount = from.m_trackSectorCount;
    CopySectors(to.m_trackSectors, from.m_trackSectors,
                std::min<int>(from.m_trackSectorCount, kMaxTrackSectors));
    to.m_pitSectorCount = from.m_pitSectorCount;
    CopySectors(to.m_pitSectors, from.m_pitSectors, std::min<int>(from.m_pitSectorCount, kMaxPitSectors));
    to.m_ccSectorCount = from.m_ccSectorCount;
    CopyRecords(to.m_ccSectors, from.m_ccSectors, from.m_ccSectorCount, kMaxCcSectors);
    to.m_cameraCount = from.m_cameraCount;
    // One word count, clamped to [0, kCameraWords], serves every camera, so each camera copies the
    // same number of words.
    int cameraWords = std::clamp<int>(from.m_cameraWordCount, 0, kCameraWords);
    for (int i = 0; i < std::min<int>(from.m_cameraCount, kMaxCameras); ++i)
        std::copy_n(from.m_cameras[i].words, cameraWords, to.m_cameras[i].words);
    to.m_objectShapeCount = from.m_objectShapeCount;
    for (int i = 0; i < std::min<int>(from.m_objectShapeCount, kMaxObjectShapes); ++i) {
        const ObjectShape& f = from.m_objectShapes[i];
        ObjectShape& t = to.m_objectShapes[i];
        t.fileOffset = f.fileOffset;
        t.originalIndex = f.originalIndex;
        t.byteLength = f.byteLength;
        // Shape bytes stop at byteLength, capped at kMaxShapeBytes, so a shape shorter than the
        // slot leaves the rest of `to`'s slot as it was.
        std::memcpy(t.data, f.data, std::min<size_t>(f.byteLength, kMaxShapeBytes));
    }
    to.m_objectSetupCount = from.m_objectSetupCount;
    CopyRecords(to.m_objectSetups, from.m_objectSetups, from.m_objectSetupCount, kMaxObjectSetups);
    to.m_infoCount = from.m_infoCount;
    // The information table is copied in full, all kMaxInfoEntries entries, not only as far as
    // m_infoCount.
    CopyRecords(to.m_info, from.m_info, kMaxInfoEntries, kMaxInfoEntries);
    to.m_hasMagicData = from.m_hasMagicData;
    to.m_magic = from.m_magic;
    to.m_bumpCount = from.m_bumpCount;
    CopyRecords(to.m_bumps, from.m_bumps, from.m_bumpCount, kMaxBumps);
    to.m_trackHeader = from.m_trackHeader;
}

}  // namespace quill
