// Inserting, deleting, copying, cutting and pasting the records of the
// document's sector arrays: track and pit-lane sectors, CC-line sectors and
// bumps. Records move by whole-record copies; an inserted record gets only a
// few fields set and keeps the other bytes its slot held before.
//
// An insertion place is a marked index (-1 for none) and a side (0 before,
// 1 after): records go to marked + after, or to index 0 when nothing is
// marked. Insertions and pastes that would pass an array's capacity insert
// nothing and return the refusal in their Outcome; the caller shows it.
// None of them updates the views or marks the document modified: callers run
// them inside an edit (edit_path.h), which does both once. They write the
// track data an edit's apply step is given; Copy only reads the document and
// fills the editor's clipboard (editor state, not track data), and Cut and
// Paste read the clipboard from the document.
#pragma once

#include <cstdint>
#include <span>

#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

// What the editor's one-record clipboard holds (m_clipboardKind). A track and
// a pit-lane sector share one kind, so either pastes into the other list.
inline constexpr int16_t kClipboardEmpty = -1;
inline constexpr int16_t kClipboardSector = 0;
inline constexpr int16_t kClipboardCcSector = 2;
inline constexpr int16_t kClipboardCommand = 20;

enum class SectorList { Track, Pit };

// --- track and pit-lane sectors -------------------------------------------
// New sectors get length 5, curvature 0, height 0 and no commands.
Outcome InsertSectors(TrackData& track, SectorList list, int marked, int count, int after);
// Indices are taken in the order given, each against the array as it is after
// the removals before it; indices not below the count are ignored. Pass them
// from the highest to the lowest to remove exactly the rows meant.
void DeleteSectors(TrackData& track, SectorList list, std::span<const int> indices);
// Copy and Cut do nothing when the index names no sector; they return whether
// they acted.
bool CopySector(const CQuillandrixDoc& doc, SectorList list, int index);
bool CutSector(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int index);
// Inserts count copies of the clipboard sector (commands included) when the
// clipboard holds a sector; otherwise inserts nothing.
Outcome PasteSectors(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int marked, int count,
                     int after);

// --- computer-car line sectors ---------------------------------------------
// New CC sectors get length 5, tightness 0, sign1 0, radius1 0, sign2 0.
Outcome InsertCcSectors(TrackData& track, int marked, int count, int after);
void DeleteCcSectors(TrackData& track, std::span<const int> indices);
bool CopyCcSector(const CQuillandrixDoc& doc, int index);
bool CutCcSector(TrackData& track, const CQuillandrixDoc& doc, int index);
Outcome PasteCcSectors(TrackData& track, const CQuillandrixDoc& doc, int marked, int count, int after);

// --- bumps (insert and delete only) ----------------------------------------
// New bumps get value 0 and keep their slot's position.
Outcome InsertBumps(TrackData& track, int marked, int count, int after);
void DeleteBumps(TrackData& track, std::span<const int> indices);

}  // namespace quill
